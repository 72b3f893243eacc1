#!/usr/bin/env bash
# A class and a cell as a new user works them: the class's meeting day and a
# required course, a reason for absence and the class's magazine registered,
# attendance taken for two Sundays (an absence justified) with what was
# studied, the students' grades
# read from their spreadsheets, the students approved, and the cell's
# multiplication recorded.
source "$(dirname "$0")/drive.sh"
e2e_begin turmas
e2e_copy_folder "$E2E_BASE"
# A course, a graded class that began this year with two students and a
# teacher, and two cells, as the organisation chart leaves them.
source "$(dirname "$0")/curso_com_planilha.sh"
e2e_sql "INSERT INTO Equipes (Nome, TipoEquipe, CodEquipePai, Ativa, Externa, Virtual, EscolaBiblica, DataInic, Avaliacao,
                              Planilha, ModeloPlanilha, ResultadoPlanilhaLinha, ResultadoPlanilhaColuna, AprovaPorNota,
                              NotaMinima)
         VALUES ('Turma Adultos', 'U', 1, 'S', 'N', 'N', 'S', '2026-01-01 00:00:00', 'S', 'S', '$modelos/Modelo.xls', 4, 2,
                 'S', 7)"
for nome in 'Ana Souza' 'Bruno Lima'; do
  e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, Tel, NomeEmail)
           SELECT Max(Codigo) + 1, '$nome', 'F', 'F', 'NI', '$nome' FROM Participantes"
done
turma=$(e2e_sql "SELECT Codigo FROM Equipes WHERE Nome = 'Turma Adultos'")
ana=$(e2e_sql "SELECT Codigo FROM Participantes WHERE Nome = 'Ana Souza'")
bruno=$(e2e_sql "SELECT Codigo FROM Participantes WHERE Nome = 'Bruno Lima'")
e2e_sql "INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES ($turma, $ana), ($turma, $bruno)"
e2e_sql "INSERT INTO Funcoes (Nome) VALUES ('Professor')"
e2e_sql "INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao)
         SELECT $turma, 1, Codigo FROM Funcoes WHERE Nome = 'Professor'"
e2e_sql "INSERT INTO Equipes (Nome, TipoEquipe, CodEquipePai, Ativa, Externa, Virtual, DataInic)
         VALUES ('Célula Vida', 'C', 1, 'S', 'N', 'N', '2025-06-01 00:00:00'),
                ('Célula Nova', 'C', 1, 'S', 'N', 'N', '2026-03-01 00:00:00')"
# Each student's spreadsheet as the spreadsheet application leaves it: Ana's
# grade typed, Bruno's computed by a formula.
cp "$QUORVELLE_SOURCE_DIR/tests/teams/planilhas/notas.xls" "$planilhas/Modelo_Ana Souza_$ana.xls"
cp "$QUORVELLE_SOURCE_DIR/tests/teams/planilhas/medias.xls" "$planilhas/Modelo_Bruno Lima_$bruno.xls"
# Evaluating students and recording multiplications are rights of their own;
# the administrators are given them from the church down, as the access
# control would.
e2e_sql "UPDATE GruposXPermissoes SET Permite = 'S', APartirDe = 1 WHERE CodPermissao IN (SELECT Codigo FROM Permissoes
         WHERE Nome IN ('Treinamentos - Avaliar alunos', 'Pequenos Grupos - Cadastrar histórico de multiplicação'))"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5
e2e_shot 1-organograma >/dev/null
# The church opened in the chart, and the class chosen.
e2e_no "$E2E_IGREJA"
e2e_key Right
sleep 0.5
e2e_no 'Turma Adultos'
sleep 0.8
e2e_shot 2-turma >/dev/null
aba() { e2e_aba "$1"; sleep 0.3; }
# The class meets on Sundays: a new row of the timetable starts on Sunday 09:00.
aba 'Datas/Horários'
e2e_shot 3-datas >/dev/null
e2e_botao Novo
e2e_shot 4-novo-dia >/dev/null
e2e_botao Salva
e2e_expect "o domingo no planejamento da turma" \
  "$(e2e_sql "SELECT DiaDaSemana || ' ' || Horario FROM DiasTurma WHERE CodEquipe = $turma")" "1 09:00"
