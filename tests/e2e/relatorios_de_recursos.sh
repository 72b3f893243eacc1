#!/usr/bin/env bash
# The resource reports as a new user meets them: with a hall, a microphone
# kept in it (a gift) and a broken one in the inventory,
# "Relatórios > Recursos Materiais > Recursos Existentes..." opens the
# parameter window with the resource filters and "OK" previews the
# inventory; then "Reservas de Recursos..." previews the hall's reservation
# for Christmas.
source "$(dirname "$0")/drive.sh"
e2e_begin relatorios_de_recursos
e2e_copy_folder "$E2E_BASE"
e2e_sql "INSERT INTO TiposRecursoTecnico (Codigo, Nome, Compartilhavel, CodGrupoRecurso) VALUES
  (1, 'Microfone', 'N', 1), (2, 'Salão', 'N', 8);
INSERT INTO RecursosTecnicos (Codigo, Nome, CodTipo, FormaAquisicao, ForaDeUso, NecessitaManutencao, NumPat,
  LocalCompra, CodLocal, MotivoDesuso) VALUES
  (1, 'Salão Social', 2, 'C', 'N', 'N', '00001', NULL, NULL, NULL),
  (2, 'Mic Bastão', 1, 'D', 'N', 'N', '00002', 'Irmão Paulo', 1, NULL),
  (3, 'Mic Lapela', 1, 'C', 'S', 'S', '00003', NULL, NULL, 'Cápsula quebrada');
INSERT INTO TiposEvento (Nome, DuracaoPadrao, Semanal) VALUES ('Culto', '002:00', 'N');
INSERT INTO Eventos (Nome, CodTipoEvento, DataInicial, DataFinal, Externo, Pago)
  SELECT 'Culto de Natal', Max(Codigo), '2027-12-24 19:00:00', '2027-12-24 21:00:00', 'N', 'N' FROM TiposEvento;
INSERT INTO RecursosReservados (CodRecTecnico, CodTipoRecurso, DataHoraInicio, DataHoraFim, CodEvento, CodParticipante,
  CodMusica) SELECT 1, 2, '2027-12-24 18:00:00', '2027-12-24 22:00:00', Codigo, 1, -9999 FROM Eventos"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# recursos_materiais SHOT ITEM: the item of that caption in "Relatórios >
# Recursos Materiais", screenshot SHOT; its parameter window is printed.
recursos_materiais() {
  e2e_menu_bar "$main" alt+r 'Recursos Materiais'
  e2e_menu_item "$2" "$1"
  e2e_wait_window "^$E2E_TITULO\$"
}

parametros=$(recursos_materiais 1-menu-recursos-existentes 'Recursos Existentes...')
sleep 0.4
e2e_shot 2-parametros-recursos-existentes "$parametros" >/dev/null
e2e_key Return
e2e_previa "Recursos Existentes" 3-recursos-existentes
e2e_focus "$parametros"
e2e_key Escape
e2e_wait_gone "$parametros"

parametros=$(recursos_materiais 4-menu-reservas-de-recursos 'Reservas de Recursos...')
sleep 0.4
e2e_shot 5-parametros-reservas "$parametros" >/dev/null
e2e_key Return
e2e_previa "Reservas de Recursos Materiais" 6-reservas-de-recursos
e2e_focus "$parametros"
e2e_key Escape
e2e_wait_gone "$parametros"
e2e_quit "$main"
