#!/usr/bin/env bash
# The task filter as a new user meets it: "Arquivo > Cadastro de Tarefas"
# lists the four tasks the user manages, two carried out by Bia and two by
# Caio; "Filtra" opens "Filtragem de Tarefas", where "Executores" picks Bia
# and "Já lidas" joins "Ainda não lidas", and "OK" leaves her two tasks in
# the list. Then "Relatórios > Cultos e Eventos > Lista de Tarefas > Por
# Grupo..." opens the parameter window of the task list by group.
source "$(dirname "$0")/drive.sh"
e2e_begin filtra_tarefas
e2e_copy_folder "$E2E_BASE"
e2e_sql "INSERT INTO Participantes (Codigo, Nome) VALUES (2, 'Bia Souza'), (3, 'Caio Lima');
UPDATE ValoresChave SET UltimoCodigo = 3 WHERE Tabela = 'Participantes';
INSERT INTO Tarefas (Codigo, Nome, Gestor, CodExecutor, TipoEntidadePai, CodEntidadePai, Status, Prioridade, Lida,
  PercentConclusao) VALUES
  (1, 'Imprimir cartazes', 1, 2, 'N', -9999, 'N', '5', 'N', 0),
  (2, 'Comprar lanche', 1, 3, 'N', -9999, 'N', '5', 'N', 0),
  (3, 'Revisar o som', 1, 3, 'N', -9999, 'A', '9', 'S', 30),
  (4, 'Enviar convites', 1, 2, 'N', -9999, 'A', '1', 'S', 50);
UPDATE ValoresChave SET UltimoCodigo = 4 WHERE Tabela = 'Tarefas'"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# The tasks register: the user's four tasks.
e2e_menu_bar "$main" alt+a 'Cadastro de Tarefas'
tarefas=$(e2e_wait_window "^$E2E_TITULO\$")
sleep 0.4
e2e_shot 1-quatro-tarefas "$tarefas" >/dev/null

# "Filtra": the parameter window as the task filter.
e2e_click "$tarefas" "${FILTRA_X:-318}" "${FILTRA_Y:-31}"
filtro=$(e2e_wait_window "^$E2E_TITULO - Escolha de Parâmetros")
e2e_shot 2-filtragem-de-tarefas "$filtro" >/dev/null
e2e_click "$filtro" "${EXEC_FILTRA_X:-236}" "${EXEC_FILTRA_Y:-157}"
sleep 0.5
e2e_type 'Bia'
e2e_key Return
sleep 0.3
e2e_click "$filtro" "${LIDAS_X:-41}" "${LIDAS_Y:-265}"
sleep 0.3
e2e_shot 3-executora-escolhida "$filtro" >/dev/null
e2e_click "$filtro" "${OK_X:-509}" "${OK_Y:-450}"
e2e_wait_gone "$filtro"
sleep 0.4
e2e_shot 4-tarefas-da-bia "$tarefas" >/dev/null
e2e_key Escape
e2e_wait_gone "$tarefas"

# A task report's parameters from the report menu.
e2e_menu_bar "$main" alt+r 'Cultos e Eventos'
e2e_menu_item 'Lista de Tarefas'
e2e_menu_item 'Por Grupo...' 5-menu-lista-de-tarefas
relatorio=$(e2e_wait_window "^$E2E_TITULO\$")
e2e_shot 6-lista-de-tarefas-por-grupo "$relatorio" >/dev/null
e2e_key Escape
e2e_wait_gone "$relatorio"
e2e_quit "$main"
e2e_log "cenário concluído"
