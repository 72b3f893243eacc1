#!/usr/bin/env bash
# The event task lists as a new user meets them: an event "Culto de Páscoa"
# with three tasks (two in the group "Louvor", one without a type, Ana and
# Bruno carrying them out). "Relatórios > Cultos e Eventos > Lista de
# Tarefas > Por Grupo..." asks first for the event; with it and "Prioridade"
# the list by group is previewed. Then "Por Responsável c/ Detalhamento"
# opens with the event of the last run still chosen and previews a page per
# executor with the task's description under it.
source "$(dirname "$0")/drive.sh"
e2e_begin listas_de_tarefas
e2e_copy_folder "$E2E_BASE"
e2e_sql "INSERT INTO Participantes (Codigo, Nome) VALUES (2, 'Ana Prado'), (3, 'Bruno Reis');
UPDATE ValoresChave SET UltimoCodigo = 3 WHERE Tabela = 'Participantes';
INSERT INTO TiposEvento (Nome, DuracaoPadrao, Semanal) VALUES ('Culto', '002:00', 'N');
INSERT INTO Eventos (Codigo, Nome, CodTipoEvento, DataInicial, DataFinal, Externo, Pago, IncluiNaAgenda)
  SELECT 900, 'Culto de Páscoa', Codigo, '2027-03-28 19:00:00', '2027-03-28 21:00:00', 'N', 'N', 'S'
  FROM TiposEvento WHERE Nome = 'Culto';
INSERT INTO GruposTarefa (Codigo, Nome) VALUES (900, 'Louvor');
INSERT INTO TiposTarefa (Codigo, Nome, CodGrupo) VALUES (900, 'Ensaio', 900);
INSERT INTO Tarefas (Codigo, Nome, Gestor, CodExecutor, TipoEntidadePai, CodEntidadePai, TipoTarefa, Status,
  Prioridade, Lida, PercentConclusao, InicioPrevisto, Detalhamento) VALUES
  (901, 'Ensaiar o coral', 1, 3, 'E', 900, 900, 'A', '9', 'N', 40, '2027-03-20 00:00:00',
   'Ensaiar os hinos da Ressurreição com os contraltos.'),
  (902, 'Afinar o piano', 1, 2, 'E', 900, 900, 'N', '1', 'N', 0, '2027-03-25 00:00:00', NULL),
  (903, 'Limpar o salão', 1, 2, 'E', 900, NULL, 'N', '5', 'N', 0, '2027-03-27 00:00:00', NULL);"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# abre_lista CAPTION [SHOT]: the item CAPTION of Relatórios > Cultos e Eventos > Lista de Tarefas.
abre_lista() {
  e2e_menu_bar "$main" alt+r 'Cultos e Eventos'
  e2e_menu_item 'Lista de Tarefas'
  e2e_menu_item "$1" "${2:-}"
}

# escolhe_evento FORM: the event frame ticked (when it is not yet) and "Culto de Páscoa" picked.
escolhe_evento() {
  e2e_click "$1" "${EVENTO_X:-450}" "${EVENTO_Y:-179}"
  sleep 0.4
  e2e_type 'Culto de P'
  e2e_key Return
  sleep 0.3
}

abre_lista 'Por Grupo...' 1-menu-lista-de-tarefas
form=$(e2e_wait_window "^$E2E_TITULO\$")
e2e_click "$form" "${OK_X:-509}" "${OK_Y:-296}"
aviso=$(e2e_wait_window "^$E2E_TITULO\$" 10 "$form")
e2e_shot 2-escolha-um-evento "$aviso" >/dev/null
e2e_key Return
e2e_wait_gone "$aviso"
e2e_focus "$form"
e2e_key Escape
sleep 0.3
escolhe_evento "$form"
e2e_click "$form" "${PRIORIDADE_X:-431}" "${PRIORIDADE_Y:-84}"
e2e_shot 3-evento-e-prioridade "$form" >/dev/null
e2e_click "$form" "${OK_X:-509}" "${OK_Y:-296}"
previa=$(e2e_wait_window "^$E2E_TITULO - Lista de Tarefas por Grupo\$")
sleep 1
e2e_shot 4-lista-por-grupo "$previa" >/dev/null
e2e_key Escape
e2e_wait_gone "$previa"
e2e_focus "$form"
e2e_key Escape
e2e_wait_gone "$form"

# The window keeps the choices of the last run: the event comes back chosen.
abre_lista 'Por Responsável c/ Detalhamento'
form=$(e2e_wait_window "^$E2E_TITULO\$")
sleep 0.3
e2e_shot 5-evento-lembrado "$form" >/dev/null
e2e_click "$form" "${OK_X:-509}" "${OK_Y:-296}"
previa=$(e2e_wait_window "^$E2E_TITULO - Lista de Tarefas por Responsável\$")
sleep 1
e2e_shot 6-pagina-da-ana "$previa" >/dev/null
# Bruno's page, the last: his task with its description.
e2e_click "$previa" "${ULTIMA_X:-494}" "${ULTIMA_Y:-18}"
sleep 0.5
e2e_shot 7-pagina-do-bruno-com-detalhamento "$previa" >/dev/null
e2e_key Escape
e2e_wait_gone "$previa"
e2e_focus "$form"
e2e_key Escape
e2e_wait_gone "$form"
e2e_quit "$main"
e2e_log "cenário concluído"
