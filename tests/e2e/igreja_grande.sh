#!/usr/bin/env bash
# A church of 50,000 people as its office meets it every day: the login opens
# the main window without reading every person, the root "Pessoas" lists
# everybody and the tree is scrolled to its last person; the program holds
# under 150 MB with the whole church in the tree and the list, and with the
# last person's page open.
source "$(dirname "$0")/drive.sh"
e2e_begin igreja_grande
e2e_copy_folder "$E2E_BASE"
# 50,000 people written straight into the copy's database, as a church that
# has used the system for years has them: names with accents, both sexes,
# every bond, birthdays all through the year.
base=$(e2e_sql "SELECT Max(Codigo) FROM Participantes")
e2e_sql "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000),
         p(k, nome) AS (VALUES (0, 'Ana'), (1, 'Bruno'), (2, 'Conceição'), (3, 'Élida'), (4, 'Fábio'),
                               (5, 'João'), (6, 'Márcia'), (7, 'Zuleica'))
         INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc)
         SELECT $base + i, p.nome || ' da Silva ' || printf('%05d', i), 'F', CASE i % 2 WHEN 0 THEN 'F' ELSE 'M' END,
                substr('MCVFT', i % 5 + 1, 1), 'S',
                printf('%04d-%02d-%02d 00:00:00', 1940 + i % 70, 1 + i % 12, 1 + i % 28)
         FROM n JOIN p ON p.k = i % 8"
e2e_expect "a igreja tem 50.000 pessoas a mais" "$(e2e_sql "SELECT Count(*) - 1 FROM Participantes")" 50000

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
arvore_fechada=$(e2e_shot 1-arvore-fechada "$main" 170 86 198 300)
e2e_click "$main" 300 95
inicio=$(date +%s%N)
e2e_key Right
arvore=$(muda 2-arvore "$main" 170 86 198 300 "$arvore_fechada")
e2e_log "Pessoas aberta e desenhada em $(( ($(date +%s%N) - inicio) / 1000000 )) ms"
e2e_shot 2-pessoas >/dev/null
abaixo_de_150 "as 50.001 pessoas na árvore e na lista" "$(memoria)"

# To the last person of the tree.
inicio=$(date +%s%N)
e2e_key End
muda 3-ultima-pessoa "$main" 170 86 198 300 "$arvore" >/dev/null
e2e_log "fim da árvore em $(( ($(date +%s%N) - inicio) / 1000000 )) ms"
e2e_shot 3-tela >/dev/null
# The last person is now selected and her page open: the page shows her
# family contact alone, and reads nobody else until a list is opened.
abaixo_de_150 "a página da última pessoa aberta" "$(memoria)"
abaixo_de_150 "o pico do programa" "$(pico)"
e2e_quit "$main"
e2e_log "cenário concluído"
