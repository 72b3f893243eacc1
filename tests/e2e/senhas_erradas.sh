#!/usr/bin/env bash
# Three wrong passwords: a user who is not the last administrator is blocked
# (the right password no longer opens the program); the last user who can
# administer security is never blocked, only made to wait (the right
# password is refused until then, and he stays unblocked).
source "$(dirname "$0")/drive.sh"
e2e_begin senhas_erradas
e2e_copy_folder "$E2E_BASE_USUARIO"

# tenta NAME USER PASSWORD...: one start of the program, each password tried
# in turn in the login window; prints how it ended.
tenta() {
  local name=$1 user=$2 w size outcome k=0
  shift 2
  e2e_start
  w=$(e2e_wait_window "^$E2E_TITULO\$" 60)
  size=$(e2e_size "$w")
  e2e_type "$user"; e2e_key Tab
  for senha in "$@"; do
    k=$((k + 1))
    e2e_type "$senha"; e2e_key Return
    outcome=$(e2e_after_login "$name-$k" "$size")
    [[ $outcome == login ]] || break
  done
  [[ $outcome == fim ]] || e2e_wait_exit 10
  echo "$outcome" >"$E2E_DIR/desfecho"
}
desfecho() { cat "$E2E_DIR/desfecho"; }

tenta 1-marcia marcia errada1 errada2 errada3
e2e_expect "três senhas erradas fecham o programa" "$(desfecho)" fim
e2e_expect "a usuária ficou bloqueada" "$(e2e_sql "SELECT Bloqueado FROM Usuarios WHERE UserName = 'marcia'")" S
tenta 2-marcia-senha-certa marcia Louvor22
e2e_expect "bloqueada, nem a senha certa abre o programa" "$(desfecho)" fim

tenta 3-master master errada1 errada2 errada3
e2e_expect "três senhas erradas do último administrador fecham o programa" "$(desfecho)" fim
e2e_expect "o último administrador não fica bloqueado" \
  "$(e2e_sql "SELECT Bloqueado FROM Usuarios WHERE UserName = 'master'")" N
tenta 4-master-em-espera master "$E2E_SENHA"
e2e_expect "durante a espera, nem a senha certa abre o programa" "$(desfecho)" fim
e2e_log "cenário concluído"
