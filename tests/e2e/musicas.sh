#!/usr/bin/env bash
# A new user's first song: added with its key and a chord chart in G, the
# chart transposed to A in place and into a new copy, its lyrics made from
# the chart, the chart opened from its page and with a program chosen, and
# the songs view's bands filling the tree again. The song listing of the
# reports menu says there is nothing to list before the song exists, and
# is previewed at the end.
source "$(dirname "$0")/drive.sh"
e2e_begin musicas
e2e_copy_folder "$E2E_BASE"
# The desktop's opener stands in for the program a file is opened with: it
# notes what it was given.
mkdir -p "$E2E_DIR/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/aberto.txt"\n' "$E2E_DIR" >"$E2E_DIR/bin/xdg-open"
chmod +x "$E2E_DIR/bin/xdg-open"
# The program chosen in "Abre com..." notes its arguments, one a line.
printf '#!/bin/sh\nfor a in "$@"; do printf "%%s\\n" "$a"; done >>"%s/abre-com.txt"\n' "$E2E_DIR" >"$E2E_DIR/bin/abre-com"
chmod +x "$E2E_DIR/bin/abre-com"
export PATH="$E2E_DIR/bin:$PATH"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
source "$(dirname "$0")/musica_nova.sh"

# relatorio_de_musicas SHOT: "Relatórios > Músicas (Cadastro) > Músicas Cadastradas",
# the submenu screenshot as SHOT.
relatorio_de_musicas() {
  e2e_menu_bar "$main" alt+r 'Músicas (Cadastro)'
  e2e_menu_item 'Músicas Cadastradas' "$1"
}
relatorio_de_musicas 0-menu-relatorios
e2e_answer 0-sem-musicas
e2e_focus "$main"

# Visões > Músicas; "Nova Música" from the root's menu; the title and the
# original key typed.
musica_nova 'Castelo Forte' 1-musicas 2-menu-raiz
e2e_key Tab Tab Tab Tab Tab Tab Right Tab Tab
e2e_type 'Sol'
e2e_key Down
sleep 0.3
e2e_shot 3-nova-musica >/dev/null

# Saved from the song's menu; no next song.
musica_menu 'Músicas > Nova Música' Salva 4-menu-musica
e2e_question 4-outra-musica alt+n
e2e_expect "a música foi gravada com o seu tom" \
  "$(e2e_sql "SELECT Nome || '|' || AlturaOriginal || '|' || Tipo FROM Musicas")" "Castelo Forte|Sol|C"

# The song opened: its groups; a new chart in the charts group.
e2e_no 'Músicas > Castelo Forte'
e2e_key Right
sleep 0.4
e2e_shot 5-grupos >/dev/null
musica_menu Cifras 'Adiciona Cifra' 6-menu-cifras
e2e_menu_item 'Criar Arquivo .rtf (recomendado)' 6-submenu-cifras
sleep 0.5
e2e_shot 7-nova-cifra >/dev/null

# The chart typed in the usual layout, chords above the lyrics, and its key.
cifra=('Tom: G' 'Introducao: G  D/F#  Em  C' '' 'G          D/F#     Em       C' 'Castelo forte é nosso Deus,'
       'G/D       D7        G' 'Espada e bom escudo;')
for linha in "${cifra[@]}"; do
  [[ -n $linha ]] && e2e_type "$linha"
  e2e_key Return
done
e2e_key shift+Tab shift+Tab
e2e_type 'G'
e2e_key Down
sleep 0.3
e2e_shot 8-cifra-digitada >/dev/null

# Saved under the name the program proposes, in the charts folder.
musica_menu 'Cifras > Novo Arquivo' Salva 9-menu-cifra-nova
dialogo=$(e2e_wait_window '^Quorvelle - Salvamento de arquivo musical$')
sleep 0.5
e2e_shot 10-salvamento "$dialogo" >/dev/null
e2e_key Return
e2e_wait_gone "$dialogo"
e2e_focus "$main"
sleep 0.5
e2e_shot 11-cifra-salva >/dev/null
emsol="$E2E_FOLDER/Arquivos/Harmonias/Castelo Forte_Harm_G.rtf"
e2e_expect "a cifra foi gravada com o nome proposto e o seu tom" \
  "$(e2e_sql "SELECT CaminhoArquivo || '|' || Tom FROM ArquivosMusicais")" "$emsol|G"
[[ -f $emsol ]] || e2e_fail "o arquivo da cifra não foi gravado"

# "Transpõe para" > A: the chart rewritten in place, then saved under the
# proposed name; the G file goes when asked.
musica_submenu 'Cifras > Castelo Forte_Harm_G' 'Transpõe para' A 12-transpoe-para-la
sleep 0.4
e2e_shot 13-transposta-em-la >/dev/null
musica_menu 'Cifras > Castelo Forte_Harm_G' Salva
e2e_save 14-salvamento-la
e2e_question 15-exclui-antigo alt+s
emla="$E2E_FOLDER/Arquivos/Harmonias/Castelo Forte_Harm_A.rtf"
e2e_expect "a cifra transposta tem o novo tom e o nome proposto" \
  "$(e2e_sql "SELECT CaminhoArquivo || '|' || Tom FROM ArquivosMusicais")" "$emla|A"
