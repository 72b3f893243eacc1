#!/usr/bin/env bash
# The inventory as a new user meets it: a projector and a borrowed sound
# desk registered under their types from the "Inventário" view, the desk's
# loan period on its tab, the projector reserved for an event from its
# node's menu, a second reservation of an overlapping window (its event
# list limited to the services) refused, and two more projectors registered
# at once.
source "$(dirname "$0")/drive.sh"
e2e_begin recursos
e2e_copy_folder "$E2E_BASE"
# The event of the reservations and the person responsible for them.
e2e_sql "INSERT INTO TiposEvento (Nome, DuracaoPadrao, Semanal) VALUES ('Culto', '002:00', 'N')"
e2e_sql "INSERT INTO Eventos (Nome, CodTipoEvento, DataInicial, DataFinal, Externo, Pago)
         SELECT 'Culto de Natal', Codigo, '2027-12-24 19:00:00', '2027-12-24 21:00:00', 'N', 'N' FROM TiposEvento"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

linha() { e2e_tree_row "$1"; }
# Where the event-type filter button sits on the reservation page.
FILTRO_X=975

e2e_visao "$main" "Inventário"
e2e_shot 1-inventario >/dev/null
e2e_click "$main" 300 "$(linha 0)" 3
sleep 0.4
e2e_shot 2-menu-da-raiz >/dev/null
e2e_click "$main" 340 $(($(linha 0) + 10))
sleep 0.5
e2e_shot 3-novo-tipo >/dev/null
# tipo NAME GROUP_Y ROW: the type's name and group typed, saved from its
# node's menu; ANSWER to the question of another type.
tipo() {
  e2e_click "$main" 835 77
  e2e_type "$1"
  e2e_click "$main" 461 "$2"
  e2e_click "$main" 300 "$(linha "$3")" 3
  sleep 0.4
  e2e_shot "4-menu-do-tipo-$3" >/dev/null
  e2e_click "$main" 340 $(($(linha "$3") + 54))
  w=$(e2e_wait_window '^Confirmação$')
  e2e_shot "5-outro-tipo-$3" "$w" >/dev/null
  e2e_key "$4"
  e2e_wait_gone "$w"
  sleep 0.4
}
tipo 'Projetor' 393 1 alt+s
tipo 'Mesa de som' 419 2 alt+n
e2e_shot 6-tipos-gravados >/dev/null
e2e_expect "os dois tipos gravados com os seus grupos" \
  "$(e2e_sql "SELECT group_concat(Nome || ':' || CodGrupoRecurso, ',') FROM (SELECT Nome, CodGrupoRecurso FROM TiposRecursoTecnico ORDER BY Nome)")" \
  "Mesa de som:18,Projetor:12"
# A projector under its type: its asset number typed, saved from its node's menu.
e2e_click "$main" 300 "$(linha 1)" 3
sleep 0.4
e2e_shot 7-menu-do-tipo >/dev/null
e2e_click "$main" 340 $(($(linha 1) + 100))
# um_item: only one item of the type.
um_item() {
  w=$(e2e_wait_window '^Confirmação$')
  e2e_key alt+n
  e2e_wait_gone "$w"
  sleep 0.5
}
um_item
e2e_shot 8-novo-recurso >/dev/null
e2e_click "$main" 828 140
e2e_type '00001'
salva() {
  e2e_click "$main" 300 "$(linha "$1")" 3
  sleep 0.4
  e2e_click "$main" 340 $(($(linha "$1") + 54))
  sleep 0.5
}
salva 2
e2e_shot 9-projetor-gravado >/dev/null
# The sound desk is borrowed: a new resource of its type, "Empréstimo", saved;
# then its loan period on the tab that shows for it.
e2e_click "$main" 300 "$(linha 3)" 3
sleep 0.4
e2e_click "$main" 340 $(($(linha 3) + 100))
um_item
e2e_click "$main" 828 140
e2e_type '00002'
e2e_click "$main" 792 224
sleep 0.3
e2e_shot 10-mesa-emprestada >/dev/null
salva 4
e2e_shot 11-mesa-gravada >/dev/null
e2e_click "$main" 640 79
sleep 0.4
e2e_shot 12-aba-emprestimo >/dev/null
# dataHora X Y TEXT: a date and time typed over the whole of its box.
dataHora() {
  e2e_click "$main" "$1" "$2"
  e2e_key ctrl+a
  e2e_type "$3"
  sleep 0.2
}
e2e_click "$main" 496 714
dataHora 700 629 '01/12/2027 08:00'
dataHora 700 658 '01/01/2028 08:00'
e2e_shot 13-periodo-digitado >/dev/null
e2e_click "$main" 774 714
sleep 0.4
e2e_shot 14-periodo-gravado >/dev/null
e2e_expect "o período do empréstimo da mesa" \
  "$(e2e_sql "SELECT DataHoraInicial || '|' || DataHoraFinal FROM AluguelEmprestimo")" \
  "2027-12-01 08:00:00|2028-01-01 08:00:00"

