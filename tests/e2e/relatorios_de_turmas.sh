#!/usr/bin/env bash
# The class reports as a new user meets them, on the class "Jovens" that
# meets on Sundays, with two students of the same name and a teacher, and
# its March lessons. "Relatórios > Escola Bíblica e Outros Treinamentos... >
# Lista de Presença > Simples..." previews March's sheet with its five
# Sundays and prints it to a PDF; "Tabela de Presença em Treinamentos (Excel)..." shows the March
# crosstab, exports it for Calc, and LibreOffice opens the file (without a
# screen) and finds the grid; "Total de Alunos Geral por
# Escola/Departamento..." previews the tree of classes with its totals.
source "$(dirname "$0")/drive.sh"
e2e_begin relatorios_de_turmas
e2e_copy_folder "$E2E_BASE"
e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Ativo) VALUES
  (2, 'Ana Souza', 'F', 'M', 'S'), (3, 'João Silva', 'F', 'M', 'S'), (4, 'João Silva', 'F', 'C', 'S'),
  (5, 'Paulo Mestre', 'F', 'M', 'S');
UPDATE ValoresChave SET UltimoCodigo = 5 WHERE Tabela = 'Participantes';
INSERT INTO Equipes (Codigo, Nome, CodEquipePai, TipoEquipe, Ativa, EscolaBiblica, DataInic) VALUES
  (900, 'Escola Bíblica Dominical', 1, 'G', 'S', 'N', '2026-01-01 00:00:00'),
  (901, 'Jovens', 900, 'U', 'S', 'S', '2026-01-01 00:00:00'),
  (902, 'Adultos', 900, 'U', 'S', 'S', '2026-01-01 00:00:00');
INSERT INTO DiasTurma (CodEquipe, DiaDaSemana, Horario) VALUES (901, '1', '09:00');
INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (900, 'Professora', 1);
INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES
  (901, 2, NULL), (901, 3, NULL), (901, 4, NULL), (901, 5, 900), (902, 2, NULL);
INSERT INTO PresencaClasse (CodEquipe, Data, CodParticipante, Presente, Pontual, Biblia, Licao, TipoAluno) VALUES
  (901, '2026-03-01 00:00:00', 2, 'S', 'S', 'S', 'S', 'M'), (901, '2026-03-01 00:00:00', 3, 'S', 'S', 'N', 'S', 'M'),
  (901, '2026-03-08 00:00:00', 4, 'S', 'S', 'S', 'S', 'M'), (901, '2026-03-08 00:00:00', 5, 'S', 'S', 'S', 'S', 'P'),
  (901, '2026-03-15 00:00:00', 2, 'S', 'S', 'S', 'S', 'M'), (901, '2026-03-29 00:00:00', 3, 'S', 'S', 'S', 'S', 'M');"
