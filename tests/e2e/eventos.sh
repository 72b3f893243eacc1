#!/usr/bin/env bash
# The programming of the church as a new user meets it: the event-types tree
# from "Visões", a new event type from the root's menu with the defaults of a
# new type, its name typed, saved from its node's menu without
# starting another; then the agenda with its root and its home list.
source "$(dirname "$0")/drive.sh"
e2e_begin eventos
e2e_copy_folder "$E2E_BASE"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# visao N: the N-th item of "Visões".
visao() {
  e2e_focus "$main"
  e2e_key alt+v
  local keys=() d
  for ((d = 0; d < $1; d++)); do keys+=(Down); done
  e2e_key "${keys[@]}" Return
  sleep 0.5
}
linha() { echo $((95 + 18 * $1)); }

visao 7
e2e_shot 1-tipos-de-evento >/dev/null
e2e_click "$main" 300 "$(linha 0)" 3
sleep 0.4
e2e_shot 2-menu-dos-tipos >/dev/null
e2e_click "$main" 340 $(($(linha 0) + 10))
sleep 0.5
e2e_shot 3-novo-tipo >/dev/null
# The name typed into its box; saved from the new node's menu, no further type.
e2e_click "$main" 805 77
e2e_type 'Congresso'
e2e_click "$main" 300 "$(linha 4)" 3
sleep 0.4
e2e_shot 4-menu-do-tipo >/dev/null
e2e_click "$main" 340 $(($(linha 4) + 54))
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 5-outro-tipo "$w" >/dev/null
e2e_key alt+n
e2e_wait_gone "$w"
sleep 0.4
e2e_shot 6-tipo-gravado >/dev/null
e2e_expect "o tipo gravado com o horário e a duração padrão" \
  "$(e2e_sql "SELECT DuracaoPadrao || '|' || Semanal FROM TiposEvento WHERE Nome = 'Congresso'")" "002:00|N"

# The agenda, with its root.
visao 8
e2e_shot 7-agenda >/dev/null
e2e_quit "$main"
e2e_log "cenário concluído"
