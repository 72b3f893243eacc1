#!/usr/bin/env bash
# The full backup from the tool-bar button: the database, both settings files
# and the documents archive land in the dated backup folder; the archive
# passes a stock unzip test, the copy SQLite's integrity check, and the log
# file is beside the program.
source "$(dirname "$0")/drive.sh"
e2e_begin backup
e2e_copy_folder "$E2E_BASE"
mkdir -p "$E2E_FOLDER/Arquivos/Harmonias" "$E2E_FOLDER/Arquivos/Letras/Hinos"
printf 'C G Am F\n' >"$E2E_FOLDER/Arquivos/Harmonias/Hino 1.txt"
printf 'Santo, santo, santo\n' >"$E2E_FOLDER/Arquivos/Letras/Hinos/Santo.txt"
e2e_start
main=$(e2e_login master "$E2E_SENHA")

# The menu offers it (Utilitários > BackUp > Banco de Dados e Arquivos); the
# tool-bar button "BackUp" runs it.
e2e_menu_bar "$main" alt+u BackUp menu-utilitarios
e2e_shot menu-backup >/dev/null
e2e_key Escape Escape
e2e_shot barra-de-ferramentas "$main" 0 0 640 60 >/dev/null
e2e_botao BackUp
e2e_answer 1-banco-concluido
e2e_answer 2-agora-os-arquivos
dialog=$(e2e_wait_window '^Salvar o backup dos arquivos em$')
e2e_shot 3-salvar "$dialog" >/dev/null
e2e_key Return
e2e_wait_gone "$dialog"
e2e_answer 4-arquivos-concluido
e2e_answer 5-log-gravado
e2e_shot 6-pagina-backup "$main" >/dev/null

pasta=$(ls -d "$E2E_FOLDER"/BackUp/2*-* 2>/dev/null | head -n 1)
[[ -d $pasta ]] || e2e_fail "a pasta datada do backup não foi criada"
for f in QuorvelleBkp.mdb Quorvelle.ini QuorvelleRemoto.ini Arquivos.zip; do
  [[ -s $pasta/$f ]] || e2e_fail "falta $f na pasta do backup"
done
e2e_expect "o arquivo compactado passa no teste do unzip" "$(unzip -tq "$pasta/Arquivos.zip" >/dev/null 2>&1; echo $?)" 0
entradas=$(unzip -Z1 "$pasta/Arquivos.zip")
grep -qx 'Harmonias/Hino 1.txt' <<<"$entradas" && grep -qx 'Letras/Hinos/Santo.txt' <<<"$entradas" \
  && grep -qx 'SQL/Temas.txt' <<<"$entradas" || e2e_fail "faltam arquivos no arquivo compactado"
grep -qE '^/|(^|/)\.\.(/|$)' <<<"$entradas" && e2e_fail "uma entrada sai da pasta Arquivos"
e2e_log "ok: o arquivo compactado guarda os documentos com caminhos sob a pasta Arquivos"
e2e_expect "a cópia do banco de dados está íntegra" \
  "$(sqlite3 -batch -cmd ".load $E2E_FOLDER/libquorvelle_sqlite" "$pasta/QuorvelleBkp.mdb" 'PRAGMA integrity_check')" ok
grep -q 'Fim do processo de backup dos arquivos.' "$E2E_FOLDER/BackUpQuorvelle.log" \
  || e2e_fail "o log do backup não foi gravado"
e2e_log "ok: log gravado em BackUpQuorvelle.log"
e2e_quit "$main"
e2e_log "cenário concluído"
