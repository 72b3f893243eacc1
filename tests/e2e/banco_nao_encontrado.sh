#!/usr/bin/env bash
# The database moved: the program says it cannot find it, opens
# "Configuração Local" on its own, waits while the new path is chosen and
# then goes on to the login with the database found there.
source "$(dirname "$0")/drive.sh"
e2e_begin banco_nao_encontrado
e2e_copy_folder "$E2E_BASE"
printf '\n[BD]\nCaminho=%s\n' "$E2E_FOLDER/Antigo/Quorvelle.mdb" >>"$E2E_FOLDER/Quorvelle.ini"
e2e_start
pergunta=$(e2e_wait_window '^Confirmação$' 60)
e2e_shot 1-banco-nao-encontrado "$pergunta" >/dev/null
e2e_key alt+s
e2e_wait_gone "$pergunta"
local_=$(e2e_wait_window '^QUORVELLE 3.0 - Configurações Locais$')
e2e_key alt+b
e2e_key ctrl+a
e2e_type "$E2E_FOLDER/Quorvelle.mdb"
e2e_shot 2-caminho-novo "$local_" >/dev/null
e2e_key Return
e2e_wait_gone "$local_"
grep -qx "Caminho=$E2E_FOLDER/Quorvelle.mdb" "$E2E_FOLDER/Quorvelle.ini" || e2e_fail "o caminho novo não foi gravado"
grep -qx 'JaConfigurou=1' "$E2E_FOLDER/Quorvelle.ini" || e2e_fail "a configuração não ficou marcada como feita"
e2e_log "ok: a configuração local gravou o caminho novo do banco de dados"
main=$(e2e_login master "$E2E_SENHA")
e2e_shot 3-principal "$main" >/dev/null
e2e_quit "$main"
e2e_log "cenário concluído"
