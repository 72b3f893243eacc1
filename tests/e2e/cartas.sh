#!/usr/bin/env bash
# Birthday letters as a new user makes them: a template written in the
# program's rich-text editor ("Ferramentas > Editor RTF") with the person's
# name in bold and her photo, saved in the letters folder; then "Mala Direta >
# Geração Automática de Documentos...": the template chosen, the people born
# this month (the birthday period kept from the last time), "OK", no check of
# missing values, the letters saved in "Temp" and printed to a PDF file, the
# folder opened at the end. One letter is opened again in the editor: the
# name and the photo stand where the template had them.
source "$(dirname "$0")/drive.sh"
e2e_begin cartas
e2e_copy_folder "$E2E_BASE"
mes=$(date +%m)
ano=$(date +%Y)
ultimo=$(date -d "$ano-$mes-01 +1 month -1 day" +%d)
outro=$(date -d "$ano-$mes-01 +6 months" +%m)
mkdir -p "$E2E_FOLDER/Arquivos/Fotos"
cp "$QUORVELLE_SOURCE_DIR/tests/e2e/foto-maria.jpg" "$E2E_FOLDER/Arquivos/Fotos/maria.jpg"
e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc, CaminhoFoto) VALUES
  (2, 'Maria Oliveira', 'F', 'F', 'M', 'S', '1984-$mes-15 00:00:00', '$E2E_FOLDER/Arquivos/Fotos/maria.jpg'),
  (3, 'Pedro Alves', 'F', 'M', 'M', 'S', '1979-$outro-03 00:00:00', NULL);
UPDATE ValoresChave SET UltimoCodigo = 3 WHERE Tabela = 'Participantes';"
# The birthday period of this month, as the window kept it from its last use.
printf '[CheckBoxes]\nchkFiltraPeriodo=TRUE\n[DataTimePickers]\ndtpckDataInicial=%s-%s-01 00:00:00\ndtpckDataFinal=%s-%s-%s 00:00:00\n' \
  "$ano" "$mes" "$ano" "$mes" "$ultimo" >"$E2E_FOLDER/FiltragemPessoas.ini"
# The desktop's opener stands in: it notes the folder it was asked to open.
mkdir -p "$E2E_DIR/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/aberto.txt"\n' "$E2E_DIR" >"$E2E_DIR/bin/xdg-open"
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"
cartas="$E2E_FOLDER/Arquivos/Cartas"
titulo_re="^${E2E_TITULO//./\\.}\$"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# The template, typed in the editor: the name on a line of its own, made bold.
e2e_menu_bar "$main" alt+f "Editor RTF" 1-menu-ferramentas
editor=$(e2e_wait_window "$titulo_re")
sleep 0.5
e2e_type 'Feliz aniversário!'
e2e_key Return
e2e_type '<NomePes>'
e2e_key Return
e2e_type '<FotoPes>'
e2e_key Return
e2e_type 'Que Deus abençoe o seu novo ano de vida.'
e2e_key ctrl+Home Down Home shift+End ctrl+n ctrl+End
sleep 0.3
e2e_shot 2-modelo "$editor" >/dev/null
e2e_menu_bar "$editor" alt+a "Salvar"
salvar=$(e2e_wait_window "^${E2E_TITULO//./\\.} - Salvamento de texto em arquivo\$")
e2e_key ctrl+a
e2e_type "$cartas/Aniversário.rtf"
e2e_shot 3-salvar-modelo "$salvar" >/dev/null
e2e_key Return
e2e_wait_gone "$salvar"
[[ -s "$cartas/Aniversário.rtf" ]] || e2e_fail "o modelo não foi gravado na pasta de cartas"
e2e_menu_bar "$editor" alt+a "Sair"
e2e_wait_gone "$editor"

# Mala Direta > Geração Automática de Documentos...: the template, the window.
e2e_menu_bar "$main" alt+m "Geração Automática de Documentos..." 4-menu-mala-direta
escolha=$(e2e_wait_window '^Escolha do modelo de documento$')
sleep 0.3
e2e_shot 5-escolha-do-modelo "$escolha" >/dev/null
e2e_type "$cartas/Aniversário.rtf"
e2e_key Return
e2e_wait_gone "$escolha"
e2e_dismiss "^$E2E_TITULO - Escolha de Parâmetros " 6-filtragem-de-pessoas Return 0.5
e2e_dismiss '^Confirmação$' 7-verificar-ausencias alt+n

# The printer: a PDF file, read back.
pdf="$E2E_DIR/cartas.pdf"
e2e_print_pdf 8-imprimir "$pdf"
for i in $(seq 100); do [[ -s $E2E_DIR/aberto.txt ]] && break; sleep 0.1; done
texto=$(pdftotext "$pdf" - 2>/dev/null)
grep -q 'Feliz aniversário!' <<<"$texto" && grep -q 'Maria Oliveira' <<<"$texto" || e2e_fail "o PDF impresso não tem a carta: $texto"
grep -q 'Pedro Alves' <<<"$texto" && e2e_fail "o PDF tem a carta de quem não faz aniversário no mês"
[[ $(pdfimages -list "$pdf" 2>/dev/null | tail -n +3 | wc -l) == 1 ]] || e2e_fail "a foto não está no PDF"
pdftoppm -r 60 -png -f 1 -l 1 "$pdf" "$E2E_SHOTS/e2e-cartas-9-pdf"
e2e_log "ok: a carta de Maria impressa em PDF, com a foto"

# The letters in Temp: Maria's only; the folder opened.
carta=$(find "$cartas/Temp" -name 'Aniversário_Maria Oliveira_*.rtf' | head -1)
[[ -n $carta ]] || e2e_fail "a carta de Maria não está em Temp: $(ls "$cartas/Temp" 2>&1)"
e2e_expect "uma carta por aniversariante do mês" "$(find "$cartas/Temp" -name '*.rtf' | wc -l)" 1
e2e_expect "a pasta de trabalho é aberta ao final" "$(cat "$E2E_DIR/aberto.txt")" "file://$cartas/Temp"
html=$(cd "$E2E_DIR" && unrtf --html "$carta" 2>/dev/null)
grep -q '<b>Maria Oliveira</b>' <<<"$html" || e2e_fail "o nome não está em negrito na carta: $html"
grep -q '<img src="pict001.jpg">' <<<"$html" || e2e_fail "a foto não está na carta"
grep -q 'FotoPes' <<<"$html" && e2e_fail "a marca da foto ficou na carta"
e2e_log "ok: a carta gravada tem o nome em negrito e a foto no lugar da marca (lida pelo unrtf)"

# The letter opened in the editor: the name and the photo in place.
e2e_focus "$main"
editor=$(e2e_editor_abre "$main" "$carta")
sleep 0.8
e2e_shot 10-carta-aberta "$editor" >/dev/null
e2e_menu_bar "$editor" alt+a "Sair"
e2e_wait_gone "$editor"
e2e_quit "$main"
e2e_log "cenário concluído"
