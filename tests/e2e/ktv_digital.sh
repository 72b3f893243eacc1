#!/usr/bin/env bash
# A new user imports the partner hymnal's digital edition from a folder
# (the copy of its disc), watches the import's log and progress, finds the
# hymns in the hymnals tree, reads an imported hymn's lyrics, makes slides of
# them and opens them, opens its score with its accompaniment playing, and
# removes the edition again.
source "$(dirname "$0")/drive.sh"
e2e_begin ktv_digital
e2e_copy_folder "$E2E_BASE"
cp -a "$E2E_INSTALLED"/libleafpane6.so "$E2E_INSTALLED"/libleafpane7.so "$E2E_FOLDER/"

# The edition: the nine archives of the small edition kept with the tests
# (its KTV.mdb a real Access file, read by the program through mdbtools'
# library), in a "KTVDigital" folder as on the disc.
edicao="$E2E_DIR/cd/KTVDigital"
mkdir -p "$edicao" "$E2E_DIR/bin"
cp "$QUORVELLE_SOURCE_DIR"/tests/music/ktv/fixture/KTVDigital/*.zip "$edicao/"
# The desktop's opener stands in: it notes what it was asked to open.
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/aberto.txt"\n' "$E2E_DIR" >"$E2E_DIR/bin/xdg-open"
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"
e2e_sql "INSERT INTO Hinarios (Nome, Importado) VALUES ('Kantoval', 'N');" >/dev/null
kantoval=$(e2e_sql "SELECT Codigo FROM Hinarios WHERE Nome = 'Kantoval'")
importacao="$E2E_FOLDER/Arquivos/Importacao"

e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# The hymnals tree before the import: the partner hymnal, opened, has nothing
# (and so loses its button).
e2e_visao "$main" "Hinários"
sleep 1
e2e_no "Hinários/Cancioneiros/Coletâneas/Cantatas"
e2e_key Right
sleep 0.5
e2e_key Down
sleep 0.5
e2e_key Right
sleep 0.5
e2e_shot 0-hinario-vazio >/dev/null

# ktv_digital: Utilitários > Importação > KTV Digital, the edition's folder
# chosen; prints the import window.
ktv_digital() {
  e2e_menu_bar "$main" alt+u 'Importação'
  e2e_menu_item 'KTV Digital'
  local escolha
  escolha=$(e2e_wait_window '^Selecione o caminho dos arquivos onde se encontra o KTV Digital$')
  sleep 0.5
  [[ -n ${1:-} ]] && e2e_shot "$1" "$escolha" >/dev/null
  e2e_type "$E2E_DIR/cd"
  e2e_key Return
  e2e_wait_gone "$escolha"
  e2e_wait_window "^$E2E_TITULO - Importação do KTV Digital\$"
}

# responde PREFIX WINDOW [N]: answers every message box (Return: "Sim" or
# "OK") until WINDOW closes or none comes for a while, each saved as
# PREFIX-N.png; at the Nth the whole screen too, as PREFIX-N-tela.png.
responde() {
  local n=0 i w
  for ((i = 0; i < 150; i++)); do
    w=$(xdotool search --onlyvisible --maxdepth 1 --name "^($E2E_TITULO|Confirmação|Informação|Aviso|Erro)\$" 2>/dev/null | head -n 1)
    if [[ -n $w ]]; then
      n=$((n + 1))
      sleep 0.3
      e2e_shot "$1-$n" "$w" >/dev/null
      [[ $n == "${3:-}" ]] && e2e_shot "$1-$n-tela" >/dev/null
      xdotool windowactivate --sync "$w" 2>/dev/null
      e2e_key Return
      e2e_wait_gone "$w"
      i=0
      continue
    fi
    xwininfo -id "$2" >/dev/null 2>&1 || break
    sleep 0.2
  done
  echo "$n"
}

janela=$(ktv_digital 1-escolha-da-pasta)
sleep 0.5
e2e_shot 2-opcoes "$janela" >/dev/null
e2e_key alt+i
# The third message comes while the import runs: behind it, the log and the progress.
mensagens=$(responde 3-mensagem "$janela" 3)
e2e_log "mensagens respondidas: $mensagens"
e2e_wait_gone "$janela"
e2e_expect "os hinos do hinário parceiro foram importados" \
  "$(e2e_sql "SELECT group_concat(NumHino, ',') FROM (SELECT NumHino FROM Musicas WHERE CodHinario = $kantoval ORDER BY NumHino)")" \
  "000001,000002,000212"
e2e_expect "os arquivos dos hinos ficam registrados, guardados nos arquivos compactados" \
  "$(e2e_sql "SELECT Count(*) FROM ArquivosMusicais WHERE Importado = 'S' AND CodHinarioImp = $kantoval")" 10
e2e_expect "leituras, autores e comparativos" \
  "$(e2e_sql "SELECT (SELECT Count(*) FROM LeiturasBiblicas) || '|' || (SELECT Count(*) FROM Autores) || '|' ||
              (SELECT Count(*) FROM ComparaKTVXCC) || '|' || (SELECT Count(*) FROM ComparaCongXFAC)")" "2|2|2|1"
[[ -f $importacao/CONPDF.zip && ! -f $importacao/KTV.mdb ]] || e2e_fail "os arquivos da importação não estão como deviam"
grep -q '^ImportouInfoMusicasKTV=1' "$E2E_FOLDER/QuorvelleRemoto.ini" || e2e_fail "o passo dos hinos não ficou marcado"
e2e_log "ok: o KTV Digital foi importado"

# The hymnals tree, still on show: the partner hymnal's node opens now into
# its hymns, and the first hymn's page shows.
e2e_no Kantoval
sleep 0.5
e2e_key Right
sleep 1
e2e_key Down
sleep 1
e2e_shot 4-hinos-na-arvore >/dev/null

# Hymn 1 opened into its groups (themes, charts, lyrics, scores,
# arrangements, recordings); its lyrics, kept in their archive, on their page.
e2e_key Right
sleep 0.5
e2e_no Letras
e2e_key Right
sleep 0.5
e2e_no KTVLetra001
sleep 0.8
e2e_shot 5-letra-importada >/dev/null

# The lyrics made into slides ("Cria Arquivo para Datashow (MS Power Point)",
# the last item of their menu) and opened.
e2e_no_menu KTVLetra001 'Cria Arquivo para Datashow (MS Power Point)...'
salvar=$(e2e_wait_window '^Cria Arquivo para Datashow$')
sleep 0.3
e2e_type "$E2E_DIR/Santo"
e2e_key Return
e2e_wait_gone "$salvar"
slides="$E2E_DIR/Santo.pptx"
for i in $(seq 50); do [[ -s $E2E_DIR/aberto.txt ]] && break; sleep 0.2; done
e2e_expect "os slides da letra importada são abertos" "$(cat "$E2E_DIR/aberto.txt" 2>/dev/null)" "file://$slides"
soffice "-env:UserInstallation=file://$E2E_DIR/lo" --headless --convert-to pdf --outdir "$E2E_DIR" "$slides" \
  >/dev/null 2>&1
e2e_expect "a letra de uma linha dá um slide" "$(pdfinfo "$E2E_DIR/Santo.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')" 1
pdftotext "$E2E_DIR/Santo.pdf" "$E2E_DIR/slides.txt"
grep -q 'Letra do hino 001' "$E2E_DIR/slides.txt" || e2e_fail "a letra importada não está nos slides"
pdftoppm -png -r 40 -f 1 -l 1 "$E2E_DIR/Santo.pdf" "$E2E_SHOTS/e2e-ktv_digital-6-slide"
e2e_log "ok: slides da letra importada"

# The score group, below the lyrics' file now; the score opened from its
# menu ("Abre no Visualizador PDF/MIDI Player") in the viewer, with the
# hymn's accompaniment, which plays.
e2e_focus "$main"
e2e_no Partituras
e2e_key Right
sleep 0.5
e2e_no_menu 'KTVCon 001' 'Abre no Visualizador PDF/MIDI Player'
visualizador=$(e2e_wait_window '^QUORVELLE 2\.0 - Visualizador PDF$')
sleep 1
e2e_shot 7-partitura-importada "$visualizador" >/dev/null
e2e_shot 7-barra-parada "$visualizador" 420 0 860 40 >/dev/null
e2e_acao 'Toca a música escolhida ou carregada automaticamente'
# The piece is short: paused before its end, so the bar stays where it got to.
sleep 1.2
e2e_acao 'Realiza uma pausa na música'
e2e_shot 8-acompanhamento-tocando "$visualizador" >/dev/null
e2e_shot 8-barra-andando "$visualizador" 420 0 860 40 >/dev/null
e2e_same "$E2E_SHOTS/e2e-ktv_digital-7-barra-parada.png" "$E2E_SHOTS/e2e-ktv_digital-8-barra-andando.png" \
  && e2e_fail "o acompanhamento do hino importado não tocou"
e2e_log "ok: a partitura importada abre com o seu acompanhamento tocando"
e2e_key Escape
e2e_wait_gone "$visualizador"
e2e_focus "$main"

# The removal, from the same window.
janela=$(ktv_digital)
sleep 0.3
e2e_key alt+d
mensagens=$(responde 9-desinstalacao "$janela")
e2e_shot 9-log-da-desinstalacao "$janela" >/dev/null
e2e_key Escape
e2e_wait_gone "$janela"
e2e_expect "a desinstalação tira os hinos e os arquivos importados" \
  "$(e2e_sql "SELECT (SELECT Count(*) FROM Musicas WHERE Importada = 'S') || '|' ||
              (SELECT Count(*) FROM ArquivosMusicais WHERE Importado = 'S') || '|' || (SELECT Importado FROM Hinarios WHERE Codigo = $kantoval)")" \
  "0|0|N"
[[ ! -f $importacao/CONPDF.zip ]] || e2e_fail "os arquivos compactados da importação não foram apagados"
grep -q '^ImportouInfoMusicasKTV=0' "$E2E_FOLDER/QuorvelleRemoto.ini" || e2e_fail "as marcas da importação não voltaram a 0"
e2e_log "ok: o KTV Digital foi desinstalado"
e2e_quit "$main"
e2e_log "cenário concluído"
