#!/usr/bin/env bash
# The rich-text editor from "Ferramentas > Editor RTF", as a new user tries
# it: an order of service typed with a liturgy term completed from the
# terms register, its title made bold, saved, previewed, printed to a PDF
# file and opened again with the same formats; then a new event type's
# template typed in its frame in the liturgy font of the local settings,
# opened enlarged from the frame, completed with the same terms, handed
# back and saved with the type. The print preview is tried in its modes.
source "$(dirname "$0")/drive.sh"
e2e_begin editor_rtf
e2e_copy_folder "$E2E_BASE"
for termo in 'Chamada à adoração' 'Chamada final' 'Credo apostólico'; do
  e2e_sql "INSERT INTO TiposItemLiturgia (Nome) VALUES ('$termo')" >/dev/null
done
# The font of the liturgy texts, as the local settings editor writes it.
printf '\n[FonteLetraLiturgia]\nNome=DejaVu Serif\nTamanho=14\nNegrito=0\nItalico=1\n' >>"$E2E_FOLDER/Quorvelle.ini"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
titulo_re="^${E2E_TITULO//./\\.}\$"

# Ferramentas > Editor RTF
e2e_menu_bar "$main" alt+f 'Editor RTF' 1-menu-ferramentas
editor=$(e2e_wait_window "$titulo_re")
sleep 0.5
e2e_shot 2-editor-vazio "$editor" >/dev/null

# The order of service: the title, then a term completed from "Cha".
e2e_type 'Culto de Natal'
e2e_key Return
e2e_type '1. Cha'
sleep 0.4
e2e_shot 3-termos-oferecidos "$editor" >/dev/null
e2e_key Down Return
e2e_key Return
e2e_type '2. Prelúdio ao órgão'
# The title bold: Ctrl+Home, Shift+End, Ctrl+N
e2e_key ctrl+Home shift+End ctrl+n
e2e_key ctrl+End
sleep 0.3
e2e_shot 4-texto-formatado "$editor" >/dev/null

# Arquivo > Salvar: the first line proposed as the file name, in the program folder.
e2e_menu_bar "$editor" alt+a Salvar
salvar=$(e2e_wait_window "^${E2E_TITULO//./\\.} - Salvamento de texto em arquivo\$")
e2e_shot 5-salvar "$salvar" >/dev/null
e2e_key Return
e2e_wait_gone "$salvar"
arquivo="$E2E_FOLDER/Culto de Natal.rtf"
[[ -s $arquivo ]] || e2e_fail "o arquivo \"Culto de Natal.rtf\" não foi gravado na pasta do programa"
html=$(unrtf --html "$arquivo" 2>/dev/null)
grep -q '<b>Culto de Natal' <<<"$html" || e2e_fail "o título não ficou em negrito no arquivo (unrtf): $html"
grep -q 'Chamada final' <<<"$html" || e2e_fail "o termo completado não está no arquivo"
e2e_log "ok: o arquivo gravado tem o título em negrito e o termo (lido pelo unrtf)"
e2e_expect "o título da janela nomeia o arquivo" "$(e2e_title "$editor")" "$E2E_TITULO - Culto de Natal.rtf"

# Arquivo > Imprimir...: to a PDF file, read back by pdftotext.
e2e_menu_bar "$editor" alt+a 'Imprimir...'
pdf="$E2E_DIR/Culto de Natal.pdf"
e2e_print_pdf 6-imprimir "$pdf"
# (the PDF writes "fi" as its ligature)
texto=$(pdftotext "$pdf" - 2>/dev/null | sed 's/\xef\xac\x81/fi/g')
grep -q 'Culto de Natal' <<<"$texto" && grep -q 'Chamada final' <<<"$texto" && grep -q 'Prelúdio ao órgão' <<<"$texto" \
  || e2e_fail "o PDF impresso não tem o texto: $texto"
e2e_log "ok: impresso em PDF, com o texto lido de volta pelo pdftotext"

# Visualizar impressão (toolbar), then closed.
e2e_focus "$editor"
e2e_botao 'Visualizar impressão'
previa=$(e2e_wait_window '^QUORVELLE 3\.0 - Visualização de Impressão$')
sleep 0.5
e2e_shot 7-visualizacao "$previa" >/dev/null
# "Modo de visualização:" (after the pages in the tab order): "Página Inteira", then
# "Usar Escala (Zoom)" at 50%.
e2e_key Tab Up
sleep 0.3
e2e_shot 7a-pagina-inteira "$previa" >/dev/null
e2e_key Down Down Tab ctrl+a
e2e_type '50'
sleep 0.3
e2e_shot 7b-zoom-50 "$previa" >/dev/null
e2e_key Escape
e2e_wait_gone "$previa"

