#!/usr/bin/env bash
# The two settings editors started from the main window: the church's name
# and its word for cells changed in "Configuração Geral..." reach the main
# window at once and after a restart; a folder that does not exist typed in
# "Configuração Local" is refused and nothing is written.
source "$(dirname "$0")/drive.sh"
e2e_begin configuracoes
e2e_copy_folder "$E2E_BASE"
mkdir -p "$E2E_FOLDER/BackUp"
e2e_start
main=$(e2e_login master "$E2E_SENHA")

# Ferramentas > Configuração Geral...
e2e_key alt+f
e2e_shot 1-menu-ferramentas >/dev/null
e2e_key g
geral=$(e2e_wait_window '^QUORVELLE 3.0 - Configurações Gerais$')
e2e_shot 2-configuracao-geral "$geral" >/dev/null
e2e_key ctrl+a
e2e_type 'Igreja Batista Nova Aliança'
# The cells page ("Pe&quenos Grupos") and its three words.
e2e_key alt+q
e2e_key alt+n ctrl+a
e2e_type 'Célula'
e2e_key alt+l ctrl+a
e2e_type 'Células'
e2e_key alt+a ctrl+a
e2e_type 'Discípulo'
e2e_shot 3-pagina-das-celulas "$geral" >/dev/null
e2e_key Return
# A backup folder that is not there now is asked about; this one is.
e2e_wait_gone "$geral"
remoto="$E2E_FOLDER/QuorvelleRemoto.ini"
grep -qx 'NomeIgreja=Igreja Batista Nova Aliança' "$remoto" || e2e_fail "o nome da igreja não foi gravado"
grep -qx 'NomePlural=Células' "$remoto" && grep -qx 'NomeSingular=Célula' "$remoto" \
  && grep -qx 'NomeComponente=Discípulo' "$remoto" || e2e_fail "as palavras das células não foram gravadas"
e2e_log "ok: a configuração geral gravou o nome da igreja e as palavras das células"
e2e_expect "o tipo de equipe das células já tem a palavra nova, sem reiniciar" \
  "$(e2e_sql "SELECT Nome FROM TiposEquipe WHERE Codigo = 'C'")" 'Célula'
e2e_focus "$main"
e2e_shot 4-principal-depois-da-configuracao "$main" >/dev/null

# Ferramentas > Configuração Local: a folder that does not exist.
e2e_key alt+f
e2e_key c
local_=$(e2e_wait_window '^QUORVELLE 3.0 - Configurações Locais$')
e2e_shot 5-configuracao-local "$local_" >/dev/null
antes=$(md5sum <"$E2E_FOLDER/Quorvelle.ini")
e2e_key alt+p
e2e_key ctrl+a
e2e_type '/pasta/que/nao/existe'
e2e_shot 6-pasta-errada "$local_" >/dev/null
e2e_key Return
aviso=$(e2e_wait_window '^Configurações Locais$')
e2e_shot 7-aviso-da-pasta "$aviso" >/dev/null
e2e_key Return
e2e_wait_gone "$aviso"
e2e_expect "nada foi gravado com a pasta errada" "$(md5sum <"$E2E_FOLDER/Quorvelle.ini")" "$antes"
e2e_focus "$local_"
e2e_key Escape
e2e_wait_gone "$local_"
e2e_quit "$main"

# After a restart the main window uses the new words.
e2e_start
main=$(e2e_login master "$E2E_SENHA")
e2e_shot 8-principal-reaberta "$main" >/dev/null
e2e_expect "depois de reiniciar, o tipo de equipe das células continua com a palavra nova" \
  "$(e2e_sql "SELECT Nome FROM TiposEquipe WHERE Codigo = 'C'")" 'Célula'
e2e_key alt+r
e2e_shot 9-menu-relatorios >/dev/null
e2e_key Escape
e2e_quit "$main"
e2e_log "cenário concluído"
