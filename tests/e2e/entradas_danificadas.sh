#!/usr/bin/env bash
# Hostile and damaged input as a new user meets it: in the saved SQL window a
# query that asks for a text of a billion billion spaces, and a LIKE of fifty
# letters with many "%" over a long text, cancelled; both answered in
# Portuguese and the window goes on with a search for the word "update". Then
# the grades of a class imported from a folder holding a damaged .xls (its
# sector chain loops), a zip bomb and two good sheets: the two good ones give
# their grades and the other two students are listed as not read.
source "$(dirname "$0")/drive.sh"
e2e_begin entradas_danificadas
e2e_copy_folder "$E2E_BASE"
# The organisation chart as the classes scenario leaves it, with the graded
# class among its teams.
source "$(dirname "$0")/curso_com_planilha.sh"
e2e_sql "INSERT INTO Equipes (Nome, TipoEquipe, CodEquipePai, Ativa, Externa, Virtual, EscolaBiblica, DataInic, Avaliacao,
                              Planilha, ModeloPlanilha, ResultadoPlanilhaLinha, ResultadoPlanilhaColuna)
         VALUES ('Turma Adultos', 'U', 1, 'S', 'N', 'N', 'S', '2026-01-01 00:00:00', 'S', 'S', '$modelos/Modelo.xls', 4, 2)"
e2e_sql "INSERT INTO Equipes (Nome, TipoEquipe, CodEquipePai, Ativa, Externa, Virtual, DataInic)
         VALUES ('Célula Vida', 'C', 1, 'S', 'N', 'N', '2025-06-01 00:00:00'),
                ('Célula Nova', 'C', 1, 'S', 'N', 'N', '2026-03-01 00:00:00')"
turma=$(e2e_sql "SELECT Codigo FROM Equipes WHERE Nome = 'Turma Adultos'")
declare -A codigo
for nome in 'Ana Souza' 'Bruno Lima' 'Carla Dias' 'Davi Rocha'; do
  e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, Tel, NomeEmail)
           SELECT Max(Codigo) + 1, '$nome', 'F', 'F', 'NI', '$nome' FROM Participantes"
  codigo[$nome]=$(e2e_sql "SELECT Codigo FROM Participantes WHERE Nome = '$nome'")
  e2e_sql "INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) VALUES ($turma, ${codigo[$nome]})"
done
e2e_sql "UPDATE EquipesXParticipantes SET Nota = 5 WHERE CodEquipe = $turma AND CodParticipante = ${codigo['Carla Dias']}"
e2e_sql "UPDATE GruposXPermissoes SET Permite = 'S', APartirDe = 1 WHERE CodPermissao IN (SELECT Codigo FROM Permissoes
         WHERE Nome IN ('Treinamentos - Avaliar alunos', 'Consultar Informações Via SQL'))"
folha() { echo "$planilhas/Modelo_$1_${codigo[$1]}.xls"; }
cp "$QUORVELLE_SOURCE_DIR/tests/teams/planilhas/notas.xls" "$(folha 'Ana Souza')"
cp "$QUORVELLE_SOURCE_DIR/tests/teams/planilhas/medias.xls" "$(folha 'Bruno Lima')"
# Carla's: the good sheet with its DIFAT chain pointing at itself, 0xFFFFFFF0
# sectors long. Davi's: a workbook of about 150 KB whose one cell inflates to
# 150 MB.
/usr/bin/python3 - "$QUORVELLE_SOURCE_DIR/tests/teams/planilhas/notas.xls" "$(folha 'Carla Dias')" "$(folha 'Davi Rocha')" <<'EOF'
import struct, sys, zipfile
data = bytearray(open(sys.argv[1], 'rb').read())
struct.pack_into('<II', data, 0x44, 0, 0xFFFFFFF0)
struct.pack_into('<I', data, 512 + 508, 0)
open(sys.argv[2], 'wb').write(data)
ns = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
with zipfile.ZipFile(sys.argv[3], 'w', zipfile.ZIP_DEFLATED, compresslevel=1) as z:
    z.writestr('xl/workbook.xml', '<workbook xmlns="%s" xmlns:r="http://schemas.openxmlformats.org/officeDocument/'
               '2006/relationships"><sheets><sheet name="N" sheetId="1" r:id="rId1"/></sheets></workbook>' % ns)
    z.writestr('xl/_rels/workbook.xml.rels', '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
               'relationships"><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>')
    with z.open('xl/worksheets/sheet1.xml', 'w', force_zip64=True) as f:
        f.write(('<worksheet xmlns="%s"><sheetData><row r="4"><c r="B4"><v>' % ns).encode())
        for _ in range(150):
            f.write(b'1' * 1000000)
        f.write(b'</v></c></row></sheetData></worksheet>')
