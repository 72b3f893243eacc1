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

# A new event type, saved from its node's menu, no further type.
e2e_visao "$main" "Tipos de Evento"
e2e_no_menu 'Tipos de Evento' 'Novo Tipo de Evento'
sleep 0.5
e2e_campo 'Nome do Tipo de Evento' 'Conferência'
e2e_no_menu 'Novo Tipo de Evento' Salva
w=$(e2e_wait_window '^Confirmação$')
e2e_key alt+n
e2e_wait_gone "$w"
sleep 0.4

# Its standard tasks, on the "Lista de Tarefas" tab below the template.
e2e_aba 'Lista de Tarefas'
sleep 0.2
e2e_shot 1-lista-de-tarefas-do-tipo >/dev/null
for tipo in 'Contato com' 'Definição da' 'Definir prog'; do
  e2e_botao Novo
  e2e_escolhe Tarefa "$tipo"
  e2e_botao Salva
done
e2e_shot 2-tarefas-padrao-do-tipo >/dev/null
e2e_expect "o tipo lista as três tarefas padrão" \
  "$(e2e_sql "SELECT Count(*) FROM TiposEventoXTiposTarefa x JOIN TiposEvento t ON t.Codigo = x.CodTipoEvento WHERE t.Nome = 'Conferência'")" 3

# A project with three tasks of its own.
e2e_menu_bar "$main" alt+a 'Cadastro de Projetos' 3-menu-arquivo
projetos=$(e2e_wait_window "^$E2E_TITULO - Cadastro de Projetos\$")
e2e_shot 4-cadastro-de-projetos "$projetos" >/dev/null
e2e_botao Novo
e2e_campo Nome 'Reforma do templo'
e2e_data_hora 'Data Inicial' '01032027'
e2e_shot 5-projeto-novo "$projetos" >/dev/null
e2e_botao Salva
sleep 0.4
e2e_botao 'Tarefas do Projeto...'
tarefas=$(e2e_wait_window "Tarefas do projeto Reforma do templo\$")
for tipo in 'Contato com' 'Definição da' 'Definir prog'; do
  e2e_botao Nova
  e2e_escolhe Tipo "$tipo"
  e2e_botao Salva
done
e2e_shot 6-tarefa-do-projeto "$tarefas" >/dev/null
e2e_aba 'Tarefas Cadastradas'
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
e2e_no_menu 'Eventos no Período' 'Novo Evento'
sleep 0.5
e2e_escolhe 'Tipo de Evento' 'Conf'
e2e_data_hora 'Início previsto' '300420271900'
e2e_key Tab
for pergunta in 1 2; do
  w=$(e2e_wait_window '^Confirmação$' 5) || break
  e2e_key alt+s
  e2e_wait_gone "$w"
done
sleep 0.3
e2e_no_menu 'Novo Evento' Salva
sleep 0.6
e2e_shot 8-evento-salvo >/dev/null

# Its task list: the type's tasks imported, twice.
e2e_aba 'Lista de Tarefas'
sleep 0.2
e2e_shot 9-lista-de-tarefas-vazia >/dev/null
e2e_botao Importar
sleep 0.5
e2e_botao Importar
sleep 0.5
e2e_shot 10-tarefas-importadas >/dev/null
e2e_expect "o evento tem as três tarefas do seu tipo, uma vez só" \
  "$(e2e_sql "SELECT Count(*) || '|' || Count(DISTINCT t.TipoTarefa) FROM Tarefas t JOIN Eventos e ON e.Codigo = t.CodEntidadePai WHERE t.TipoEntidadePai = 'E' AND e.Nome LIKE 'Conferência%'")" "3|3"
e2e_quit "$main"
e2e_log "cenário concluído"