[[ -f $emsol ]] && e2e_fail "o arquivo em Sol deveria ter sido excluído"
grep -q 'E/G#' "$emla" && grep -q 'Tom: A' "$emla" || e2e_fail "o arquivo em Lá não tem a cifra transposta"
e2e_shot 16-cifra-em-la >/dev/null

# "Nova Cifra Transposta em" > G: a copy back in G beside the chart in A.
musica_submenu 'Cifras > Castelo Forte_Harm_A' 'Nova Cifra Transposta em' G 17-nova-em-sol
sleep 0.4
e2e_shot 18-copia-em-sol >/dev/null
musica_menu 'Cifras > Castelo Forte_Harm_A_Harm_Transp_G.rtf' Salva
e2e_save 19-salvamento-copia
e2e_expect "a cópia em Sol fica ao lado da cifra em Lá" \
  "$(e2e_sql "SELECT Tom FROM ArquivosMusicais ORDER BY Codigo" | tr '\n' ',')" "A,G,"
grep -q 'D/F#' "$emsol" || e2e_fail "a cópia em Sol não tem a cifra transposta"

# "Cria Letra" from the chart in A: a new lyrics file, saved as proposed.
musica_menu 'Cifras > Castelo Forte_Harm_A' 'Cria Letra' 20-menu-cifra
sleep 0.4
e2e_shot 21-letra-criada >/dev/null
musica_menu 'Letras > Novo Arquivo' Salva
e2e_save 22-salvamento-letra
letra="$E2E_FOLDER/Arquivos/Letras/Castelo Forte_Letra.rtf"
[[ -f $letra ]] || e2e_fail "o arquivo da letra não foi gravado"
grep -q 'CASTELO FORTE' "$letra" || e2e_fail "a letra não tem os versos da cifra"
grep -q 'E/G#' "$letra" && e2e_fail "a letra ficou com acordes"
e2e_expect "a letra foi registrada sem tom" \
  "$(e2e_sql "SELECT Count(*) FROM ArquivosMusicais WHERE TipoArquivo = 'L' AND Tom IS NULL")" 1
e2e_shot 23-letra-salva >/dev/null

# The chart in A shared with the master: "Participantes Usuários" > "Adiciona...".
e2e_no 'Cifras > Castelo Forte_Harm_A'
e2e_key Right
sleep 0.3
musica_menu 'Participantes Usuários' 'Adiciona...' 24-menu-usuarios
escolha=$(e2e_wait_window "^$E2E_TITULO" 20 "$main")
e2e_shot 25-escolha-usuario "$escolha" >/dev/null
e2e_key Return
e2e_wait_gone "$escolha"
e2e_focus "$main"
sleep 0.4
e2e_shot 26-usuario >/dev/null
e2e_expect "o mestre usa a cifra em Lá" \
  "$(e2e_sql "SELECT Participantes.Nome FROM ArquivosXUsuarios INNER JOIN Participantes ON Participantes.Codigo = CodUsuario WHERE TipoUsuario = 'P'")" \
  "$E2E_MESTRE"
e2e_no 'Cifras > Castelo Forte_Harm_A'
e2e_key Left

# The chart in A shown on its page and opened from there.
e2e_no 'Cifras > Castelo Forte_Harm_A'
sleep 0.5
e2e_shot 27-pagina-da-cifra >/dev/null
e2e_botao 'Arquivo (tonal) > Abre'
sleep 1
e2e_shot 28-aberta >/dev/null
e2e_expect "a cifra abre pela página da música com o programa associado" "$(cat "$E2E_DIR/aberto.txt" 2>/dev/null)" \
  "file://${emla// /%20}"

# "Abre com...": the program chosen gets the chart's path as its one argument.
musica_menu 'Cifras > Castelo Forte_Harm_A' 'Abre com...' 29-menu-abre-com
dialogo=$(e2e_wait_window '^Abre com\.\.\.$')
sleep 0.5
e2e_type "$E2E_DIR/bin/abre-com"
e2e_shot 30-escolha-do-programa "$dialogo" >/dev/null
e2e_key Return
e2e_wait_gone "$dialogo"
e2e_focus "$main"
sleep 1
e2e_expect "o programa escolhido recebe o caminho da cifra como um só argumento" \
  "$(cat "$E2E_DIR/abre-com.txt" 2>/dev/null)" "$emla"

# "Limpa" empties the tree; the bands of the songs view fill it again.
musica_menu Músicas Limpa
sleep 0.4
e2e_shot 31-arvore-limpa >/dev/null
e2e_botao 'Adiciona Uma Música'
sleep 0.4
e2e_controle campo 'Adiciona Uma Música'
sleep 0.4
e2e_shot 32-adiciona-uma-musica >/dev/null
e2e_key Down Return
sleep 0.5
e2e_shot 33-musica-adicionada >/dev/null
e2e_botao 'Todas as Músicas'
sleep 0.5
e2e_shot 34-todas-as-musicas >/dev/null

relatorio_de_musicas 35-menu-musicas-cadastradas
previa=$(e2e_wait_window "^$E2E_TITULO - Listagem de Músicas\$")
sleep 1
e2e_shot 36-listagem-de-musicas "$previa" >/dev/null
e2e_key Escape
e2e_wait_gone "$previa"
e2e_focus "$main"
e2e_quit "$main"
e2e_log "cenário concluído"
