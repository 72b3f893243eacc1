#!/usr/bin/env bash
# A new user gives a song its tempo, time signature and history on the tabs
# of its page; types its lyrics, bolds the chorus in the editor and saves
# them; opens them again and sees the bold; and transposes a chart whose
# introduction is written against brackets, "(E  B/D#  C#m)  2x", from E to
# F, every chord moving.
source "$(dirname "$0")/drive.sh"
e2e_begin pagina_da_musica
e2e_copy_folder "$E2E_BASE"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
source "$(dirname "$0")/musica_nova.sh"

# Visões > Músicas; "Nova Música" from the root's menu, its title typed.
musica_nova 'Grandioso És Tu'

# The tab "Música": the tempo value sets its class; the time signatures'
# register looked at from its "..." and "4/4" chosen.
e2e_aba Música
sleep 0.4
e2e_shot 1-aba-musica >/dev/null
e2e_campo 'Andamento (valor)' 92
e2e_key Tab
sleep 0.3
e2e_acao 'Chama a tela de cadastro de compassos'
compassos=$(e2e_wait_window 'Cadastro de Compassos$')
sleep 0.3
e2e_shot 2-compassos "$compassos" >/dev/null
e2e_key Escape
e2e_wait_gone "$compassos"
e2e_focus "$main"
e2e_escolhe '1º:' 4
e2e_shot 4-andamento-e-compasso >/dev/null

# The tab "Histórico": the history typed into its text.
e2e_aba Histórico
sleep 0.4
e2e_texto Texto
e2e_type 'Hino sueco de Carl Boberg, 1885.'
e2e_shot 5-historico >/dev/null

# Saved from the song's menu; no next song.
musica_menu 'Músicas > Nova Música' Salva
e2e_question 6-outra-musica alt+n
e2e_expect "a música guarda o andamento, a classe e o compasso" \
  "$(e2e_sql "SELECT Nome || '|' || Andamento || '|' || CodAndamento || '|' || Compasso FROM Musicas")" \
  "Grandioso És Tu|92|4|4/4"
historico=$(e2e_sql "SELECT Historico FROM Musicas")
[[ $historico == *'Carl Boberg, 1885.'* ]] || e2e_fail "o histórico não foi gravado: $historico"
e2e_log "ok: o histórico foi gravado com a música"
e2e_shot 7-musica-salva >/dev/null

# The song opened: a new lyrics file, the text typed, the chorus made bold in
# the editor (its zoom button, Ctrl+N) and handed back.
e2e_no 'Músicas > Grandioso És Tu'
e2e_key Right
sleep 0.4
musica_submenu Letras 'Adiciona Letra' 'Criar Arquivo .rtf (recomendado)'
sleep 0.5
for linha in 'Senhor meu Deus, quando eu maravilhado' 'Contemplo a tua imensa criação' \
             'Então minha alma canta a ti, Senhor:' 'Quão grande és tu!'; do
  e2e_type "$linha"
  e2e_key Return
done
e2e_shot 8-letra-digitada >/dev/null
e2e_botao 'Amplia Texto'
editor=$(e2e_wait_window "^${E2E_TITULO//./\\.}\$" 20 "$main")
e2e_shot 9a-editor "$editor" >/dev/null
e2e_key ctrl+End shift+Up shift+Up ctrl+n
sleep 0.3
e2e_shot 9-estribilho-em-negrito "$editor" >/dev/null
# "Retornar" hands the text back; on this screen it sits past the toolbar's end (»).
e2e_abre_menu acao '»'
sleep 0.4
e2e_shot 9b-retornar "$editor" >/dev/null
e2e_menu_item Retornar
e2e_wait_gone "$editor"
e2e_focus "$main"
sleep 0.3
musica_menu 'Letras > Novo Arquivo' Salva
e2e_save 10-salvamento-letra
letra="$E2E_FOLDER/Arquivos/Letras/Grandioso És Tu_Letra.rtf"
[[ -f $letra ]] || e2e_fail "o arquivo da letra não foi gravado"
html=$(unrtf --html "$letra" 2>/dev/null)
grep -q '<b>Ent&atilde;o minha alma canta a ti, Senhor:' <<<"$html" || e2e_fail "o estribilho não ficou em negrito (unrtf): $html"
grep -q '<b>Senhor meu Deus' <<<"$html" && e2e_fail "a primeira linha não devia estar em negrito"
e2e_log "ok: a letra gravada tem o estribilho em negrito (lido pelo unrtf)"

# Opened again: the lyrics page shows the bold.
e2e_no 'Músicas > Grandioso És Tu'
sleep 0.3
e2e_no 'Letras > Grandioso És Tu_Letra'
sleep 0.5
e2e_shot 11-letra-aberta-de-novo >/dev/null

# A chart in E typed with its introduction against brackets, saved, then
# "Transpõe para" F: every chord of the introduction moves.
musica_submenu Cifras 'Adiciona Cifra' 'Criar Arquivo .rtf (recomendado)'
sleep 0.5
for linha in 'Tom: E' 'Introducao: (E  B/D#  C#m)  2x' '' 'E          B/D#' 'Senhor meu Deus'; do
  [[ -n $linha ]] && e2e_type "$linha"
  e2e_key Return
done
# The key box: "E" typed finds "Eb", the next one is "E".
e2e_key shift+Tab shift+Tab
e2e_type 'E'
e2e_key Down
sleep 0.3
e2e_shot 12-cifra-em-mi >/dev/null
musica_menu 'Cifras > Novo Arquivo' Salva
e2e_save 13-salvamento-cifra
e2e_expect "a cifra foi gravada em Mi" "$(e2e_sql "SELECT Tom FROM ArquivosMusicais WHERE TipoArquivo = 'H'")" "E"
musica_submenu 'Cifras > Grandioso És Tu_Harm_E' 'Transpõe para' F 14-transpoe-para-fa
sleep 0.4
e2e_shot 15-transposta-em-fa >/dev/null
musica_menu 'Cifras > Grandioso És Tu_Harm_E' Salva
e2e_save 16-salvamento-fa
e2e_question 17-exclui-antigo alt+s
emfa="$E2E_FOLDER/Arquivos/Harmonias/Grandioso És Tu_Harm_F.rtf"
# Read back by unrtf (which joins blanks), and the columns in the file itself.
texto=$(unrtf --text "$emfa" 2>/dev/null)
grep -qF 'Introducao: (F C/E Dm) 2x' <<<"$texto" || e2e_fail "a introdução não foi toda transposta: $texto"
grep -qF 'Introducao: (F  C/E   Dm)   2x' "$emfa" || e2e_fail "os acordes da introdução saíram das suas colunas"
grep -qF 'Tom: F' <<<"$texto" || e2e_fail "a linha do tom não mudou: $texto"
e2e_log "ok: todos os acordes da introdução mudaram de Mi para Fá"
e2e_quit "$main"
e2e_log "cenário concluído"
