#!/usr/bin/env bash
# Putting people into teams as a new user does: a member and a congregant
# added to a ministry from its menu by the beginning of their names, the
# member with her qualification; a class group with prerequisites that
# admits the member and refuses the congregant, whose reasons are shown
# before anything is written; the member moved to another ministry with her
# exit and entry written into her history, which her page shows.
source "$(dirname "$0")/drive.sh"
e2e_begin membros
e2e_copy_folder "$E2E_BASE"
for equipe in "'Diaconia', 'N'" "'Recepção', 'N'"; do
  e2e_sql "INSERT INTO Equipes (Nome, TipoEquipe, CodEquipePai, Ativa, Externa, Virtual) VALUES ($equipe, 1, 'S', 'N', 'N')"
done
e2e_sql "INSERT INTO Equipes (Nome, TipoEquipe, CodEquipePai, Ativa, Externa, Virtual, PreRequisitosSerMembro, PreRequisitosSexo)
         VALUES ('Turma de Membros', 'U', 1, 'S', 'N', 'N', 'S', 'MF')"
e2e_sql "INSERT INTO Funcoes (Nome, TipoFuncao) VALUES ('Diácono', 13)"
codigo=$(e2e_sql "SELECT Max(Codigo) FROM Participantes")
for pessoa in 'Érica Lima|F|M' 'Élcio Souza|M|C'; do
  codigo=$((codigo + 1))
  IFS='|' read -r nome sexo vinculo <<<"$pessoa"
  e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc)
           VALUES ($codigo, '$nome', 'F', '$sexo', '$vinculo', 'S', '1985-04-10 00:00:00')" >/dev/null
done
e2e_sql "INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao)
         SELECT P.Codigo, F.Codigo FROM Participantes P, Funcoes F WHERE P.Nome = 'Érica Lima' AND F.Nome = 'Diácono'"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# The items of the team menu.
declare -A item=([adiciona]='Adiciona Participantes/Qualificações...'
                 [transfere]='Transfere/Remove Participantes...')
# menu_no TEAM ITEM [SHOT]: the menu of the team's row, and one of its items.
menu_no() {
  e2e_no_menu "$1" "${item[$2]}" "${3:-}"
}
# escolhe BEGINNING [QUALIFICATION [SHOT]]: the name typed, the first match
# taken and added ("+", or Enter on that qualification of hers).
escolhe() {
  e2e_campo 'Nome:' "$1"
  sleep 0.4
  e2e_key Down Return
  [[ -n ${3:-} ]] && e2e_shot "$3" "$w" >/dev/null
  if [[ -n ${2:-} ]]; then
    e2e_linha "$2"
    e2e_key Return
  else
    e2e_botao +
  fi
}
membros_de() {
  e2e_sql "SELECT group_concat(Nome, ', ') FROM (SELECT P.Nome || Coalesce(' / ' || F.Nome, '') AS Nome
           FROM EquipesXParticipantes X INNER JOIN Participantes P ON P.Codigo = X.CodParticipante
           INNER JOIN Equipes E ON E.Codigo = X.CodEquipe LEFT JOIN Funcoes F ON F.Codigo = X.CodFuncao
           WHERE E.Nome = '$1' ORDER BY P.Nome)"
}

# The church opened: "Diaconia", "Recepção", "Turma de Membros".
e2e_no "$E2E_IGREJA"
e2e_key Right
sleep 0.4
menu_no Diaconia adiciona 1-menu-da-equipe
w=$(e2e_wait_window '^Inclusão de Participantes/Qualificações em Equipes$')
# Only people with a qualification are found while "Inclui qualificação" is
# ticked; "Mostrar apenas" unticked, of every kind.
e2e_key alt+i
e2e_key alt+m
escolhe 'Éri' Diácono 2-com-qualificacao
e2e_key alt+i
escolhe 'élc'
e2e_shot 3-dois-escolhidos "$w" >/dev/null
e2e_key alt+o
e2e_wait_gone "$w"
sleep 0.4
e2e_shot 4-diaconia-com-membros >/dev/null
e2e_expect "os dois na diaconia, ela com a função" "$(membros_de Diaconia)" "Élcio Souza, Érica Lima / Diácono"

menu_no 'Turma de Membros' adiciona
w=$(e2e_wait_window '^Inclusão de Participantes/Qualificações em Equipes$')
e2e_shot 5-lista-vazia-de-novo "$w" >/dev/null
escolhe 'Éri'
escolhe 'Élc'
e2e_key alt+o
c=$(e2e_wait_window '^Confirmação$')
e2e_shot 6-motivos-da-recusa "$c" >/dev/null
e2e_key alt+n
e2e_wait_gone "$c"
e2e_wait_gone "$w"
sleep 0.4
e2e_shot 7-turma-com-a-aluna >/dev/null
e2e_expect "só a membro na turma" "$(membros_de 'Turma de Membros')" "Érica Lima"

# Érica moved, with her function, from the Diaconia to the Recepção, her exit
# and her entry written into her history: the origin comes from the menu,
# the destination is typed, the history groups propose the ministry's types.
menu_no Diaconia transfere 8-menu-transfere
t=$(e2e_wait_window ' - Transferência de Participantes entre Equipes$')
e2e_type 'Rec'
e2e_key alt+q alt+s alt+e
sleep 0.3
e2e_shot 9-origem-destino "$t" >/dev/null
e2e_aba Transferência
e2e_botao 'Marca Todos'
e2e_shot 10-selecionada "$t" >/dev/null
e2e_botao Mover
c=$(e2e_wait_window '^Confirmação$')
e2e_shot 11-confirma-transferencia "$c" >/dev/null
e2e_key alt+s
e2e_wait_gone "$c"
e2e_answer 12-aviso-atualiza
e2e_shot 13-destino-com-ela "$t" >/dev/null
e2e_aba Resumo
e2e_shot 14-resumo "$t" >/dev/null
e2e_key Escape
e2e_wait_gone "$t"
e2e_expect "ela na recepção com a função" "$(membros_de 'Recepção')" "Érica Lima / Diácono"
e2e_expect "a saída e a entrada no histórico dela" \
  "$(e2e_sql "SELECT group_concat(T.Nome || ': ' || H.Complemento || ' / ' || H.Complemento2, '; ')
              FROM Historico H INNER JOIN TiposHistorico T ON T.Codigo = H.CodTipoHistorico
              INNER JOIN Participantes P ON P.Codigo = H.CodParticipante WHERE P.Nome = 'Érica Lima'")" \
  "Fim de atividade em ministério: Diaconia / Diácono; Posse como ministro: Recepção / Diácono"
# As the notice says, "Atualiza" (F5) on the Recepção shows her under it.
e2e_no Recepção
e2e_key F5
sleep 0.4
e2e_key Right
sleep 0.4
e2e_key Right
sleep 0.6
e2e_shot 15-pagina-dela >/dev/null
e2e_aba Histórico
sleep 0.5
e2e_shot 16-historico-dela >/dev/null
e2e_quit "$main"
e2e_log "cenário concluído"