# The projector reserved for the Christmas service, from its node's menu.
e2e_click "$main" 300 "$(linha 2)" 3
sleep 0.4
e2e_shot 15-menu-do-recurso >/dev/null
e2e_click "$main" 340 $(($(linha 2) + 100))
sleep 0.5
e2e_shot 16-nova-reserva >/dev/null
# escolhe Y TEXT: the item of a list box starting with TEXT, from its list.
escolhe() {
  e2e_click "$main" 770 "$1"
  sleep 0.4
  e2e_type "$2"
  e2e_key Return
  sleep 0.3
}
# reserva ROW SHOT [FILTRA]: the reason "Evento Interno", the Christmas
# service with its hours (FILTRA: only the events of the type "Culto"
# listed), the person responsible, saved from the node's menu.
reserva() {
  escolhe 106 'Evento I'
  if [[ -n ${3:-} ]]; then
    e2e_click "$main" "$3" 134
    f=$(e2e_wait_window '^QUORVELLE 3.0 - Escolha de Tipo de Evento')
    e2e_key space
    sleep 0.3
    e2e_type 'Culto'
    e2e_key Return
    sleep 0.2
    e2e_shot "$2-tipo-escolhido" "$f" >/dev/null
    e2e_key Return
    e2e_wait_gone "$f"
    sleep 0.3
    e2e_shot "$2-so-cultos" >/dev/null
  fi
  escolhe 134 'Culto'
  w=$(e2e_wait_window '^Confirmação$')
  e2e_shot "$2-horario-do-evento" "$w" >/dev/null
  e2e_key alt+s
  e2e_wait_gone "$w"
  escolhe 162 'Jos'
  e2e_shot "$2-reserva-preenchida" >/dev/null
}
reserva 3 17
salva 3
e2e_shot 18-reserva-gravada >/dev/null
e2e_expect "o projetor reservado para o culto, no horário do culto" \
  "$(e2e_sql "SELECT m.Nome || '|' || e.Nome || '|' || r.DataHoraInicio || '|' || r.DataHoraFim FROM RecursosReservados r
              JOIN MotivoReserva m ON m.Codigo = r.CodMotivo JOIN Eventos e ON e.Codigo = r.CodEvento")" \
  "Evento Interno|Culto de Natal|2027-12-24 19:00:00|2027-12-24 21:00:00"

# A second reservation of the projector for the same hours is refused, and cancelled.
e2e_click "$main" 300 "$(linha 2)" 3
sleep 0.4
e2e_click "$main" 340 $(($(linha 2) + 100))
sleep 0.5
reserva 4 19 "$FILTRO_X"
salva 4
e2e_answer 20-recusa
e2e_click "$main" 300 "$(linha 4)" 3
sleep 0.4
e2e_click "$main" 340 $(($(linha 4) + 76))
sleep 0.5
e2e_shot 21-reserva-cancelada >/dev/null
e2e_expect "a segunda reserva recusada: só a primeira gravada" \
  "$(e2e_sql "SELECT Count(*) FROM RecursosReservados")" 1

# Two more projectors at once, from the type's "Novo Recurso Material":
# the bulk dialog, its quantity, and the question about asset numbers typed
# by hand later.
e2e_click "$main" 300 "$(linha 1)" 3
sleep 0.4
e2e_click "$main" 340 $(($(linha 1) + 100))
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 22-varios-itens "$w" >/dev/null
e2e_key alt+s
e2e_wait_gone "$w"
d=$(e2e_wait_window '^QUORVELLE 3.0$')
e2e_key Tab
e2e_type '2'
sleep 0.2
e2e_shot 23-dialogo-varios "$d" >/dev/null
e2e_key Return
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 24-sem-numeracao "$w" >/dev/null
e2e_key alt+s
e2e_wait_gone "$d"
sleep 0.5
e2e_shot 25-tres-projetores >/dev/null
e2e_expect "três projetores, os dois novos sem nº de patrimônio" \
  "$(e2e_sql "SELECT Count(*) || '|' || Count(NumPat) FROM RecursosTecnicos r JOIN TiposRecursoTecnico t ON t.Codigo = r.CodTipo WHERE t.Nome = 'Projetor'")" \
  "3|1"
e2e_quit "$main"
e2e_log "cenário concluído"
