#!/usr/bin/env bash
# A church of 50,000 people as its office meets it every day: the login opens
# the main window without reading every person, the root "Pessoas" lists
# everybody and the tree is scrolled to its last person, whose father's name
# is offered as it is typed; the program holds under 150 MB with the whole
# church in the tree and the list, and with the last person's page open.
source "$(dirname "$0")/drive.sh"
e2e_begin igreja_grande
e2e_copy_folder "$E2E_BASE"
# 50,000 people written straight into the copy's database, as a church that
# has used the system for years has them: names with accents, both sexes,
# every bond, birthdays all through the year. QUORVELLE_E2E_PESSOAS sets
# another number, only to compare the figures the scenario logs with those
# of a small church.
pessoas=${QUORVELLE_E2E_PESSOAS:-50000}
base=$(e2e_sql "SELECT Max(Codigo) FROM Participantes")
e2e_sql "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $pessoas),
         p(k, nome) AS (VALUES (0, 'Ana'), (1, 'Bruno'), (2, 'Conceição'), (3, 'Élida'), (4, 'Fábio'),
                               (5, 'João'), (6, 'Márcia'), (7, 'Zuleica'))
         INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc)
         SELECT $base + i, p.nome || ' da Silva ' || printf('%05d', i), 'F', CASE i % 2 WHEN 0 THEN 'F' ELSE 'M' END,
                substr('MCVFT', i % 5 + 1, 1), 'S',
                printf('%04d-%02d-%02d 00:00:00', 1940 + i % 70, 1 + i % 12, 1 + i % 28)
         FROM n JOIN p ON p.k = i % 8"
e2e_expect "a igreja tem $pessoas pessoas a mais" "$(e2e_sql "SELECT Count(*) - 1 FROM Participantes")" "$pessoas"
# The last person of the list: the Zuleica of the highest number.
ultima=$(e2e_sql "SELECT Max(Codigo) FROM Participantes WHERE Nome LIKE 'Zuleica %'")
# A cell that multiplied under the last person's leadership, and a song with
# its lyrics file, as the office registered them.
e2e_sql "INSERT INTO Equipes (Nome, TipoEquipe, CodEquipePai, Ativa, Externa, Virtual)
         VALUES ('Célula Vida', 'C', 1, 'S', 'N', 'N')"
e2e_sql "INSERT INTO HistoricoMultiplicacaoCelula (CodCelula, DataMultiplicacao, CodLiderNaMultiplicacao,
         NumMembrosNaMultiplicacao, NumMembrosNaNovaCelula)
         SELECT Codigo, '2026-03-01 00:00:00', $ultima, 24, 11 FROM Equipes WHERE Nome = 'Célula Vida'"
letra="$E2E_FOLDER/Arquivos/Letras/Castelo Forte_Letra.rtf"
printf '{\\rtf1\\ansi Castelo forte \\u233?\\par}' >"$letra"
e2e_sql "INSERT INTO Musicas (Nome, Tipo, Importada) VALUES ('Castelo Forte', 'C', 'N')"
e2e_sql "INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo, Importado) VALUES ('$letra', 'L', 'N')"
e2e_sql "INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) SELECT m.Codigo, a.Codigo FROM Musicas m, ArquivosMusicais a"

memoria() { awk '/^VmRSS:/ {printf "%d", $2 / 1024}' "/proc/$E2E_APP/status"; }
pico() { awk '/^VmHWM:/ {printf "%d", $2 / 1024}' "/proc/$E2E_APP/status"; }
# muda NAME WINDOW X Y W H BEFORE: waits until an area of the window shows
# something other than BEFORE.png; its picture.
muda() {
  local i shot
  for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
    shot=$(e2e_shot "$1" "$2" "$3" "$4" "$5" "$6")
    e2e_same "$7" "$shot" || { echo "$shot"; return 0; }
    sleep 0.1
  done
  e2e_fail "a área $1 não mudou"
}
abaixo_de_150() {
  (( $2 < 150 )) || e2e_fail "$1: o programa chegou a $2 MB"
  e2e_log "ok: $1 com $2 MB"
}

e2e_start
main=$(e2e_login master "$E2E_SENHA")
abaixo_de_150 "a janela principal aberta" "$(memoria)"

