#!/usr/bin/env bash
# Hymns and readings in an event's order of service, as a new user tries it:
# an event of the type "Culto" made in the agenda and saved, the hymn of its
# songs written with its number and lyrics from the order of service's menu
# (straight into its file, the event being only shown), then the event
# changed and a Bible reading put in from the enlarged editor, saved with it;
# changed once more, a song put at the top of the text joins the event's songs
# after the hymn, and the save opens the sequencer to put it first.
source "$(dirname "$0")/drive.sh"
e2e_begin liturgia
e2e_copy_folder "$E2E_BASE"
mkdir -p "$E2E_FOLDER/Letras"
letra="$E2E_FOLDER/Letras/Castelo_Letra.rtf"
printf '%s' '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 Castelo forte \'"'"'e9 nosso Deus\par Amparo e fortaleza\par}' >"$letra"
e2e_sql "INSERT INTO TiposEvento (Nome, DuracaoPadrao, Semanal) VALUES ('Culto', '002:00', 'N')" >/dev/null
e2e_sql "INSERT INTO Musicas (Nome, Tipo, NumHino, Importada, TonalModal, MaiorMenor) VALUES ('Castelo Forte', 'H', '000007', 'N', 'T', 'M')" >/dev/null
hino=$(e2e_sql "SELECT Codigo FROM Musicas WHERE Nome = 'Castelo Forte'")
e2e_sql "INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Importado) VALUES ('$letra', 'L', 'N')" >/dev/null
e2e_sql "INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) SELECT $hino, Codigo FROM ArquivosMusicais WHERE CaminhoArquivo = '$letra'" >/dev/null
e2e_sql "INSERT INTO LeiturasBiblicas (Numero, Nome, CodHinario, Texto, Origem, Importada) VALUES ('000001', 'Salmo 23', 0, 'O Senhor é o meu pastor', 'Sl 23', 'N')" >/dev/null
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# The event changed from its node's menu, the caret in its order of service on the "Programação" tab.
altera_evento() {
  e2e_no_menu 'Culto 30/04/2027' Altera
  sleep 0.5
  e2e_aba Programação
  sleep 0.4
  e2e_texto 'Ordem de culto'
}

# The agenda and a new event from its root's menu.
e2e_visao "$main" Agenda
e2e_no_menu 'Eventos no Período' 'Novo Evento'
sleep 0.5
# Its type, then its start; the end follows the type's duration and the date goes into the name.
e2e_escolhe 'Tipo de Evento' Cul
e2e_data_hora 'Início previsto' '300420271900'
e2e_key Tab
for pergunta in 1 2; do
  w=$(e2e_wait_window '^Confirmação$')
  e2e_key alt+s
  e2e_wait_gone "$w"
done
sleep 0.3
e2e_no_menu 'Novo Evento' Salva
sleep 0.6
evento=$(e2e_sql "SELECT Codigo FROM Eventos WHERE Nome LIKE 'Culto%'")
[[ -n $evento ]] || e2e_fail "o evento não foi gravado"
# The hymn is one of the event's songs.
e2e_sql "INSERT INTO Agenda (CodEvento, CodMusica, NumOrdem) VALUES ($evento, $hino, 1)" >/dev/null
e2e_shot 1-evento-gravado >/dev/null

# The order of service on the "Programação" tab, its menu on the text.
e2e_aba Programação
sleep 0.4
e2e_menu_de texto 'Ordem de culto' 'Adiciona Hino...' 2-menu-da-ordem-de-culto
dialogo=$(e2e_wait_window "^${E2E_TITULO//./\\.} - Inclusão de Hinos/Cânticos na Ordem de Culto\$")
sleep 0.5
e2e_shot 3-insercao-do-hino "$dialogo" >/dev/null
# "Insere": the number and the lyrics with the name (the last form).
e2e_abre_menu botao Insere
e2e_menu_item 'Nome + Nº Hino + Letra' 4-formas-de-insercao
e2e_wait_gone "$dialogo"
sleep 0.5
e2e_shot 5-hino-na-ordem-de-culto >/dev/null
arquivo=$(find "$E2E_DIR" -name "Liturgia$evento.rtf" | head -1)
[[ -n $arquivo ]] || e2e_fail "a ordem de culto do evento não foi gravada"
html=$(unrtf --html "$arquivo" 2>/dev/null)
grep -q '7 - Castelo Forte' <<<"$html" || e2e_fail "o hino com o seu número não está no arquivo: $html"
grep -q 'Amparo e fortaleza' <<<"$html" || e2e_fail "a letra do hino não está no arquivo: $html"
e2e_log "ok: o hino, com o número e a letra, foi gravado na ordem de culto do evento (lida pelo unrtf)"
e2e_expect "o evento só visto: as suas músicas não mudam" "$(e2e_sql "SELECT Count(*) FROM Agenda WHERE CodEvento = $evento")" 1