e2e_shot 5-domingo >/dev/null
# The course the class requires.
aba 'Pré-Requisitos'
e2e_botao Novo
e2e_botao Salva
e2e_expect "o curso exigido pela turma" \
  "$(e2e_sql "SELECT e.Nome FROM PreRequisitosTurma p INNER JOIN Equipes e ON e.Codigo = p.ClassePreRequisito
              WHERE p.CodTurma = $turma")" "Fundamentos da Fé"
e2e_shot 6-pre-requisito >/dev/null
# The church's reasons for absence, registered from the "Arquivo" menu.
cadastra() {  # cadastra WINDOW TEXT SHOT: "Novo", the text, "Salva" and "OK" of a register
  e2e_botao Novo
  e2e_type "$2"
  e2e_botao Salva
  e2e_shot "$3" "$1" >/dev/null
  e2e_botao OK
  e2e_wait_gone "$1"
}
e2e_menu_bar "$main" alt+a 'Cadastro de Justificativas de Falta' 6a-menu-arquivo
cadastra "$(e2e_wait_window 'Cadastro de Justificativas$')" "Culto em outra igreja" 6b-justificativa
e2e_expect "o motivo de falta cadastrado com o código seguinte" \
  "$(e2e_sql "SELECT Codigo FROM JustificativasFalta WHERE Nome = 'Culto em outra igreja'")" 7
# The class's magazine, registered through "Inserir" and then chosen for the class.
aba Bibliografia
e2e_botao Inserir
cadastra "$(e2e_wait_window 'Cadastro de Bibliografias$')" "Revista Adultos" 6c-bibliografia
e2e_botao Novo
e2e_botao Salva
e2e_shot 6d-revista-da-turma >/dev/null
e2e_expect "a revista usada pela turma" \
  "$(e2e_sql "SELECT b.Nome FROM BibliografiasUtilizadas u INNER JOIN Bibliografias b ON b.Codigo = u.CodBibliografia
              WHERE u.CodTurma = $turma")" "Revista Adultos"
