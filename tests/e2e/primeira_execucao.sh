#!/usr/bin/env bash
# The first start of a new program folder: the church's name and the master's
# name, both accented, the master's password twice, then the login and the
# main window. Leaves the program folder as the base of the other scenarios.
source "$(dirname "$0")/drive.sh"
e2e_begin primeira_execucao
e2e_copy_folder
e2e_start

# The upgrade of the new database runs first; then the questions.
w=$(e2e_wait_window '^QUORVELLE 3.0$' 120)
e2e_shot 1-nome-da-igreja "$w" >/dev/null
e2e_type "$E2E_IGREJA"; e2e_key Return
w=$(e2e_wait_window '^QUORVELLE 3.0$' "$E2E_TIMEOUT" "$w")
e2e_shot 2-nome-do-mestre "$w" >/dev/null
e2e_type "$E2E_MESTRE"; e2e_key Return
w=$(e2e_wait_window '^QUORVELLE 3.0$' "$E2E_TIMEOUT" "$w")
e2e_type "$E2E_SENHA"; e2e_key Return
w=$(e2e_wait_window '^QUORVELLE 3.0$' "$E2E_TIMEOUT" "$w")
e2e_type "$E2E_SENHA"; e2e_key Return
# The note on the help pages, then the login.
w=$(e2e_wait_window "^$E2E_TITULO\$")
e2e_shot 3-aviso-da-ajuda "$w" >/dev/null
e2e_key Return
e2e_wait_gone "$w"

main=$(e2e_login master "$E2E_SENHA")
e2e_expect "título da janela principal" "$(e2e_title "$main")" "$E2E_TITULO - Usuário: $E2E_MESTRE"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT || e2e_fail "a janela principal não abriu maximizada"
e2e_log "ok: a janela principal abre maximizada"
sleep 0.5
e2e_shot 4-janela-principal >/dev/null

e2e_expect "equipe raiz com o nome da igreja" "$(e2e_sql "SELECT Nome FROM Equipes WHERE CodEquipePai = 0")" "$E2E_IGREJA"
e2e_expect "pessoa do usuário mestre" \
  "$(e2e_sql "SELECT P.Nome FROM Usuarios U JOIN Participantes P ON P.Codigo = U.CodParticipante WHERE U.UserName = 'master'")" \
  "$E2E_MESTRE"
grep -qx "NomeIgreja=$E2E_IGREJA" "$E2E_FOLDER/QuorvelleRemoto.ini" || e2e_fail "o nome da igreja não está nas configurações gerais"
e2e_log "ok: nome da igreja nas configurações gerais"
[[ $(e2e_sql "SELECT Senha FROM Usuarios WHERE UserName = 'master'") != "$E2E_SENHA" ]] || e2e_fail "senha guardada em claro"

e2e_quit "$main"
rm -rf "$E2E_BASE"
mkdir -p "$(dirname "$E2E_BASE")"
cp -a "$E2E_FOLDER" "$E2E_BASE" || e2e_fail "cópia da pasta base"
e2e_log "cenário concluído"
