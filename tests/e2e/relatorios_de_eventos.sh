#!/usr/bin/env bash
# The event, team and agenda reports as a new user meets them: a January
# with a Sunday service (its songs, teams, performers, a sub-event "Santa
# Ceia" and its order of service), a rehearsal, a retreat of two days with
# its registered days, and the worship ministry with its members.
# "Relatórios > Cultos e Eventos > Agenda Mensal..." with "Inclui
# subeventos" previews the month's agenda in landscape; "Resumo do Evento
# Completo..." of the Sunday service previews its sections with the order of
# service; "Relatórios > Pessoas > Equipes X Participantes..." from the
# worship ministry previews its members with their functions.
source "$(dirname "$0")/drive.sh"
e2e_begin relatorios_de_eventos
e2e_copy_folder "$E2E_BASE"
e2e_sql "INSERT INTO Participantes (Codigo, Nome, CodVinculo, Email100, Tel) VALUES
  (2, 'Ana Prado', 'M', 'ana@agape.org', '(11) 5555-0102'), (3, 'Bruno Reis', 'C', 'bruno@agape.org', '(11) 5555-0103'),
  (4, 'Carla Dias', 'M', NULL, NULL);
UPDATE ValoresChave SET UltimoCodigo = 4 WHERE Tabela = 'Participantes';
INSERT INTO Equipes (Codigo, Nome, CodEquipePai, TipoEquipe, CodLider, Ativa) VALUES
  (900, 'Ministério de Louvor', 1, 'N', 2, 'S'), (901, 'Coral', 900, 'L', 3, 'S');
INSERT INTO Funcoes (Codigo, Nome, TipoFuncao) VALUES (900, 'Soprano', 1), (901, 'Violão', 2);
INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante, CodFuncao) VALUES
  (900, 2, 901), (900, 2, NULL), (900, 4, NULL), (901, 3, 900);
INSERT INTO TiposEvento (Nome, DuracaoPadrao, Semanal) VALUES ('Culto', '002:00', 'N'), ('Ensaio', '002:00', 'N');
INSERT INTO Eventos (Codigo, Nome, NomeAgenda, CodTipoEvento, DataInicial, DataFinal, Externo, Pago, IncluiNaAgenda,
  CodEventoPai, Obs) SELECT 900, 'Culto de Domingo', 'Culto de Domingo', Codigo, '2027-01-03 19:00:00',
  '2027-01-03 21:00:00', 'N', 'N', 'S', NULL, 'Trazer alimentos para a cesta' FROM TiposEvento WHERE Nome = 'Culto';
INSERT INTO Eventos (Codigo, Nome, NomeAgenda, CodTipoEvento, DataInicial, DataFinal, Externo, Pago, IncluiNaAgenda,
  CodEventoPai) SELECT 901, 'Santa Ceia', 'Santa Ceia', Codigo, '2027-01-03 20:00:00', '2027-01-03 20:30:00', 'N', 'N',
  'S', 900 FROM TiposEvento WHERE Nome = 'Culto';
INSERT INTO Eventos (Codigo, Nome, NomeAgenda, CodTipoEvento, DataInicial, DataFinal, Externo, Pago, IncluiNaAgenda)
  SELECT 902, 'Retiro de Jovens', 'Retiro de Jovens', Codigo, '2027-01-15 19:00:00', '2027-01-16 17:00:00', 'N', 'N', 'S'
  FROM TiposEvento WHERE Nome = 'Culto';
INSERT INTO Eventos (Codigo, Nome, NomeAgenda, CodTipoEvento, DataInicial, DataFinal, Externo, Pago, IncluiNaAgenda)
  SELECT 903, 'Ensaio do Coral', 'Ensaio do Coral', Codigo, '2027-01-07 20:00:00', '2027-01-07 22:00:00', 'N', 'N', 'S'
  FROM TiposEvento WHERE Nome = 'Ensaio';
