#!/usr/bin/env bash
# A user backs the database up from the main window, changes a person on her
# page, and restores the database from that backup: "Restauração > Banco de Dados"
# closes the main window and opens the restore program, which puts the copy
# back (keeping the changed file as "QuorvelleBad.mdb"); the program started
# again shows the person as before the change.
source "$(dirname "$0")/drive.sh"
e2e_begin restauracao
e2e_copy_folder "$E2E_BASE"
codigo=$(( $(e2e_sql "SELECT Max(Codigo) FROM Participantes") + 1 ))
e2e_sql "INSERT INTO Participantes (Codigo, Nome, NomeEmail, Tel, TipoPessoa, Sexo, CodVinculo, Ativo)
         VALUES ($codigo, 'Rute Campos', 'Rute', '(21) 2222-3333', 'F', 'F', 'M', 'S')" >/dev/null
pessoa() { e2e_sql "SELECT Nome FROM Participantes WHERE Codigo = $codigo"; }
RESTAURACAO='^Quorvelle - Restauração dos Dados$'

e2e_start
main=$(e2e_login master "$E2E_SENHA")

# Utilitários > BackUp > Banco de Dados
e2e_menu_bar "$main" alt+u BackUp
e2e_menu_item 'Banco de Dados'
e2e_answer 1-backup-concluido
e2e_answer 2-log-do-backup
copia=$(ls "$E2E_FOLDER"/BackUp/2*-*/QuorvelleBkp.mdb 2>/dev/null | head -n 1)
[[ -s $copia ]] || e2e_fail "o backup do banco de dados não foi gravado"
e2e_log "ok: backup gravado em $copia"

# The person changed after the backup, on her page: Visões > Cadastro, her
# node's menu "Altera", a new name, "Salva".
e2e_focus "$main"
e2e_people "$main" Rute
e2e_no_menu 'Rute Campos*' Altera
sleep 0.5
e2e_campo Nome 'Rute Campos Mudada'
e2e_shot 3-pessoa-alterada "$main" >/dev/null
e2e_no_menu 'Rute Campos*' Salva
sleep 0.5
e2e_expect "a pessoa foi alterada depois do backup" "$(pessoa)" 'Rute Campos Mudada'

# Utilitários > Restauração > Banco de Dados: the main window closes and the
# restore program opens.
e2e_menu_bar "$main" alt+u 'Restauração'
e2e_menu_item 'Banco de Dados' 4-menu-restauracao
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 5-fechar-e-restaurar "$w" >/dev/null
e2e_key alt+s
e2e_wait_gone "$w"
e2e_no_backup_now
e2e_wait_exit 20
e2e_expect "o QUORVELLE se fecha para a restauração" "$E2E_RC" 0
e2e_adopt Restorix
janela=$(e2e_wait_window "$RESTAURACAO")
e2e_shot 5b-restorix "$janela" >/dev/null

# Restauração > Banco de Dados, the backup copy chosen.
e2e_key alt+r
e2e_key Return
dialogo=$(e2e_wait_window '^Procurando arquivo QuorvelleBkp.mdb$')
e2e_shot 6-escolha-da-copia "$dialogo" >/dev/null
e2e_key ctrl+a
e2e_type "$copia"
e2e_key Return
e2e_wait_gone "$dialogo"
aviso=$(e2e_wait_window "$RESTAURACAO" 20 "$janela")
e2e_shot 7-log-gravado "$aviso" >/dev/null
e2e_key Return
e2e_wait_gone "$aviso"
e2e_shot 8-log-da-restauracao "$janela" >/dev/null
grep -q 'Restauração concluída com sucesso!' "$E2E_FOLDER/Restore.log" || e2e_fail "a restauração não foi concluída"
e2e_log "ok: Restore.log diz que a restauração foi concluída"
e2e_expect "o banco anterior foi guardado como QuorvelleBad.mdb" \
  "$(sqlite3 -batch -cmd ".load $E2E_FOLDER/libquorvelle_sqlite" "$E2E_FOLDER/QuorvelleBad.mdb" \
       "SELECT Nome FROM Participantes WHERE Codigo = $codigo")" 'Rute Campos Mudada'

# Restauração > Sair
e2e_focus "$janela"
e2e_key alt+r
e2e_key Up Return
e2e_wait_exit 20
e2e_expect "o programa de restauração termina pelo menu Sair" "$E2E_RC" adotado

# The program again: the person as before the change.
e2e_expect "a pessoa voltou ao que era no backup" "$(pessoa)" 'Rute Campos'
e2e_start
main=$(e2e_login master "$E2E_SENHA")
e2e_people "$main" Rute
e2e_shot 9-pessoa-restaurada "$main" >/dev/null
e2e_quit "$main"
e2e_log "cenário concluído"
