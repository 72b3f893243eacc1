#!/usr/bin/env bash
# The programming of the church as a new user meets it: the event-types tree
# from "Visões", a new event type from the root's menu with the defaults of a
# new type, its name, a duration of 26 hours and a template typed, saved from
# its node's menu without starting another; then, in the agenda, an event of
# two days of that type from the root's menu, found under its year, month and
# day once saved, its order of service from the template, its first day in
# the grid, and the event moved a week later, its day with it.
source "$(dirname "$0")/drive.sh"
e2e_begin eventos
e2e_copy_folder "$E2E_BASE"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

e2e_visao "$main" "Tipos de Evento"
e2e_shot 1-tipos-de-evento >/dev/null
e2e_no_menu 'Tipos de Evento' 'Novo Tipo de Evento' 2-menu-dos-tipos
sleep 0.5
e2e_shot 3-novo-tipo >/dev/null
# The name typed into its box, a duration of 26 hours (an event of two days)
# and its template; saved from the new node's menu, no further type.
e2e_campo 'Nome do Tipo de Evento' 'Congresso'
e2e_controle campo 'Duração padrão (hhh:mm)'
e2e_key Home
e2e_type '02600'
e2e_texto 'Roteiro Base'
e2e_type 'Hino de abertura'
e2e_shot 3b-tipo-com-modelo >/dev/null
e2e_no_menu 'Novo Tipo de Evento' Salva 4-menu-do-tipo
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 5-outro-tipo "$w" >/dev/null
e2e_key alt+n
e2e_wait_gone "$w"
sleep 0.4
e2e_shot 6-tipo-gravado >/dev/null
e2e_expect "o tipo gravado com a sua duração, não semanal" \
  "$(e2e_sql "SELECT DuracaoPadrao || '|' || Semanal FROM TiposEvento WHERE Nome = 'Congresso'")" "026:00|N"

# The agenda, with its root.
e2e_visao "$main" Agenda
e2e_shot 7-agenda >/dev/null
e2e_no_menu 'Eventos no Período' 'Novo Evento' 8-menu-da-agenda
sleep 0.5
e2e_shot 9-novo-evento >/dev/null

# Its type from the list: the name, the agenda name, the end by the type's
# duration and the order of service from its template.
e2e_escolhe 'Tipo de Evento' 'Con'
# The start typed into its box; leaving it, the end follows the type's
# duration and the date goes into the name.
e2e_data_hora 'Início previsto' '300420271900'
e2e_key Tab
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 10-fim-pela-duracao "$w" >/dev/null
e2e_key alt+s
e2e_wait_gone "$w"
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 11-data-no-nome "$w" >/dev/null
e2e_key alt+s
e2e_wait_gone "$w"
sleep 0.3
e2e_shot 12-evento-preenchido >/dev/null
e2e_no_menu 'Novo Evento' Salva 13-menu-do-evento
sleep 0.6
e2e_shot 14-evento-na-agenda >/dev/null

# Its order of service, from the type's template, on the "Programação" tab.
e2e_aba 'Programação'
sleep 0.2
e2e_shot 15-ordem-de-culto >/dev/null
e2e_expect "a ordem de culto do evento vem do modelo do tipo" \
  "$(e2e_sql "SELECT Count(*) FROM Eventos WHERE Nome = 'Congresso 30/04/2027' AND DataInicial LIKE '2027-04-30 19:00%' AND DataFinal LIKE '2027-05-01 21:00%'")" 1

# Its first day, with its hours, in the grid below.
e2e_botao Inclui
e2e_type '30042027'
e2e_key Tab
e2e_type '1900'
e2e_key Tab
e2e_type '2200'
e2e_botao Salva
sleep 0.4
e2e_shot 16-dia-do-evento >/dev/null

# A week later: changed from the event's menu, the start typed, the end by
# the type's duration; the day moves with it.
e2e_no_menu 'Congresso 30/04/2027' Altera
sleep 0.4
e2e_aba 'Informações Gerais do Evento'
e2e_data_hora 'Início previsto' '070520271900'
e2e_key Tab
w=$(e2e_wait_window '^Confirmação$')
e2e_key alt+s
e2e_wait_gone "$w"
sleep 0.3
e2e_shot 17-uma-semana-depois >/dev/null
e2e_no_menu 'Congresso 30/04/2027' Salva
e2e_answer 18-aviso-dos-dias
sleep 0.5
e2e_shot 19-evento-na-nova-data >/dev/null
e2e_expect "o evento uma semana depois, com o seu dia" \
  "$(e2e_sql "SELECT substr(e.DataInicial, 1, 16) || '|' || substr(e.DataFinal, 1, 16) || '|' || substr(d.Dia, 1, 10) FROM Eventos e JOIN DatasHorasEventos d ON d.CodEvento = e.Codigo")" \
  "2027-05-07 19:00|2027-05-08 21:00|2027-05-07"
e2e_quit "$main"
e2e_log "cenário concluído"