e2e_abertos_guardados
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# escola ITEM... SHOT: the item of "Relatórios > Escola Bíblica e Outros
# Treinamentos..." reached through the submenus named; prints its window.
escola() {
  local shot=${*: -1}
  e2e_menu_bar "$main" alt+r 'Escola Bíblica e Outros Treinamentos...'
  while (($# > 2)); do e2e_menu_item "$1"; shift; done
  e2e_menu_item "$1" "$shot"
  e2e_wait_window "^$E2E_TITULO\$"
  # the window laid out for the kind, and the map of its controls written again
  sleep 1
}
# escolhe FRAME TEXT: the frame of that label ticked and its list opened on
# the first entry beginning with TEXT.
escolhe() {
  e2e_controle campo "$1"
  e2e_key Tab alt+Down
  sleep 0.3
  e2e_type "$2"
  e2e_key Return
  sleep 0.3
}
# digita LABEL TEXT: the box of that label, its text replaced by TEXT.
digita() {
  e2e_controle campo "$1"
  e2e_key ctrl+a
  e2e_type "$2"
  e2e_key Tab
}

# March's simple sheet.
form=$(escola 'Lista de Presença' 'Simples...' 1-menu-lista-simples)
digita 'Mês:' 3
digita 'Ano:' 2026
escolhe Turmas Jov
e2e_shot 2-parametros-lista-simples "$form" >/dev/null
e2e_botao OK
# The sheet previewed, then printed to a PDF file that is read back.
previa=$(e2e_wait_window "^$E2E_TITULO - Lista de Presença\$" 30)
xdotool windowsize "$previa" 1020 760
sleep 1.5
e2e_shot 3-lista-de-presenca-de-marco "$previa" >/dev/null
e2e_botao Imprimir
pdf="$E2E_DIR/lista-de-presenca.pdf"
e2e_print_pdf 3-imprimir "$pdf"
texto=$(pdftotext -layout "$pdf" - | tr -s ' ')
grep -q 'Nome 1 8 15 22 29' <<<"$texto" || e2e_fail "a folha impressa não tem os cinco domingos de março: $texto"
e2e_expect "as marcas de cada João Silva na folha impressa" \
  "$(grep -o 'João Silva (.*) [X ]*' <<<"$texto" | sed 's/ *$//')" "João Silva (Membro) X X
João Silva (Congregado(a)) X"
# printing closes the preview
e2e_wait_gone "$previa"
e2e_focus "$form"
e2e_key Escape
e2e_wait_gone "$form"

# March's crosstab: the period ticked and its days; the class stays chosen
# from the sheet, as the window keeps its choices.
form=$(escola 'Tabela de Presença em Treinamentos (Excel)...' 4-menu-tabela)
e2e_botao 'Período > Filtra'
# the map written again with the days enabled
sleep 0.5
digita 'Início:' 01/03/2026
digita 'Fim:' 31/03/2026
e2e_shot 5-parametros-tabela "$form" >/dev/null
e2e_botao OK
tabela=$(e2e_wait_window "^Presença em Treinamentos - Jovens\$")
xdotool windowsize "$tabela" 1000 500
sleep 0.8
e2e_shot 6-tabela-de-presenca "$tabela" >/dev/null
e2e_botao Exporta
dialogo=$(e2e_wait_window '^Exportação para planilha$')
e2e_key Down
e2e_shot 7-exportar-para-calc "$dialogo" >/dev/null
e2e_key Return
e2e_wait_gone "$dialogo"
for ((i = 0; i < 100; i++)); do
  [[ -n $(ls "$E2E_DIR"/abertos/*.ods 2>/dev/null) ]] && break
  sleep 0.1
done
e2e_answer 8-planilha-gravada
ods=$(ls "$E2E_DIR"/abertos/*.ods 2>/dev/null | head -n 1)
[[ -s $ods ]] || e2e_fail "a planilha .ods não foi entregue ao programa de abertura"
e2e_focus "$tabela"
e2e_botao Sair
e2e_wait_gone "$tabela"

# LibreOffice Calc opens the sheet: saved as text, the grid as the window showed it.
soffice -env:UserInstallation="file://$E2E_DIR/lo" --headless --convert-to "csv:Text - txt - csv (StarCalc):44,34,76" --outdir "$E2E_DIR/lo-out" "$ods" \
  >>"$E2E_DIR/soffice.log" 2>&1 || e2e_fail "o LibreOffice não abriu a planilha"
soffice -env:UserInstallation="file://$E2E_DIR/lo" --headless --convert-to pdf --outdir "$E2E_DIR/lo-out" "$ods" \
  >>"$E2E_DIR/soffice.log" 2>&1 || e2e_fail "o LibreOffice não desenhou a planilha"
base=$E2E_DIR/lo-out/$(basename "${ods%.*}")
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$base.pdf" "$base" 2>/dev/null \
  && convert "$base.png" -trim -bordercolor white -border 10 "$E2E_SHOTS/e2e-relatorios_de_turmas-9-aberta-no-calc.png"
e2e_expect "a planilha aberta no Calc" "$(tr -d '\r' <"$base.csv")" \
  "Nome,Total,01/03/2026,08/03/2026,15/03/2026,29/03/2026
Ana Souza,2,X,,X,
João Silva,2,X,,,X
João Silva,1,,X,,
Paulo Mestre,1,,X,,"
e2e_focus "$form"
e2e_key Escape
e2e_wait_gone "$form"

# The tree of the church's classes with the students of each and the totals above them.
form=$(escola 'Total de Alunos Geral por Escola/Departamento...' 10-menu-total-de-alunos)
escolhe 'A partir de' Escola
e2e_shot 11-parametros-total-de-alunos "$form" >/dev/null
e2e_botao OK
e2e_previa "Nº de Alunos nas Turmas" 12-total-de-alunos
e2e_focus "$form"
e2e_key Escape
e2e_wait_gone "$form"
e2e_quit "$main"