EOF
(( $(stat -c %s "$(folha 'Davi Rocha')") < 1000000 )) || e2e_fail "a bomba não ficou pequena"

e2e_start
main=$(e2e_login master "$E2E_SENHA") || exit 1

# Ferramentas > Consultas Via SQL.
e2e_menu_bar "$main" alt+f 'Consultas Via SQL' 1-menu-ferramentas
sql=$(e2e_wait_window '^Consultas Via SQL$') || exit 1
e2e_shot 2-janela-sql "$sql" >/dev/null
escreve() {  # escreve SQL: the memo's text replaced by SQL
  e2e_texto 'Texto da consulta'
  e2e_key ctrl+a Delete
  e2e_type "$1"
}
e2e_botao Nova
escreve 'SELECT Space(1e18)'
e2e_shot 3-espacos-digitados "$sql" >/dev/null
e2e_botao Executa
e2e_answer 4-espacos-recusados
e2e_running || e2e_fail "o programa terminou com Space(1e18)"
e2e_log "ok: Space(1e18) é recusado e o programa continua"

# Fifty letters, each after a "%", against the names: the answer comes at
# once (trying every "%" again took minutes).
padrao=$(printf '%%a%.0s' $(seq 50))
escreve "SELECT Count(*) AS Nomes FROM Participantes WHERE Nome LIKE '${padrao}%b'"
e2e_botao Executa
sleep 1
e2e_shot 5-like-de-50-letras "$sql" >/dev/null
# A long query, cancelled: two hundred "a" and a "b" sought at each place of a text
# of fifty million letters.
escreve "SELECT Replace(Space(50000000), ' ', 'a') LIKE '%$(printf 'a%.0s' $(seq 200))b' AS Achou"
e2e_botao Executa
progresso=""
for ((i = 0; i < 100; i++)); do
  [[ -n $progresso ]] && break
  sleep 0.1
  progresso=$(xdotool search --onlyvisible --maxdepth 1 --name '^Consultas Via SQL$' 2>/dev/null | grep -vx -- "$sql" | tail -n 1)
done
[[ -n $progresso ]] || e2e_fail "o progresso da consulta não apareceu"
sleep 0.5
e2e_shot 6-executando "$progresso" >/dev/null
e2e_botao Cancelar
w=$(e2e_wait_window "^$E2E_TITULO\$" 30) || exit 1
e2e_shot 7-cancelada "$w" >/dev/null
e2e_key Return
e2e_wait_gone "$w"
e2e_log "ok: a consulta longa foi cancelada"

# The window goes on: a search for a text that holds a command word runs.
escreve "SELECT Nome FROM Participantes WHERE Nome LIKE '%update%' OR Nome LIKE 'Ana%'"
e2e_botao Executa
sleep 1
e2e_shot 8-busca-por-update "$sql" >/dev/null
e2e_botao Cancela
e2e_key Escape
e2e_wait_gone "$sql"

# The class's grades: two sheets read, two students listed as not read.
e2e_no "$E2E_IGREJA"
e2e_key Right
sleep 0.5
e2e_no 'Turma Adultos'
sleep 0.8
e2e_aba Avaliação
sleep 0.5
e2e_shot 9-avaliacao >/dev/null
e2e_botao 'Importa Notas'
relatorio=$(e2e_wait_window '^Importa Notas$' 60) || exit 1
e2e_shot 10-nao-lidas "$relatorio" >/dev/null
e2e_key Escape
e2e_wait_gone "$relatorio"
sleep 0.5
e2e_shot 11-notas-importadas >/dev/null
nota() { e2e_sql "SELECT IFNULL(Nota, '-') FROM EquipesXParticipantes WHERE CodEquipe = $turma
                  AND CodParticipante = ${codigo[$1]}"; }
e2e_expect "as notas das planilhas boas, a de Carla mantida, Davi sem nota" \
  "$(nota 'Ana Souza') $(nota 'Bruno Lima') $(nota 'Carla Dias') $(nota 'Davi Rocha')" "9.5 6.75 5.0 -"
e2e_quit "$main"
e2e_log "cenário concluído"