# The event changed from its node's menu; a reading from the enlarged editor's menu.
altera_evento
e2e_key ctrl+End Return
e2e_botao 'Amplia Ordem de culto'   # the frame's arrow: the text enlarged
editor=$(e2e_wait_window "^${E2E_TITULO//./\\.}\$")   # the frame's editor, captioned with the title
sleep 0.5
e2e_key ctrl+End
e2e_shot 6-editor "$editor" >/dev/null
e2e_menu_de texto Texto 'Adiciona Leitura Bíblica...' 7-menu-do-editor
leitura=$(e2e_wait_window "^${E2E_TITULO//./\\.} - Inclusão de Leituras Bíblicas na Ordem de Culto\$")
e2e_key Down
sleep 0.4
e2e_shot 8-leitura-escolhida "$leitura" >/dev/null
e2e_key Return                  # Insere
e2e_wait_gone "$leitura"
sleep 0.3
e2e_shot 9-leitura-no-editor "$editor" >/dev/null
e2e_abre_menu acao '»'           # the toolbar's hidden buttons
e2e_menu_item Retornar
e2e_wait_gone "$editor"
sleep 0.3
e2e_no_menu 'Culto 30/04/2027' Salva
sleep 0.6
e2e_shot 10-evento-salvo >/dev/null
html=$(unrtf --html "$arquivo" 2>/dev/null)
grep -q 'O Senhor' <<<"$html" || e2e_fail "a leitura não está na ordem de culto gravada: $html"
grep -q 'Amparo e fortaleza' <<<"$html" || e2e_fail "o hino saiu da ordem de culto: $html"
e2e_log "ok: a leitura foi incluída pelo editor e gravada com o evento, junto com o hino"

# The event changed again, a song put at the top of its order of service: it
# joins the event's songs after the hymn, and the save offers the sequencer,
# where it is moved up to where the order of service has it.
e2e_sql "INSERT INTO Musicas (Nome, Tipo, Importada, TonalModal, MaiorMenor) VALUES ('Sou Feliz', 'C', 'N', 'T', 'M')" >/dev/null
altera_evento
e2e_key ctrl+Home Return Up
e2e_menu_de texto 'Ordem de culto' 'Adiciona Cântico...'
dialogo=$(e2e_wait_window "^${E2E_TITULO//./\\.} - Inclusão de Hinos/Cânticos na Ordem de Culto\$")
sleep 0.5
e2e_botao 'Todas as músicas cadastradas'
sleep 0.4
e2e_shot 11-cantico-escolhido "$dialogo" >/dev/null
e2e_abre_menu botao Insere
e2e_menu_item Nome
e2e_answer 12-cantico-nas-musicas-do-evento
e2e_wait_gone "$dialogo"
sleep 0.3
e2e_expect "o cântico entra nas músicas do evento, depois do hino" \
  "$(e2e_sql "SELECT m.Nome FROM Agenda a INNER JOIN Musicas m ON m.Codigo = a.CodMusica WHERE a.CodEvento = $evento ORDER BY a.NumOrdem" | tr '\n' ,)" \
  "Castelo Forte,Sou Feliz,"
e2e_no_menu 'Culto 30/04/2027' Salva
e2e_answer 13-aviso-de-sequenciamento
sequenciador=$(e2e_wait_window 'Seqüenciador de Músicas$')
sleep 0.3
e2e_key Down
e2e_shot 14-sequenciador "$sequenciador" >/dev/null
e2e_key Tab space                 # the up arrow
sleep 0.3
e2e_shot 15-cantico-acima "$sequenciador" >/dev/null
e2e_key Return                    # OK
e2e_wait_gone "$sequenciador"
sleep 0.5
e2e_shot 16-musicas-do-evento-em-ordem >/dev/null
e2e_expect "o sequenciador grava a ordem da ordem de culto" \
  "$(e2e_sql "SELECT a.NumOrdem || ' ' || m.Nome FROM Agenda a INNER JOIN Musicas m ON m.Codigo = a.CodMusica WHERE a.CodEvento = $evento ORDER BY a.NumOrdem" | tr '\n' ,)" \
  "1 Sou Feliz,2 Castelo Forte,"
html=$(unrtf --html "$arquivo" 2>/dev/null)
grep -q 'ntico: Sou Feliz' <<<"$html" || e2e_fail "o cântico não está na ordem de culto gravada: $html"
e2e_log "ok: o cântico foi gravado na ordem de culto e posto em primeiro nas músicas do evento"
e2e_quit "$main"
e2e_log "cenário concluído"