INSERT INTO DatasHorasEventos (Codigo, CodEvento, Dia, HoraInicial) VALUES
  (900, 902, '2027-01-15 00:00:00', '1899-12-30 19:00:00'), (901, 902, '2027-01-16 00:00:00', '1899-12-30 08:00:00');
INSERT INTO Musicas (Codigo, Nome, Tipo) VALUES (900, 'Castelo Forte', 'H'), (901, 'Grande é o Senhor', 'C');
INSERT INTO Agenda (Codigo, CodEvento, NumOrdem, CodMusica) VALUES (900, 900, 1, 900), (901, 900, 2, 901);
INSERT INTO EquipesNaMusica (CodAgenda, CodEquipe) VALUES (900, 901);
INSERT INTO ParticipantesXFuncoesNaMusica (CodAgenda, CodParticipante, CodFuncao) VALUES (901, 2, 901);"
liturgias=$E2E_FOLDER/Arquivos/Liturgias
mkdir -p "$liturgias"
printf '%s' '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Arial;}}\f0\fs20 {\b Prel\'"'"'fadio}\par Leitura: Salmo 100\par Ora\'"'"'e7\'"'"'e3o pelos enfermos\par}' \
  >"$liturgias/Liturgia900.rtf"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# cultos_e_eventos CAPTION SHOT: the item CAPTION of "Relatórios > Cultos e
# Eventos", screenshot SHOT, opened; prints the parameter window.
cultos_e_eventos() {
  e2e_menu_bar "$main" alt+r 'Cultos e Eventos'
  e2e_menu_item "$1" "$2"
  e2e_wait_window "^$E2E_TITULO\$"
}


# The month's agenda with its sub-events: landscape, the retreat on both its days.
form=$(cultos_e_eventos 'Agenda Mensal...' 1-menu-agenda-mensal)
sleep 0.4
e2e_click "$form" "${SUBEVENTOS_X:-436}" "${SUBEVENTOS_Y:-84}"
e2e_shot 2-parametros-agenda "$form" >/dev/null
e2e_click "$form" "${OK_X:-509}" "${OK_Y:-251}"
e2e_previa "Agenda Mensal" 3-agenda-mensal
e2e_focus "$form"
e2e_key Escape
e2e_wait_gone "$form"

# The complete summary of the Sunday service, every section, the order of service read from its text.
form=$(cultos_e_eventos 'Resumo do Evento Completo...' 4-menu-resumo-completo)
sleep 0.4
e2e_click "$form" "${EVENTO_X:-236}" "${EVENTO_Y:-111}"
sleep 0.4
e2e_type 'Culto de D'
e2e_key Return
sleep 0.3
e2e_shot 5-parametros-resumo "$form" >/dev/null
e2e_click "$form" "${OK_X:-509}" "${OK_Y:-229}"
secoes=$(e2e_wait_window "^$E2E_TITULO\$" 10 "$form")
sleep 0.4
e2e_shot 6-secoes-do-resumo "$secoes" >/dev/null
e2e_key Return
e2e_wait_gone "$secoes"
e2e_previa "Resumo do Evento Culto de Domingo" 7-resumo-completo
e2e_focus "$form"
e2e_key Escape
e2e_wait_gone "$form"

# The members of the worship ministry and the teams below it.
e2e_menu_bar "$main" alt+r Pessoas
e2e_menu_item 'Equipes X Participantes...' 8-menu-equipes-x-participantes
form=$(e2e_wait_window "^$E2E_TITULO\$")
sleep 0.4
e2e_click "$form" "${INICIAL_X:-236}" "${INICIAL_Y:-215}"
sleep 0.4
e2e_type 'Minist'
e2e_key Return
sleep 0.4
e2e_shot 9-parametros-equipes "$form" >/dev/null
e2e_key Return
e2e_previa "Participantes das Equipes" 10-participantes-das-equipes
e2e_focus "$form"
e2e_key Escape
e2e_wait_gone "$form"

e2e_menu_bar "$main" alt+r 'Músicas (Cadastro)'
e2e_shot 11-menu-musicas-cadastro >/dev/null
e2e_key Escape Escape
e2e_quit "$main"
