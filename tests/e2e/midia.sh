#!/usr/bin/env bash
# A new user with the partner hymnal's hymn 100 on the disc (its score and
# its MIDI arrangement in the import archives) and a song of the church's
# own: the arrangement played on its page, the score opened in the PDF viewer
# with its accompaniment ready, and the lyrics made into slides and opened.
source "$(dirname "$0")/drive.sh"
e2e_begin midia
e2e_copy_folder "$E2E_BASE"
cp -a "$E2E_INSTALLED"/libleafpane6.so "$E2E_INSTALLED"/libleafpane7.so "$E2E_FOLDER/"
mkdir -p "$E2E_DIR/bin" "$E2E_DIR/disco"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/aberto.txt"\n' "$E2E_DIR" >"$E2E_DIR/bin/xdg-open"
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"

# The files: a MIDI piece of sixteen beats, a one-page score and the lyrics.
/usr/bin/python3 "$QUORVELLE_SOURCE_DIR/tests/e2e/arquivos_de_hino.py" "$E2E_DIR/disco" 'Castelo Forte - Hino 100' \
  'KTV 100.mid' 'Castelo Forte.mid' 'KTVCon 100.pdf' 'Castelo Forte_Letra.txt'
importacao="$E2E_FOLDER/Arquivos/Importacao"
mkdir -p "$importacao" "$E2E_FOLDER/Arquivos/ArranjosMusicais" "$E2E_FOLDER/Arquivos/Letras"
(cd "$E2E_DIR/disco" && zip -q "$importacao/CONPDF.zip" 'KTVCon 100.pdf' && zip -q "$importacao/CONMID.zip" 'KTV 100.mid')
cp "$E2E_DIR/disco/Castelo Forte.mid" "$E2E_FOLDER/Arquivos/ArranjosMusicais/"
cp "$E2E_DIR/disco/Castelo Forte_Letra.txt" "$E2E_FOLDER/Arquivos/Letras/"
arranjo="$E2E_FOLDER/Arquivos/ArranjosMusicais/Castelo Forte.mid"
letra="$E2E_FOLDER/Arquivos/Letras/Castelo Forte_Letra.txt"
e2e_sql "INSERT INTO Musicas (Codigo, Nome, Tipo, NumHino, Importada) VALUES (1, 'Castelo Forte', 'H', '000100', 'S');
INSERT INTO ArquivosMusicais (Codigo, CaminhoArquivo, TipoArquivo, Importado) VALUES (1, '$arranjo', 'M', 'N');
INSERT INTO ArquivosMusicais (Codigo, CaminhoArquivo, TipoArquivo, Importado, CodHinarioImp, CodTipoArqImp)
  VALUES (2, '$E2E_FOLDER/Arquivos/Partituras/KTVCon 100.pdf', 'P', 'S', 1, 3);
INSERT INTO ArquivosMusicais (Codigo, CaminhoArquivo, TipoArquivo, Importado) VALUES (3, '$letra', 'L', 'N');
INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) VALUES (1, 1), (1, 2), (1, 3);" >/dev/null

e2e_start
main=$(e2e_login master "$E2E_SENHA")

# Visões > Músicas; the band "Todas as Músicas" under the tree; the song opened.
e2e_visao "$main" 'Músicas'
e2e_botao 'Todas as Músicas'
sleep 0.4
e2e_no 'Músicas > Castelo Forte'
e2e_key Right
sleep 0.4
e2e_shot 1-grupos >/dev/null

# The arrangements group opened, the church's arrangement selected: its page
# with the Song Player.
e2e_no 'Arranjos Musicais (.mid, .kar, .wrk, etc)'
e2e_key Right
sleep 0.3
e2e_no 'Arranjos Musicais (.mid, .kar, .wrk, etc) > Castelo Forte'
sleep 0.5
e2e_shot 2-pagina-do-arranjo >/dev/null

