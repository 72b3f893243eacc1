#!/usr/bin/env bash
# A new user opens the affiliates network: its root lists the church's
# affiliated organisations on the home page; the root's menu offers
# "Inclui Afiliado(s)", which opens the affiliates dialog, where a
# congregation is chosen and affiliated; its menu then names both sides of the
# affiliation. Everything is reached by caption.
source "$(dirname "$0")/drive.sh"
e2e_begin rede
e2e_copy_folder "$E2E_BASE"
CONGREGACAO='Congregação Vila Nova'
e2e_sql "INSERT INTO Participantes (Codigo, Nome, NomeEmail, TipoPessoa, CodVinculo, Ativo, Tel, DataNasc)
         VALUES (900, '$CONGREGACAO', 'Vila Nova', 'J', 'G', 'S', 'NI', '2001-05-20 00:00:00')"
e2e_start
main=$(e2e_login master "$E2E_SENHA")

e2e_visao "$main" 'Rede de Afiliados'
e2e_no "$E2E_IGREJA"
sleep 0.5
e2e_shot 1-rede-vazia >/dev/null
e2e_no_menu "$E2E_IGREJA" 'Inclui Afiliado(s)' 2-menu-da-raiz
w=$(e2e_wait_window ' - Cadastro de Afiliados$')
e2e_shot 3-afiliados "$w" >/dev/null
e2e_botao 'Seleciona todos'
e2e_botao Insere
e2e_wait_gone "$w"
e2e_focus "$main"
e2e_expect "a congregação afiliada à igreja" \
  "$(e2e_sql "SELECT Count(*) FROM Relacionamentos WHERE CodOrigem = -9999 AND CodDestino = 900 AND CodTipoRelacionamento = 12")" 1
# The root lists its affiliate on the home page, with the age from its foundation.
e2e_no "$E2E_IGREJA"
e2e_key Right
sleep 0.5
e2e_no "$CONGREGACAO"
e2e_no "$E2E_IGREJA"
sleep 0.5
e2e_shot 4-lista-da-rede >/dev/null
rm -f "$E2E_MENUS"
e2e_controle no "$CONGREGACAO" 3
e2e_menu_item "Exclui relacionamento entre \"$E2E_IGREJA\" e \"$CONGREGACAO\"" 5-menu-da-congregacao
w=$(e2e_wait_window '^Confirmação$')
e2e_key alt+n
e2e_wait_gone "$w"
e2e_quit "$main"
e2e_log "cenário concluído"
