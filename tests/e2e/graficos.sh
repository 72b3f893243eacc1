#!/usr/bin/env bash
# The charts as a new user meets them: "Gráficos > Pessoas > Distribuição por
# > Vínculo..." draws the people by bond as a pie; "Outros(%)" joins the one
# family member's small slice, the legend goes to the right and the chart is
# printed to a PDF; then "Membresia > Crescimento..." draws the growth of the
# last two years from its options dialog.
source "$(dirname "$0")/drive.sh"
e2e_begin graficos
e2e_copy_folder "$E2E_BASE"
ano=$(date +%Y)
sementes="INSERT INTO Participantes (Codigo, Nome, TipoPessoa, CodVinculo, Ativo, Congrega) VALUES "
valores=()
for i in $(seq 1 120); do valores+=("($((1000 + i)), 'Membro $i', 'F', 'M', 'S', 'L')"); done
for i in $(seq 1 30); do valores+=("($((2000 + i)), 'Visitante $i', 'F', 'V', 'S', 'L')"); done
valores+=("(3001, 'Parente Único', 'F', 'L', 'S', 'L')")
movimentos=()
for i in $(seq 1 10); do movimentos+=("($((5000 + i)), $((1000 + i)), 'A', '$((ano - 2))-0$((1 + i % 9))-15 00:00:00', 'N')"); done
for i in $(seq 1 5); do movimentos+=("($((5100 + i)), $((1020 + i)), 'A', '$((ano - 1))-0$i-10 00:00:00', 'N')"); done
for i in $(seq 1 3); do movimentos+=("($((5200 + i)), $((1040 + i)), 'D', '$((ano - 1))-06-2$i 00:00:00', 'N')"); done
e2e_sql "$sementes $(IFS=,; echo "${valores[*]}");
INSERT INTO Movimentacoes (Codigo, CodParticipante, Sentido, Data, Externo) VALUES $(IFS=,; echo "${movimentos[*]}");"
export HOME=$E2E_DIR/home
mkdir -p "$HOME"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# grafico KEYS...: "Gráficos" and the item reached by the letters of its captions.
grafico() {
  e2e_focus "$main"
  e2e_key alt+g
  sleep 0.3
  local k
  for k in "$@"; do e2e_key "$k"; sleep 0.3; done
  local w
  w=$(e2e_wait_window "^$E2E_TITULO\$")
  xdotool windowsize "$w" 1200 760
  sleep 0.8
  echo "$w"
}

# imprime WINDOW PDF: "Imprime" to a PDF file, read back as text.
imprime() {
  e2e_focus "$1"
  e2e_key alt+p
  local dialogo
  dialogo=$(e2e_wait_window '^Imprimir$')
  e2e_shot "$3" "$dialogo" >/dev/null
  e2e_campo 'Arquivo de saída:' "$2"
  e2e_key Return
  e2e_wait_gone "$dialogo"
  local i
  for i in $(seq 50); do [[ -s $2 ]] && break; sleep 0.1; done
  pdftotext -layout "$2" - 2>/dev/null
}

janela=$(grafico p d v)
e2e_shot 1-janela-vinculo "$janela" >/dev/null
e2e_key alt+v
sleep 1
e2e_shot 2-torta-por-vinculo "$janela" >/dev/null
e2e_key alt+o
sleep 0.8
e2e_shot 3-outros "$janela" >/dev/null
e2e_key alt+l
sleep 0.5
e2e_key d
sleep 0.8
e2e_shot 4-legenda-a-direita "$janela" >/dev/null
texto=$(imprime "$janela" "$E2E_DIR/vinculos.pdf" 5-imprimir)
grep -q 'Pessoas - Distribuição por Vínculo' <<<"$texto" && grep -q 'Outros' <<<"$texto" && grep -q 'Membro' <<<"$texto" \
  || e2e_fail "o PDF do gráfico não tem o título, a fatia Outros e os vínculos: $texto"
grep -q 'Familiar' <<<"$texto" && e2e_fail "a fatia do familiar não foi juntada em Outros: $texto"
e2e_log "ok: o gráfico impresso tem o título, os vínculos e a fatia Outros"
pdftoppm -png -r 50 -f 1 -l 1 "$E2E_DIR/vinculos.pdf" "$E2E_SHOTS/e2e-graficos-6-pdf-vinculos" 2>/dev/null
e2e_focus "$janela"
e2e_key alt+s
e2e_wait_gone "$janela"

# The growth of the last two years, yearly, every series.
janela=$(grafico p m c)
e2e_controle campo 'Ano inicial'
for ((i = 2000; i < ano - 2; i++)); do xdotool key Up; done
sleep 0.5
e2e_shot 7-periodo "$janela" >/dev/null
e2e_key alt+v
opcoes=$(e2e_wait_window '^Crescimento de Membresia$')
e2e_shot 8-opcoes-do-crescimento "$opcoes" >/dev/null
e2e_key Return
e2e_wait_gone "$opcoes"
sleep 1
e2e_shot 9-crescimento "$janela" >/dev/null
texto=$(imprime "$janela" "$E2E_DIR/crescimento.pdf" 10-imprimir)
# Today's members, less the 15 admissions of the period, plus its 3 dismissals.
inicial=$(( $(e2e_sql "SELECT Count(*) FROM Participantes WHERE CodVinculo = 'M'") - 15 + 3 ))
grep -q "Pessoas - Crescimento da Membresia (Valor inicial = $inicial membros)" <<<"$texto" \
  || e2e_fail "o título do crescimento não dá o valor inicial $inicial: $texto"
e2e_log "ok: o crescimento começa em $inicial membros"
e2e_focus "$janela"
e2e_key alt+s
e2e_wait_gone "$janela"
e2e_quit "$main"
