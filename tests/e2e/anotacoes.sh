#!/usr/bin/env bash
# A new user presses "Novo" on "Pessoas" and types the name at once (the name
# box has the focus), writes a pastoral note on the new person's "Anotações"
# tab while registering her, saves, and after a restart reads the note again.
# Every tab, box, row and menu item is reached by its caption.
source "$(dirname "$0")/drive.sh"
e2e_begin anotacoes
e2e_copy_folder "$E2E_BASE"
e2e_start
main=$(e2e_login master "$E2E_SENHA")

PESSOA='Rute Vieira Brandão'
NOTA='Visita pastoral: pediu oração pela família.'

e2e_raiz_pessoas "$main"
e2e_no_menu Pessoas Novo 1-menu-pessoas
sleep 0.5
# No click: the name box has the focus.
e2e_type "$PESSOA"
e2e_shot 2-nome-digitado >/dev/null
e2e_aba Contato
e2e_campo 'Telefone(s)' 'NI'
e2e_aba Anotações
e2e_texto Anotações
e2e_type "$NOTA"
e2e_shot 3-anotacao >/dev/null
e2e_no_menu 'Nova Pessoa' Salva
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
e2e_raiz_pessoas "$main"
e2e_no "$PESSOA*"
sleep 0.5
e2e_aba Anotações
e2e_shot 5-anotacao-relida >/dev/null
e2e_expect "a anotação relida na página da pessoa" \
  "$(awk -F'\t' '$1 == "texto" && $2 == "Anotações" {n++} END {print n + 0}' "$E2E_CONTROLES")" 1
e2e_quit "$main"
e2e_log "cenário concluído"
