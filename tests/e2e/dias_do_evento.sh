#!/usr/bin/env bash
# A new user moves the start of a three-day congress one day earlier: its
# three days keep their rows, the program tells that the new first day has
# none. Every row, box and menu item is reached by its caption.
source "$(dirname "$0")/drive.sh"
e2e_begin dias_do_evento
e2e_copy_folder "$E2E_BASE"
# The congress with a row for each of its days, as its page leaves it.
e2e_sql "INSERT INTO TiposEvento (Nome, Semanal) VALUES ('Congresso', 'N')"
e2e_sql "INSERT INTO Eventos (CodTipoEvento, Nome, NomeAgenda, DataInicial, DataFinal, Externo, Pago, IncluiNaAgenda)
         SELECT Codigo, 'Congresso de Jovens', 'Congresso de Jovens', '2027-04-29 19:00:00', '2027-05-01 21:00:00',
                'N', 'N', 'S' FROM TiposEvento WHERE Nome = 'Congresso'"
evento=$(e2e_sql "SELECT Codigo FROM Eventos WHERE Nome = 'Congresso de Jovens'")
base=$(e2e_sql "SELECT IFNULL(Max(Codigo), 0) FROM DatasHorasEventos")
e2e_sql "INSERT INTO DatasHorasEventos (Codigo, CodEvento, Dia, HoraInicial, HoraFinal)
         VALUES ($((base + 1)), $evento, '2027-04-29 00:00:00', '1899-12-30 19:00:00', '1899-12-30 22:00:00'),
                ($((base + 2)), $evento, '2027-04-30 00:00:00', '1899-12-30 19:00:00', '1899-12-30 22:00:00'),
                ($((base + 3)), $evento, '2027-05-01 00:00:00', '1899-12-30 09:00:00', '1899-12-30 21:00:00')"
e2e_sql "UPDATE ValoresChave SET UltimoCodigo = $((base + 3)) WHERE Tabela = 'DatasHorasEventos'"
dias() { e2e_sql "SELECT Date(Dia) FROM DatasHorasEventos WHERE CodEvento = $evento ORDER BY Dia" | paste -sd ' '; }
e2e_start
main=$(e2e_login master "$E2E_SENHA")

# The congress found in the agenda under its year, month and first day.
e2e_visao "$main" Agenda
for no in 'Eventos no Período' 2027 'Abril de 2027' '29/04/2027 (quinta-feira)'; do
  e2e_no "$no"
  e2e_key Right
  sleep 0.5
done
e2e_shot 1-congresso-na-agenda >/dev/null
e2e_no_menu 'Congresso de Jovens' Altera 2-menu-do-congresso
sleep 0.5
# One day earlier: the start typed over the one shown, the end kept.
e2e_campo 'Início previsto' '28/04/2027 19:00'
e2e_key Tab
sleep 0.3
e2e_shot 3-um-dia-antes >/dev/null
e2e_no_menu 'Congresso de Jovens' Salva
e2e_answer 4-aviso-do-dia-sem-linha
sleep 0.5
e2e_shot 5-congresso-gravado >/dev/null
e2e_expect "o congresso começa um dia antes e termina no mesmo dia" \
  "$(e2e_sql "SELECT substr(DataInicial, 1, 16) || '|' || substr(DataFinal, 1, 16) FROM Eventos WHERE Codigo = $evento")" \
  "2027-04-28 19:00|2027-05-01 21:00"
e2e_expect "os três dias continuam com as suas linhas" "$(dias)" "2027-04-29 2027-04-30 2027-05-01"
e2e_quit "$main"
e2e_log "cenário concluído"