# Visões > Cadastro, then the root "Pessoas" opened from the keyboard.
e2e_visao "$main" Cadastro
e2e_no Pessoas
# The root chosen and still closed: what the expansion must change (taken
# before the choice, the choice's own highlight passed for the expansion).
arvore_fechada=$(e2e_shot 1-arvore-fechada "$main" 170 86 198 300)
inicio=$(date +%s%N)
e2e_key Right
arvore=$(muda 2-arvore "$main" 170 86 198 300 "$arvore_fechada")
e2e_log "Pessoas aberta e desenhada em $(( ($(date +%s%N) - inicio) / 1000000 )) ms"
e2e_shot 2-pessoas >/dev/null
abaixo_de_150 "as $((pessoas + 1)) pessoas na árvore e na lista" "$(memoria)"

# To the last person of the tree.
inicio=$(date +%s%N)
e2e_key End
muda 3-ultima-pessoa "$main" 170 86 198 300 "$arvore" >/dev/null
e2e_log "fim da árvore em $(( ($(date +%s%N) - inicio) / 1000000 )) ms"
e2e_shot 3-tela >/dev/null
# The last person is now selected and her page open: the page shows her
# family contact alone, and reads nobody else until a list is opened.
abaixo_de_150 "a página da última pessoa aberta" "$(memoria)"

# A change of her origin: the change reads no name as it begins, and the
# father's box offers, as his name is typed, the men whose names begin with
# it (the one Bruno of the 4999x); the popup closed, the change cancelled.
nome_da_ultima=$(e2e_sql "SELECT Nome FROM Participantes WHERE Codigo = $ultima")
inicio=$(date +%s%N)
e2e_no_menu "$nome_da_ultima*" Altera
e2e_log "alteração começada em $(( ($(date +%s%N) - inicio) / 1000000 )) ms"
e2e_aba Origem
inicio=$(date +%s%N)
e2e_campo 'Nome do pai' 'Bruno da Silva 4999'
sleep 0.5
e2e_log "nome do pai digitado e oferecido em $(( ($(date +%s%N) - inicio) / 1000000 )) ms"
e2e_shot 3b-nome-do-pai-oferecido >/dev/null
abaixo_de_150 "o nome do pai oferecido ao digitar" "$(memoria)"
e2e_key Escape
e2e_no_menu "$nome_da_ultima*" Cancela

# The organisation chart: the cell's page and its multiplication history,
# the leader then shown alone.
e2e_visao "$main" Organograma
e2e_no "$E2E_IGREJA"
e2e_key Right
sleep 0.5
e2e_no 'Célula Vida'
sleep 0.8
e2e_aba 'Histórico de multiplicação'
e2e_shot 4-historico-da-celula >/dev/null
abaixo_de_150 "a página da célula e o seu histórico" "$(memoria)"

# The agenda: a new event's page, its responsible box unread; cancelled.
e2e_visao "$main" Agenda
e2e_no_menu 'Eventos no Período' 'Novo Evento'
sleep 0.8
e2e_shot 5-novo-evento >/dev/null
abaixo_de_150 "a página de um novo evento" "$(memoria)"
e2e_no_menu 'Novo Evento' 'Cancela'

# The song's lyrics shared with the last person: "Participantes Usuários" >
# "Adiciona..." offers the whole church; the last name typed and chosen.
# The band "Todas as Músicas" under the tree fills it; the song opened.
e2e_visao "$main" 'Músicas'
e2e_botao 'Todas as Músicas'
sleep 0.5
e2e_no 'Castelo Forte'
e2e_key Right
sleep 0.5
e2e_shot 6-musica >/dev/null
abaixo_de_150 "a página da música" "$(memoria)"
e2e_no Letras
e2e_key Right
sleep 0.4
e2e_no 'Castelo Forte_Letra'
sleep 0.5
e2e_shot 7-pagina-da-letra >/dev/null
abaixo_de_150 "a página da letra" "$(memoria)"
e2e_key Right
sleep 0.4
inicio=$(date +%s%N)
e2e_no_menu 'Participantes Usuários' 'Adiciona...' 8-menu-usuarios
escolha=$(e2e_wait_window "^$E2E_TITULO" 20 "$main")
e2e_log "escolha de pessoa aberta em $(( ($(date +%s%N) - inicio) / 1000000 )) ms"
e2e_shot 9-escolha-da-pessoa "$escolha" >/dev/null
abaixo_de_150 "a escolha entre as $((pessoas + 1)) pessoas aberta" "$(memoria)"
e2e_key End
sleep 0.3
e2e_shot 10-ultima-escolhida "$escolha" >/dev/null
e2e_key Return
e2e_wait_gone "$escolha"
e2e_focus "$main"
e2e_expect "a última pessoa usa a letra" \
  "$(e2e_sql "SELECT CodUsuario FROM ArquivosXUsuarios WHERE TipoUsuario = 'P'")" "$ultima"

e2e_quit "$main"
e2e_log "cenário concluído"
