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

e2e_visao "$main" "Inventário"
e2e_shot 1-inventario >/dev/null
e2e_no_menu 'Tipos de Recurso Material' 'Novo Tipo de Recurso Material' 2-menu-da-raiz
sleep 0.5
e2e_shot 3-novo-tipo >/dev/null
# tipo NAME GROUP N ANSWER: the type's name typed and its group chosen, saved
# from its node's menu (shot N); ANSWER to the question of another type.
tipo() {
  e2e_campo 'Nome do Tipo de Recurso Material' "$1"
  e2e_botao "Grupo de Recurso > $2"
  e2e_no_menu 'Novo Tipo de Recurso' Salva "4-menu-do-tipo-$3"
  w=$(e2e_wait_window '^Confirmação$')
  e2e_shot "5-outro-tipo-$3" "$w" >/dev/null
  e2e_key "$4"
  e2e_wait_gone "$w"
  sleep 0.4
}
tipo 'Projetor' 'Equipamentos de Projeção' 1 alt+s
tipo 'Mesa de som' 'Equipamentos de Som' 2 alt+n
e2e_shot 6-tipos-gravados >/dev/null
e2e_expect "os dois tipos gravados com os seus grupos" \
  "$(e2e_sql "SELECT group_concat(Nome || ':' || CodGrupoRecurso, ',') FROM (SELECT Nome, CodGrupoRecurso FROM TiposRecursoTecnico ORDER BY Nome)")" \
  "Mesa de som:18,Projetor:12"
# A projector under its type: its asset number typed, saved from its node's menu.
e2e_no_menu Projetor 'Novo Recurso Material' 7-menu-do-tipo
# um_item: only one item of the type.
um_item() {
  w=$(e2e_wait_window '^Confirmação$')
  e2e_key alt+n
  e2e_wait_gone "$w"
  sleep 0.5
}
um_item
e2e_shot 8-novo-recurso >/dev/null
e2e_campo 'Nº de Patrimônio' '00001'
# salva NODE: the new node saved from its menu.
salva() {
  e2e_no_menu "$1" Salva
  sleep 0.5
}
salva 'Novo Recurso Material'
e2e_shot 9-projetor-gravado >/dev/null
# The sound desk is borrowed: a new resource of its type, "Empréstimo", saved;
# then its loan period on the tab that shows for it.
e2e_no_menu 'Mesa de som' 'Novo Recurso Material'
um_item
e2e_campo 'Nº de Patrimônio' '00002'
e2e_botao 'Adquirido por > Empréstimo'
sleep 0.3
e2e_shot 10-mesa-emprestada >/dev/null
salva 'Novo Recurso Material'
e2e_shot 11-mesa-gravada >/dev/null
e2e_aba 'Empréstimo/Aluguel'
sleep 0.2
e2e_shot 12-aba-emprestimo >/dev/null
# dataHora LABEL TEXT: a date and time typed over the whole of its box.
dataHora() {
  e2e_campo "$1" "$2"
  sleep 0.2
}
e2e_botao Inclui
dataHora 'Início do empréstimo/aluguel' '01/12/2027 08:00'
dataHora 'Fim do empréstimo/aluguel' '01/01/2028 08:00'
e2e_shot 13-periodo-digitado >/dev/null
e2e_botao Salva
sleep 0.4
e2e_shot 14-periodo-gravado >/dev/null
e2e_expect "o período do empréstimo da mesa" \
  "$(e2e_sql "SELECT DataHoraInicial || '|' || DataHoraFinal FROM AluguelEmprestimo")" \
  "2027-12-01 08:00:00|2028-01-01 08:00:00"

# The projector reserved for the Christmas service, from its node's menu.
PROJETOR='Projetor (Nº Pat.: 00001)'
e2e_no_menu "$PROJETOR" 'Reserva Recurso Material' 15-menu-do-recurso
sleep 0.5
e2e_shot 16-nova-reserva >/dev/null
# reserva SHOT [FILTRA]: the reason "Evento Interno", the Christmas
# service with its hours (FILTRA: only the events of the type "Culto"
# listed), the person responsible.
reserva() {
  local evento=Evento
  e2e_escolhe Motivo 'Evento I'
  if [[ -n ${2:-} ]]; then
    e2e_botao 'Tipo...'
    f=$(e2e_wait_window '^QUORVELLE 3.0 - Escolha de Tipo de Evento')
    e2e_key space
    sleep 0.3
    e2e_type 'Culto'
    e2e_key Return
    sleep 0.2
    e2e_shot "$1-tipo-escolhido" "$f" >/dev/null
    e2e_key Return
    e2e_wait_gone "$f"
    sleep 0.3
    e2e_shot "$1-so-cultos" >/dev/null
    evento='Evento (mostrando apenas "Culto")'
  fi
  e2e_escolhe "$evento" 'Culto'
  w=$(e2e_wait_window '^Confirmação$')
  e2e_shot "$1-horario-do-evento" "$w" >/dev/null
  e2e_key alt+s
  e2e_wait_gone "$w"
  e2e_escolhe 'Responsável' 'Jos'
  e2e_shot "$1-reserva-preenchida" >/dev/null
}
reserva 17
salva 'Nova Reserva de Recurso'
e2e_shot 18-reserva-gravada >/dev/null
e2e_expect "o projetor reservado para o culto, no horário do culto" \
  "$(e2e_sql "SELECT m.Nome || '|' || e.Nome || '|' || r.DataHoraInicio || '|' || r.DataHoraFim FROM RecursosReservados r
              JOIN MotivoReserva m ON m.Codigo = r.CodMotivo JOIN Eventos e ON e.Codigo = r.CodEvento")" \
  "Evento Interno|Culto de Natal|2027-12-24 19:00:00|2027-12-24 21:00:00"

# A second reservation of the projector for the same hours is refused, and cancelled.
e2e_no_menu "$PROJETOR" 'Reserva Recurso Material'
sleep 0.5
reserva 19 filtra
salva 'Nova Reserva de Recurso'
e2e_answer 20-recusa
e2e_no_menu 'Nova Reserva de Recurso' Cancela
sleep 0.5
e2e_shot 21-reserva-cancelada >/dev/null
e2e_expect "a segunda reserva recusada: só a primeira gravada" \
  "$(e2e_sql "SELECT Count(*) FROM RecursosReservados")" 1

# Two more projectors at once, from the type's "Novo Recurso Material":
# the bulk dialog, its quantity, and the question about asset numbers typed
# by hand later.
e2e_no_menu Projetor 'Novo Recurso Material'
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