aba Aulas
e2e_shot 7-aulas >/dev/null
# presencas DATE SHOT: the list of DATE (a Sunday), made when it has none. The month and year are typed
# into the date box from its start; its day is stepped down to the first and up again, since typing
# over the day section depends on what the day was. The scenario so runs on any day.
presencas() {
  local i dia=$((10#${1%%/*}))
  e2e_controle campo 'Data:'
  e2e_key Home
  e2e_type "$1"
  e2e_key Home
  for ((i = 0; i < 31; i++)); do xdotool key Down; done
  for ((i = 1; i < dia; i++)); do xdotool key Up; done
  sleep 0.3
  e2e_shot "$2-data" >/dev/null
  e2e_botao 'Presenças'
  responde '^Confirmação$' "$2" alt+s
  sleep 0.5
}
responde() {
  local w; w=$(e2e_wait_window "$1")
  e2e_shot "$2" "$w" >/dev/null
  e2e_key "$3"
  e2e_wait_gone "$w"
}
presencas 20/12/2026 8-cria-lista
e2e_shot 9-lista >/dev/null
presente() {
  e2e_sql "SELECT Presente || Pontual || Biblia || Licao FROM PresencaClasse WHERE CodParticipante = $1 AND Data = '$2 00:00:00'"
}
e2e_expect "a lista de 20/12 com os três presentes" "$(presente "$ana" 2026-12-20) $(presente "$bruno" 2026-12-20) $(presente 1 2026-12-20)" \
  "SSSS SSSS SSSS"
# Bruno missed that Sunday: unticking him unticks his punctuality, Bible and homework.
e2e_casa 'Bruno Lima' Presente
e2e_shot 10-bruno-ausente >/dev/null
e2e_expect "Bruno ausente em 20/12" "$(presente "$bruno" 2026-12-20)" "NNNN"
# Bruno was at another church: his reason for absence (the columns then widen to show it), and the
# kinds of participant the class offers.
e2e_casa 'Bruno Lima' Justificativa
w=$(e2e_wait_window "^$E2E_TITULO\$")
e2e_escolhe Justificativa 'Culto em'
e2e_shot 10a-justificativa "$w" >/dev/null
e2e_key Return
e2e_wait_gone "$w"
e2e_expect "a falta de Bruno justificada" \
  "$(e2e_sql "SELECT j.Nome FROM PresencaClasse p INNER JOIN JustificativasFalta j ON j.Codigo = p.Justificativa
              WHERE p.CodParticipante = $bruno AND p.Data = '2026-12-20 00:00:00'")" "Culto em outra igreja"
e2e_casa 'Bruno Lima' Tipo
w=$(e2e_wait_window "^$E2E_TITULO\$")
e2e_shot 10b-tipo-de-presenca "$w" >/dev/null
e2e_key Escape
e2e_wait_gone "$w"
e2e_shot 10c-lista-justificada >/dev/null
presencas 27/12/2026 11-cria-lista
e2e_shot 12-segunda-lista >/dev/null
e2e_expect "a lista de 27/12" "$(presente "$ana" 2026-12-27) $(presente "$bruno" 2026-12-27)" "SSSS SSSS"
e2e_expect "duas aulas na turma" "$(e2e_sql "SELECT Count(*) FROM AulasEReunioes WHERE CodEquipe = $turma")" 2
# What the class studied on 27/12: a theme registered through the "..." beside it, the class's magazine and
# the passage.
aba Estudos
e2e_botao Novo
e2e_acao 'Cadastro de Temas'
cadastra "$(e2e_wait_window 'Cadastro de Temas$')" "Fé e Obras" 12a-tema
e2e_controle campo Tema
e2e_type "Fé e Obras"
e2e_escolhe 'Bibliografia Utilizada' 'Revista'
e2e_controle campo Detalhamento
e2e_type "Tiago 2"
e2e_shot 12b-novo-estudo >/dev/null
e2e_botao Salva
e2e_shot 12c-estudo-gravado >/dev/null
e2e_expect "o estudo de 27/12" \
  "$(e2e_sql "SELECT t.Tema || ' | ' || b.Nome || ' | ' || t.Detalhamento FROM TemasEstudados t
              INNER JOIN Bibliografias b ON b.Codigo = t.CodBibliografia WHERE t.CodEquipe = $turma")" \
  "Fé e Obras | Revista Adultos | Tiago 2"

# The grades read from the students' spreadsheets, then the students approved by the minimum grade 7.
aba Avaliação
e2e_shot 13-avaliacao >/dev/null
e2e_botao 'Importa Notas'
sleep 0.5
e2e_shot 14-notas-importadas >/dev/null
nota() { e2e_sql "SELECT Nota || ' ' || IFNULL(Aprovado, '-') FROM EquipesXParticipantes WHERE CodEquipe = $turma AND CodParticipante = $1"; }
e2e_expect "as notas das planilhas" "$(nota "$ana") | $(nota "$bruno")" "9.5 - | 6.75 -"
e2e_botao Aprovar
sleep 0.5
e2e_shot 15-aprovados >/dev/null
e2e_expect "Ana aprovada, Bruno não" "$(nota "$ana") | $(nota "$bruno")" "9.5 S | 6.75 N"

# The cell "Célula Vida" multiplied into "Célula Nova".
e2e_no 'Célula Vida'
sleep 0.8
e2e_shot 16-celula >/dev/null
aba 'Histórico de multiplicação'
e2e_shot 17-historico >/dev/null
e2e_botao Novo
e2e_escolhe 'Pequeno Grupo criado' 'Célula N'
e2e_escolhe 'Lider no momento da multiplicação' 'Ana'
e2e_controle campo 'Nº de Membros Original'
e2e_type 12
e2e_controle campo 'Nº de Membros Novo'
e2e_type 5
e2e_shot 18-nova-multiplicacao >/dev/null
e2e_botao Salva
sleep 0.5
e2e_shot 19-multiplicacao-gravada >/dev/null
e2e_expect "a multiplicação da célula" \
  "$(e2e_sql "SELECT f.Nome || ' ' || p.Nome || ' ' || h.NumMembrosNaMultiplicacao || ' ' || h.NumMembrosNaNovaCelula
              FROM HistoricoMultiplicacaoCelula h INNER JOIN Equipes f ON f.Codigo = h.CodCelulaFilha
              INNER JOIN Participantes p ON p.Codigo = h.CodLiderNaMultiplicacao
              WHERE h.CodCelula = (SELECT Codigo FROM Equipes WHERE Nome = 'Célula Vida')")" \
  "Célula Nova Ana Souza 12 5"
e2e_quit "$main"
