#!/usr/bin/env bash
# Tasks and projects as a new user meets them: a new event type whose
# "Lista de Tarefas" tab lists three standard task types; a project from
# "Arquivo > Cadastro de Projetos" with three tasks of its own; then, in the
# agenda, an event of that type whose "Importar" brings the type's three
# tasks into its own task list, and a second "Importar" that adds none.
source "$(dirname "$0")/drive.sh"
e2e_begin tarefas
e2e_copy_folder "$E2E_BASE"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# escolhe WINDOW X Y TEXT: a list box clicked open, an entry picked by its first letters.
escolhe() {
  e2e_click "$1" "$2" "$3"
  sleep 0.3
  e2e_type "$4"
  e2e_key Return
  sleep 0.3
}

# A new event type, saved from its node's menu, no further type.
e2e_visao "$main" "Tipos de Evento"
e2e_click "$main" 300 "$(e2e_tree_row 0)" 3
sleep 0.4
e2e_click "$main" 340 $(($(e2e_tree_row 0) + 10))
sleep 0.5
e2e_click "$main" 805 77
e2e_type 'Conferência'
e2e_click "$main" 300 "$(e2e_tree_row 4)" 3
sleep 0.4
e2e_click "$main" 340 $(($(e2e_tree_row 4) + 54))
w=$(e2e_wait_window '^Confirmação$')
e2e_key alt+n
e2e_wait_gone "$w"
sleep 0.4

# Its standard tasks, on the "Lista de Tarefas" tab below the template.
e2e_click "$main" "${ABA_TAREFAS_TIPO_X:-622}" "${ABA_TAREFAS_TIPO_Y:-344}"
sleep 0.4
e2e_shot 1-lista-de-tarefas-do-tipo >/dev/null
for tipo in 'Contato com' 'Definição da' 'Definir prog'; do
  e2e_click "$main" "${TIPO_NOVO_X:-480}" "${TIPO_NOVO_Y:-380}"
  escolhe "$main" "${TIPO_LISTA_X:-720}" "${TIPO_LISTA_Y:-411}" "$tipo"
  e2e_click "$main" "${TIPO_SALVA_X:-635}" "${TIPO_SALVA_Y:-380}"
done
e2e_shot 2-tarefas-padrao-do-tipo >/dev/null
e2e_expect "o tipo lista as três tarefas padrão" \
  "$(e2e_sql "SELECT Count(*) FROM TiposEventoXTiposTarefa x JOIN TiposEvento t ON t.Codigo = x.CodTipoEvento WHERE t.Nome = 'Conferência'")" 3

# A project with three tasks of its own.
e2e_focus "$main"
e2e_key alt+a
sleep 0.3
e2e_shot 3-menu-arquivo >/dev/null
e2e_key p
projetos=$(e2e_wait_window "^$E2E_TITULO - Cadastro de Projetos\$")
e2e_shot 4-cadastro-de-projetos "$projetos" >/dev/null
e2e_click "$projetos" "${PROJ_NOVO_X:-38}" "${PROJ_NOVO_Y:-25}"
e2e_type 'Reforma do templo'
e2e_key Tab Home
e2e_type '01032027'
e2e_shot 5-projeto-novo "$projetos" >/dev/null
e2e_click "$projetos" "${PROJ_SALVA_X:-193}" "${PROJ_SALVA_Y:-25}"
sleep 0.4
e2e_click "$projetos" "${PROJ_TAREFAS_X:-545}" "${PROJ_TAREFAS_Y:-310}"
tarefas=$(e2e_wait_window "Tarefas do projeto Reforma do templo\$")
for tipo in 'Contato com' 'Definição da' 'Definir prog'; do
  e2e_click "$tarefas" "${TAR_NOVA_X:-44}" "${TAR_NOVA_Y:-31}"
  escolhe "$tarefas" "${TAR_TIPO_X:-525}" "${TAR_TIPO_Y:-97}" "$tipo"
  e2e_click "$tarefas" "${TAR_SALVA_X:-199}" "${TAR_SALVA_Y:-31}"
done
e2e_shot 6-tarefa-do-projeto "$tarefas" >/dev/null
e2e_click "$tarefas" "${TAR_LISTA_X:-90}" "${TAR_LISTA_Y:-64}"
sleep 0.3
e2e_shot 7-tarefas-do-projeto "$tarefas" >/dev/null
e2e_expect "o projeto tem as suas três tarefas" \
  "$(e2e_sql "SELECT Count(*) FROM Tarefas t JOIN Projetos p ON p.Codigo = t.CodEntidadePai WHERE t.TipoEntidadePai = 'P' AND p.Nome = 'Reforma do templo' AND t.Status = 'N' AND t.Prioridade = '5'")" 3
e2e_key Escape
e2e_wait_gone "$tarefas"
e2e_focus "$projetos"
e2e_key Escape
e2e_wait_gone "$projetos"

# An event of the type in the agenda, saved.
e2e_visao "$main" Agenda
raiz=276
e2e_click "$main" 300 $raiz 3
sleep 0.4
e2e_click "$main" 365 $((raiz + 10))
sleep 0.5
e2e_click "$main" 782 112
sleep 0.4
e2e_type 'Conf'
e2e_key Return
sleep 0.3
e2e_click "$main" 782 168
e2e_key Tab Tab Tab Tab
e2e_type '300420271900'
e2e_key Tab
for pergunta in 1 2; do
  w=$(e2e_wait_window '^Confirmação$' 5) || break
  e2e_key alt+s
  e2e_wait_gone "$w"
done
sleep 0.3
e2e_click "$main" 290 $((raiz + 18)) 3
sleep 0.4
e2e_click "$main" 334 $((raiz + 18 + 54))
sleep 0.6
e2e_shot 8-evento-salvo >/dev/null

# Its task list: the type's tasks imported, twice.
e2e_click "$main" "${ABA_TAREFAS_X:-850}" 80
sleep 0.4
e2e_shot 9-lista-de-tarefas-vazia >/dev/null
e2e_click "$main" "${IMPORTAR_X:-770}" "${IMPORTAR_Y:-108}"
sleep 0.5
e2e_click "$main" "${IMPORTAR_X:-770}" "${IMPORTAR_Y:-108}"
sleep 0.5
e2e_shot 10-tarefas-importadas >/dev/null
e2e_expect "o evento tem as três tarefas do seu tipo, uma vez só" \
  "$(e2e_sql "SELECT Count(*) || '|' || Count(DISTINCT t.TipoTarefa) FROM Tarefas t JOIN Eventos e ON e.Codigo = t.CodEntidadePai WHERE t.TipoEntidadePai = 'E' AND e.Nome LIKE 'Conferência%'")" "3|3"
e2e_quit "$main"
e2e_log "cenário concluído"