# Arquivo > Sair: the text is saved, so no question.
e2e_menu_bar "$editor" alt+a Sair
e2e_wait_gone "$editor"

# A new editor, Arquivo > Abrir...: the file comes back with its formats.
editor=$(e2e_editor_abre "$main" 'Culto de Natal.rtf')
sleep 0.5
e2e_expect "o arquivo reaberto dá nome à janela" "$(e2e_title "$editor")" "$E2E_TITULO - Culto de Natal.rtf"
e2e_shot 8-reaberto "$editor" >/dev/null
e2e_menu_bar "$editor" alt+a Sair
e2e_wait_gone "$editor"

# Arquivo > Cadastro de Termos para Liturgia: the terms, the completion's source.
e2e_menu_bar "$main" alt+a 'Cadastro de Termos para Liturgia'
cadastro=$(e2e_wait_window "^${E2E_TITULO//./\\.} - Cadastro de Termos\$")
sleep 0.3
e2e_shot 9-cadastro-de-termos "$cadastro" >/dev/null
e2e_botao Novo
e2e_type 'Bênção apostólica'
e2e_shot 10-termo-novo "$cadastro" >/dev/null
e2e_botao Salva
sleep 0.5
e2e_shot 11-termo-salvo "$cadastro" >/dev/null
e2e_expect "o termo novo está no banco de dados" \
  "$(e2e_sql "SELECT Count(*) FROM TiposItemLiturgia WHERE Nome = 'Bênção apostólica'")" 1
e2e_key alt+r
e2e_wait_gone "$cadastro"

# A new event type's template, opened enlarged from its frame: the editor
# offers the same terms, and what it hands back is the type's template.
e2e_visao "$main" "Tipos de Evento"
e2e_no_menu 'Tipos de Evento' 'Novo Tipo de Evento'
sleep 0.5
e2e_campo 'Nome do Tipo de Evento' 'Culto de domingo'
e2e_texto 'Roteiro Base'         # the template's frame: typed in the liturgy font
e2e_type 'Roteiro do culto'
e2e_key Return
sleep 0.3
e2e_shot 12-tipo-novo >/dev/null
e2e_botao 'Amplia Roteiro Base'  # the frame's arrow: the text enlarged, captioned with the title
modelo=$(e2e_wait_window "$titulo_re")
sleep 0.5
e2e_key ctrl+End
e2e_type 'Cha'
sleep 0.4
e2e_shot 13-modelo-termos "$modelo" >/dev/null
e2e_key Return
sleep 0.3
e2e_shot 14-modelo-completado "$modelo" >/dev/null
e2e_abre_menu acao '»'           # the toolbar's hidden buttons
sleep 0.4
e2e_shot 15-botoes-ocultos "$modelo" >/dev/null
e2e_menu_item Retornar
e2e_wait_gone "$modelo"
sleep 0.3
e2e_shot 16-modelo-devolvido >/dev/null
# Saved from the new node's menu, no further type: the template file holds the term.
e2e_no_menu 'Novo Tipo de Evento' Salva
w=$(e2e_wait_window '^Confirmação$')
e2e_key alt+n
e2e_wait_gone "$w"
sleep 0.4
e2e_shot 17-tipo-gravado >/dev/null
codigo=$(e2e_sql "SELECT Codigo FROM TiposEvento WHERE Nome = 'Culto de domingo'")
modelo_rtf=$(find "$E2E_DIR" -name "ModeloLiturgia$codigo.rtf" | head -1)
[[ -n $modelo_rtf ]] || e2e_fail "o modelo do tipo não foi gravado"
modelo_html=$(unrtf --html "$modelo_rtf" 2>/dev/null)
grep -q 'Chamada' <<<"$modelo_html" || e2e_fail "o termo devolvido pelo editor não está no modelo"
grep -q 'Roteiro do culto' <<<"$modelo_html" || e2e_fail "o texto digitado na caixa não está no modelo"
grep -Eq 'DejaVu Serif' <<<"$modelo_html" || e2e_fail "o modelo não está na fonte das letras da liturgia: $modelo_html"
e2e_log "ok: o modelo do tipo, completado no editor aberto da caixa, foi gravado com o termo"
e2e_quit "$main"
e2e_log "cenário concluído"
