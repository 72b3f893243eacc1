#!/usr/bin/env bash
# A new user opens the affiliates network: its root lists the church's
# affiliated organisations on the home page; the root's menu offers
# "Inclui Afiliado(s)", which opens the affiliates dialog, where a
# congregation is chosen and affiliated, and the root's list counts it at
# once; its menu then names both sides of the affiliation; its member is
# removed from it, the status bar telling so while the user confirms.
# Everything is reached by caption.
source "$(dirname "$0")/drive.sh"
e2e_begin rede
e2e_copy_folder "$E2E_BASE"
CONGREGACAO='Congregação Vila Nova'
e2e_sql "INSERT INTO Participantes (Codigo, Nome, NomeEmail, TipoPessoa, CodVinculo, Ativo, Tel, DataNasc)
         VALUES (900, '$CONGREGACAO', 'Vila Nova', 'J', 'G', 'S', 'NI', '2001-05-20 00:00:00')"
MEMBRO='Ana Ribeiro'
e2e_sql "INSERT INTO Participantes (Codigo, Nome, NomeEmail, TipoPessoa, Sexo, CodVinculo, Ativo, Tel)
         VALUES (901, '$MEMBRO', 'Ana', 'F', 'F', 'M', 'S', 'NI')"
e2e_sql "INSERT INTO EntidadesXFuncoes (CodPessoaJur, CodParticipante) VALUES (900, 901)"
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
# The root lists its affiliate on the home page at once, with the age from its foundation.
sleep 0.5
e2e_shot 4-lista-da-rede >/dev/null
rm -f "$E2E_MENUS"
e2e_controle no "$CONGREGACAO" 3
e2e_menu_item "Exclui relacionamento entre \"$E2E_IGREJA\" e \"$CONGREGACAO\"" 5-menu-da-congregacao
w=$(e2e_wait_window '^Confirmação$')
e2e_key alt+n
e2e_wait_gone "$w"
# The congregation's member is removed from it.
e2e_focus "$main"
e2e_no "$CONGREGACAO"
e2e_key Right
sleep 0.5
e2e_no_menu "$MEMBRO" "Exclui pessoa/função \"$MEMBRO\" de \"$CONGREGACAO\"" 6-menu-do-membro
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 7-removendo-membro >/dev/null
e2e_key alt+s
e2e_wait_gone "$w"
e2e_expect "o membro fora da congregação" \
  "$(e2e_sql "SELECT Count(*) FROM EntidadesXFuncoes WHERE CodPessoaJur = 900")" 0
e2e_quit "$main"
e2e_log "cenário concluído"