# Play: the piece runs (silently here: the display has no sound card) and
# the group's title names it; the bar moves with it.
e2e_acao 'Toca o arquivo selecionado'
sleep 3
e2e_shot 3-tocando >/dev/null
e2e_shot 3-song-player "$main" 440 640 580 130 >/dev/null
sleep 2
e2e_shot 4-song-player-mais-adiante "$main" 440 640 580 130 >/dev/null
e2e_same "$E2E_SHOTS/e2e-midia-3-song-player.png" "$E2E_SHOTS/e2e-midia-4-song-player-mais-adiante.png" \
  && e2e_fail "a barra do Song Player não andou"
e2e_log "ok: o arranjo toca e a barra anda"

# The score of hymn 100 in the scores group, its menu.
e2e_no Partituras
e2e_key Right
sleep 0.3

# "Abre no Visualizador PDF/MIDI Player": the score taken out of its archive,
# with hymn 100's arrangement loaded in the viewer's player.
e2e_no_menu 'KTVCon 100' 'Abre no Visualizador PDF/MIDI Player' 5-menu-partitura
visualizador=$(e2e_wait_window '^QUORVELLE 2\.0 - Visualizador PDF$')
sleep 1
e2e_shot 6-visualizador "$visualizador" >/dev/null
# Its player plays the accompaniment.
e2e_shot 6-barra-parada "$visualizador" 420 0 860 40 >/dev/null
e2e_acao 'Toca a música escolhida ou carregada automaticamente'
sleep 2.5
e2e_shot 7-tocando-no-visualizador "$visualizador" >/dev/null
e2e_shot 7-barra-andando "$visualizador" 420 0 860 40 >/dev/null
e2e_same "$E2E_SHOTS/e2e-midia-6-barra-parada.png" "$E2E_SHOTS/e2e-midia-7-barra-andando.png" \
  && e2e_fail "o acompanhamento não tocou no visualizador"
e2e_log "ok: a partitura importada abre com o seu arranjo tocando"
e2e_key Escape
e2e_wait_gone "$visualizador"
e2e_focus "$main"

# The lyrics: "Cria Arquivo para Datashow (MS Power Point)", the last item of
# their menu, saved as "Castelo Forte" in the lyrics folder and opened.
e2e_no Letras
e2e_key Right
sleep 0.3
e2e_no_menu 'Castelo Forte_Letra' 'Cria Arquivo para Datashow (MS Power Point)...' 8-menu-letra
salvar=$(e2e_wait_window '^Cria Arquivo para Datashow$')
sleep 0.5
e2e_shot 9-salvar-slides "$salvar" >/dev/null
e2e_type "$E2E_FOLDER/Arquivos/Letras/Castelo Forte"
e2e_key Return
e2e_wait_gone "$salvar"
slides="$E2E_FOLDER/Arquivos/Letras/Castelo Forte.pptx"
for i in $(seq 50); do [[ -s $E2E_DIR/aberto.txt ]] && break; sleep 0.2; done
e2e_expect "a apresentação é aberta com o programa associado" "$(cat "$E2E_DIR/aberto.txt" 2>/dev/null)" \
  "file://${slides// /%20}"
# Read by an independent program: LibreOffice turns it into a PDF of three slides.
soffice "-env:UserInstallation=file://$E2E_DIR/lo" --headless --convert-to pdf --outdir "$E2E_DIR" "$slides" \
  >/dev/null 2>&1
e2e_expect "onze linhas dão três slides" "$(pdfinfo "$E2E_DIR/Castelo Forte.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')" 3
pdftotext "$E2E_DIR/Castelo Forte.pdf" "$E2E_DIR/slides.txt"
grep -q 'Com seu poder defende os seus' "$E2E_DIR/slides.txt" && grep -q 'Estamos, sim, perdidos;' "$E2E_DIR/slides.txt" \
  || e2e_fail "os versos não estão nos slides"
pdftoppm -png -r 40 -f 1 -l 1 "$E2E_DIR/Castelo Forte.pdf" "$E2E_SHOTS/e2e-midia-10-slide"
e2e_quit "$main"
e2e_log "cenário concluído"
