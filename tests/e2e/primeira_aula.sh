#!/usr/bin/env bash
# A new user makes a class under a course from its menu, gives it its start
# date and its room on the "Turma" tab, saves it and takes its first
# attendance on "Aulas". Every tab, box, row and menu item is reached by its
# caption.
source "$(dirname "$0")/drive.sh"
e2e_begin primeira_aula
e2e_copy_folder "$E2E_BASE"
# A course of the church and the church's room, as the chart and the
# inventory leave them; a student to enrol.
e2e_sql "INSERT INTO Equipes (Nome, TipoEquipe, CodEquipePai, Ativa, Externa, Virtual)
         VALUES ('Discipulado', 'A', 1, 'S', 'N', 'N')"
e2e_sql "INSERT INTO TiposRecursoTecnico (Nome, CodGrupoRecurso) VALUES ('Salas de aula', 8)"
e2e_sql "INSERT INTO RecursosTecnicos (Nome, CodTipo, FormaAquisicao)
         SELECT 'Sala 3', Codigo, 'C' FROM TiposRecursoTecnico WHERE Nome = 'Salas de aula'"
e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, Tel, NomeEmail)
         SELECT Max(Codigo) + 1, 'Lucas Prado', 'F', 'M', 'NI', 'Lucas Prado' FROM Participantes"
# The class begins on the first of this month, so today's lesson lies in its period.
inicio=$(date +01/%m/%Y)
hoje=$(date +%Y-%m-%d)
e2e_start
main=$(e2e_login master "$E2E_SENHA")

e2e_no "$E2E_IGREJA"
e2e_key Right
sleep 0.5
e2e_no_menu Discipulado 'Nova Turma' 1-menu-do-curso
sleep 0.5
e2e_type 'Turma de Março'
e2e_campo 'Data de criação:' "$inicio"
e2e_key Tab
e2e_controle campo 'Local:'
sleep 0.4
e2e_type 'Sala'
e2e_key Return
sleep 0.3
e2e_shot 2-turma-com-data-e-sala >/dev/null
e2e_no_menu 'Nova Equipe' Salva
sleep 0.5
turma=$(e2e_sql "SELECT Codigo FROM Equipes WHERE Nome = 'Turma de Março'")
e2e_expect "a turma gravada sob o curso, com o seu início e a sua sala" \
  "$(e2e_sql "SELECT TipoEquipe, Date(DataInic), r.Nome FROM Equipes e JOIN RecursosTecnicos r ON r.Codigo = e.CodLocal
              WHERE e.Codigo = $turma")" "U|${inicio:6:4}-${inicio:3:2}-01|Sala 3"
# Lucas enrolled, as the membership dialog leaves him.
e2e_sql "INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante)
         SELECT $turma, Codigo FROM Participantes WHERE Nome = 'Lucas Prado'"

# The first attendance: today's list, made when asked; the class has no
# meeting day yet, which the program asks about too.
e2e_no 'Turma de Março'
sleep 0.5
e2e_aba Aulas
e2e_shot 3-aulas >/dev/null
e2e_botao 'Presenças'
for pergunta in 4-nova-lista 5-sem-dia-da-semana; do
  w=$(e2e_wait_window '^Confirmação$')
  e2e_shot "$pergunta" "$w" >/dev/null
  e2e_key alt+s
  e2e_wait_gone "$w"
done
sleep 0.5
e2e_shot 6-primeira-lista >/dev/null
e2e_expect "a primeira aula da turma, com Lucas presente" \
  "$(e2e_sql "SELECT (SELECT Count(*) FROM AulasEReunioes WHERE CodEquipe = $turma) || '|' || p.Presente
              FROM PresencaClasse p JOIN Participantes x ON x.Codigo = p.CodParticipante
              WHERE p.CodEquipe = $turma AND x.Nome = 'Lucas Prado' AND Date(p.Data) = '$hoje'")" "1|S"
e2e_quit "$main"
e2e_log "cenário concluído"
