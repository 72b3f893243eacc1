#!/usr/bin/env bash
# A new user presses "Novo" on "Pessoas" and types the name at once (the name
# box has the focus), writes a pastoral note on the new person's "Anotações"
# tab while registering her, saves, and after a restart reads the note again.
source "$(dirname "$0")/drive.sh"
e2e_begin anotacoes
e2e_copy_folder "$E2E_BASE"
e2e_start
main=$(e2e_login master "$E2E_SENHA")

PESSOA='Rute Vieira Brandão'
NOTA='Visita pastoral: pediu oração pela família.'
linha() { e2e_tree_row "$1"; }
# A box of the page: a click, everything selected, the text typed.
digita_em() {
  e2e_click "$main" "$1" "$2"
  e2e_key ctrl+a
  e2e_type "$3"
}
abre_pessoas() {
  e2e_visao "$main" Cadastro
  e2e_click "$main" 300 "$(linha 0)"
  e2e_key Right
  sleep 0.5
}

abre_pessoas
e2e_tree_menu "$main" 0 Novo 1-menu-pessoas
sleep 0.5
# No click: the name box has the focus.
e2e_type "$PESSOA"
e2e_shot 2-nome-digitado >/dev/null
e2e_click "$main" 589 199            # Contato
digita_em 743 287 'NI'
e2e_click "$main" 709 164            # Anotações
e2e_click "$main" 700 400
e2e_type "$NOTA"
e2e_shot 3-anotacao >/dev/null
e2e_tree_menu "$main" 2 Salva
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 4-outra-pessoa "$w" >/dev/null
e2e_key alt+n
e2e_wait_gone "$w"
e2e_expect "a pessoa gravada com o nome digitado logo após Novo" \
  "$(e2e_sql "SELECT Count(*) FROM Participantes WHERE Nome = '$PESSOA'")" 1
e2e_expect "a anotação gravada com a pessoa, do usuário que a escreveu" \
  "$(e2e_sql "SELECT A.Anotacoes, A.UserName FROM Anotacoes A JOIN Participantes P ON P.Codigo = A.CodParticipante
              WHERE P.Nome = '$PESSOA'")" "$NOTA|master"
e2e_quit "$main"

# After a restart the note is read again on the person's page.
e2e_start
main=$(e2e_login master "$E2E_SENHA")
abre_pessoas
e2e_click "$main" 300 "$(linha 2)"
sleep 0.5
e2e_click "$main" 709 164            # Anotações
sleep 0.3
e2e_shot 5-anotacao-relida >/dev/null
e2e_quit "$main"
e2e_log "cenário concluído"
