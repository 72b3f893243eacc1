#!/usr/bin/env bash
# The programming of an event as a new user meets it: in the agenda, three
# songs added to an event from its songs group, two performers given to
# every song with their functions, and the resource allocation tool opened
# from the event's menu, showing what is still needed (another event holds
# the only wireless microphone at that time).
source "$(dirname "$0")/drive.sh"
e2e_begin programacao
e2e_copy_folder "$E2E_BASE"

# What the office has registered already: the songs, two musicians with
# their functions, what each function needs, the resources, the event and
# a wedding that holds the microphone at the same time.
e2e_sql "INSERT INTO Musicas (Nome, Tipo) VALUES ('Grandioso És Tu', 'H'), ('Castelo Forte', 'H'), ('Porque Ele Vive', 'C');
INSERT INTO Participantes (Codigo, Nome, TipoPessoa) SELECT Max(Codigo) + 1, 'Ana Souza', 'F' FROM Participantes;
INSERT INTO Participantes (Codigo, Nome, TipoPessoa) SELECT Max(Codigo) + 1, 'Bruno Lima', 'F' FROM Participantes;
INSERT INTO Funcoes (Nome) VALUES ('Vocalista E2E'), ('Tecladista E2E');
INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao) SELECT p.Codigo, f.Codigo FROM Participantes p, Funcoes f
  WHERE (p.Nome = 'Ana Souza' AND f.Nome = 'Vocalista E2E') OR (p.Nome = 'Bruno Lima' AND f.Nome = 'Tecladista E2E');
INSERT INTO TiposRecursoTecnico (Nome, Compartilhavel, CodGrupoRecurso) VALUES ('Microfone sem fio', 'N', 1), ('Estante de partitura', 'S', 1);
INSERT INTO FuncoesXTiposRecurso (CodFuncao, CodTipoRecurso) SELECT f.Codigo, t.Codigo FROM Funcoes f, TiposRecursoTecnico t
  WHERE (f.Nome = 'Vocalista E2E' AND t.Nome = 'Microfone sem fio') OR (f.Nome = 'Tecladista E2E' AND t.Nome = 'Estante de partitura');
INSERT INTO RecursosTecnicos (Nome, CodTipo, FormaAquisicao, ForaDeUso) SELECT 'Microfone Shure', Codigo, 'C', 'N' FROM TiposRecursoTecnico WHERE Nome = 'Microfone sem fio';
INSERT INTO RecursosTecnicos (Nome, CodTipo, FormaAquisicao, ForaDeUso) SELECT 'Estante preta', Codigo, 'C', 'N' FROM TiposRecursoTecnico WHERE Nome = 'Estante de partitura';
INSERT INTO TiposEvento (Nome, HorarioPadrao, DuracaoPadrao, Semanal) VALUES ('Culto E2E', '1899-12-30 19:00:00', '002:00', 'N');
INSERT INTO Eventos (Nome, NomeAgenda, CodTipoEvento, DataInicial, DataFinal, Externo, Pago, IncluiNaAgenda) SELECT 'Culto de Louvor', 'Culto de Louvor', Codigo, '2027-01-10 19:00:00', '2027-01-10 21:00:00', 'N', 'N', 'S' FROM TiposEvento WHERE Nome = 'Culto E2E';
INSERT INTO Eventos (Nome, CodTipoEvento, DataInicial, DataFinal, Externo, Pago, IncluiNaAgenda) SELECT 'Casamento', Codigo, '2027-01-10 20:00:00', '2027-01-10 23:00:00', 'S', 'N', 'S' FROM TiposEvento WHERE Nome = 'Culto E2E';
INSERT INTO RecursosReservados (CodRecTecnico, CodTipoRecurso, DataHoraInicio, DataHoraFim, CodEvento, CodMusica)
  SELECT r.Codigo, r.CodTipo, '2027-01-10 20:00:00', '2027-01-10 23:00:00', e.Codigo, -9999 FROM RecursosTecnicos r, Eventos e
  WHERE r.Nome = 'Microfone Shure' AND e.Nome = 'Casamento';" >/dev/null

e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5
# Visões > the agenda.
e2e_visao "$main" Agenda
# The root, the year, the month, the day and the event opened.
e2e_abre 'Eventos no Período' 2027 'Janeiro de 2027' '10/01/2027 (domingo)' 'Culto de Louvor'
sleep 0.4
e2e_shot 1-evento-aberto >/dev/null

# Three songs, each from "Nova Música " of the songs group, chosen on the
# page by name and saved from the new node's menu.
for ((i = 0; i < 3; i++)); do
  nome=('Grandioso És Tu' 'Castelo Forte' 'Porque Ele Vive')
  primeira=$((i == 0))
  e2e_no_menu 'Músicas do Evento' 'Nova Música' "$( ((primeira)) && echo 2-menu-das-musicas)"
  sleep 0.5
  e2e_type "${nome[$i]}"
  sleep 0.3
  ((primeira)) && e2e_shot 3-nova-musica >/dev/null
  e2e_no_menu 'Nova Música' Salva "$( ((primeira)) && echo 4-menu-da-nova-musica)"
  sleep 0.6
done
e2e_shot 5-tres-musicas >/dev/null
e2e_expect "as três músicas na ordem 1, 2, 3" \
  "$(e2e_sql "SELECT group_concat(a.NumOrdem || ' ' || m.Nome, '|') FROM (SELECT * FROM Agenda ORDER BY NumOrdem) a JOIN Musicas m ON m.Codigo = a.CodMusica JOIN Eventos e ON e.Codigo = a.CodEvento WHERE e.Nome = 'Culto de Louvor'")" \
  "1 Grandioso És Tu|2 Castelo Forte|3 Porque Ele Vive"

# Two performers for every song: Ana sings, Bruno plays the keyboard. The
# people are a drop-down that starts with the focus; typing the start of a
# name finds it (a blank would open the list).
e2e_no_menu 'Músicas do Evento' 'Alocação de ParticipantesXFuncoes...'
w=$(e2e_wait_window 'Alocação de Participantes/Funções$')
e2e_type 'Ana'
sleep 0.3
e2e_key alt+i
# back in the drop-down through its label
e2e_key alt+t
e2e_type 'Bruno'
sleep 0.3
e2e_key alt+i
sleep 0.3
e2e_shot 6-participantes "$w" >/dev/null
# the drop-down open, Bruno chosen
e2e_key alt+t alt+Down
sleep 0.4
e2e_shot 6b-lista-de-pessoas >/dev/null
e2e_key Escape
e2e_key alt+o
e2e_wait_gone "$w"
e2e_expect "os dois participantes em cada uma das três músicas" \
  "$(e2e_sql "SELECT Count(*) FROM ParticipantesXFuncoesNaMusica x JOIN Agenda a ON a.Codigo = x.CodAgenda JOIN Eventos e ON e.Codigo = a.CodEvento WHERE e.Nome = 'Culto de Louvor'")" 6

# The allocation tool from the event's menu.
e2e_no_menu 'Culto de Louvor' 'Alocação de Recursos para as Músicas do Evento...' 7-menu-do-evento
w=$(e2e_wait_window 'Alocação de Recursos Materiais$')
sleep 0.5
e2e_shot 8-ferramenta "$w" >/dev/null
e2e_expect "o microfone que o casamento reservou não é oferecido" \
  "$(e2e_sql "SELECT Count(*) FROM RecursosReservados r JOIN Eventos e ON e.Codigo = r.CodEvento WHERE e.Nome = 'Culto de Louvor'")" 0
# Bruno's stand for "Castelo Forte": the free stand, added.
ESTANTE='Bruno Lima | Estante de partitura (rec. compartilhado)'
e2e_registro "$ESTANTE | Castelo Forte"
sleep 0.3
e2e_key alt+a
sleep 0.5
e2e_shot 9-estante-alocada "$w" >/dev/null
e2e_expect "a estante reservada para o Bruno na música, no horário do culto" \
  "$(e2e_sql "SELECT p.Nome || '|' || m.Nome || '|' || t.Nome || '|' || r.DataHoraInicio || '|' || r.DataHoraFim FROM RecursosReservados r JOIN Participantes p ON p.Codigo = r.CodParticipante JOIN Musicas m ON m.Codigo = r.CodMusica JOIN RecursosTecnicos t ON t.Codigo = r.CodRecTecnico JOIN Eventos e ON e.Codigo = r.CodEvento WHERE e.Nome = 'Culto de Louvor'")" \
  "Bruno Lima|Castelo Forte|Estante preta|2027-01-10 19:00:00|2027-01-10 21:00:00"
# The same stand for Bruno in "Grandioso És Tu" too: one resource may serve
# several songs of the event.
e2e_registro "$ESTANTE | Grandioso És Tu"
sleep 0.3
e2e_key alt+a
sleep 0.5
e2e_shot 9b-estante-em-duas-musicas "$w" >/dev/null
e2e_expect "a mesma estante nas duas músicas do Bruno" \
  "$(e2e_sql "SELECT group_concat(m.Nome, '|') FROM (SELECT * FROM RecursosReservados ORDER BY CodMusica) r JOIN Musicas m ON m.Codigo = r.CodMusica JOIN RecursosTecnicos t ON t.Codigo = r.CodRecTecnico WHERE t.Nome = 'Estante preta'")" \
  "$(e2e_sql "SELECT group_concat(Nome, '|') FROM (SELECT * FROM Musicas WHERE Nome IN ('Grandioso És Tu', 'Castelo Forte') ORDER BY Codigo)")"
# What is still needed.
e2e_key alt+p
e2e_answer 10-pendencias
# ... saved to a text file from the button's menu (a right click on it).
e2e_menu_de botao 'Pendências' Salva 11-menu-pendencias
d=$(e2e_wait_window '^Quorvelle - Salvamento de lista de pendências$')
sleep 0.3
e2e_shot 12-salvar-pendencias "$d" >/dev/null
e2e_key ctrl+a
e2e_type "$E2E_DIR/pendencias.txt"
e2e_key Return
e2e_wait_gone "$d"
e2e_expect "a lista de pendências no arquivo, com o microfone que falta à Ana" \
  "$(grep -c '^Lista de Pendências para o Evento "' "$E2E_DIR/pendencias.txt")|$(grep -c '^   Ana Souza - Microfone sem fio (Vocalista E2E) - ' "$E2E_DIR/pendencias.txt")" \
  "1|3"
e2e_key alt+s
e2e_wait_gone "$w"

# Meanwhile a projector was booked by hand for the service, and the
# choir's rehearsal holds it a week later.
e2e_sql "INSERT INTO TiposRecursoTecnico (Nome, Compartilhavel, CodGrupoRecurso) VALUES ('Projetor E2E', 'N', 1);
INSERT INTO RecursosTecnicos (Nome, CodTipo, FormaAquisicao, ForaDeUso) SELECT 'Projetor Epson', Codigo, 'C', 'N' FROM TiposRecursoTecnico WHERE Nome = 'Projetor E2E';
INSERT INTO Eventos (Nome, CodTipoEvento, DataInicial, DataFinal, Externo, Pago, IncluiNaAgenda) SELECT 'Ensaio do coral', Codigo, '2027-01-17 18:00:00', '2027-01-17 20:00:00', 'N', 'N', 'S' FROM TiposEvento WHERE Nome = 'Culto E2E';
INSERT INTO RecursosReservados (CodRecTecnico, CodTipoRecurso, DataHoraInicio, DataHoraFim, CodEvento, CodMusica)
  SELECT r.Codigo, r.CodTipo, e.DataInicial, e.DataFinal, e.Codigo, -9999 FROM RecursosTecnicos r, Eventos e
  WHERE r.Nome = 'Projetor Epson' AND e.Nome IN ('Culto de Louvor', 'Ensaio do coral');" >/dev/null

# The service a week later: changed from the event's menu, the start typed
# (the end follows the type's duration) and saved; the stand Bruno has in
# two songs goes with it to the new hours.
e2e_no_menu 'Culto de Louvor' Altera 13-menu-do-evento
sleep 0.4
e2e_aba 'Informações Gerais do Evento'
e2e_data_hora 'Início previsto' '170120271900'
e2e_key Tab
w=$(e2e_wait_window '^Confirmação$')
e2e_key alt+s
e2e_wait_gone "$w"
sleep 0.3
e2e_shot 14-uma-semana-depois >/dev/null
e2e_no_menu 'Culto de Louvor' Salva
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 15-realocar "$w" >/dev/null
e2e_key alt+s
e2e_wait_gone "$w"
# The choir's rehearsal holds the projector then: its reservation is kept
# in the old hours as pending.
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 15b-projetor-ocupado "$w" >/dev/null
e2e_key alt+n
e2e_wait_gone "$w"
# what happened to the reservations, that the list is on the clipboard, then
# the songs added today offered to the sequencer
e2e_answer 16-alocacoes-alteradas
e2e_answer 16b-lista-copiada
e2e_answer 17-aviso-do-sequenciador
w=$(e2e_wait_window 'Seqüenciador de Músicas$')
e2e_key Escape
e2e_wait_gone "$w"
sleep 0.5
e2e_shot 18-evento-movido >/dev/null
e2e_expect "a estante das duas músicas no novo horário do culto" \
  "$(e2e_sql "SELECT group_concat(r.DataHoraInicio || '-' || r.DataHoraFim, '|') FROM RecursosReservados r JOIN Eventos e ON e.Codigo = r.CodEvento JOIN RecursosTecnicos t ON t.Codigo = r.CodRecTecnico WHERE e.Nome = 'Culto de Louvor' AND t.Nome = 'Estante preta'")" \
  "2027-01-17 19:00:00-2027-01-17 21:00:00|2027-01-17 19:00:00-2027-01-17 21:00:00"
e2e_expect "o projetor mantido no horário antigo, o culto uma semana depois" \
  "$(e2e_sql "SELECT r.DataHoraInicio || '|' || e.DataInicial FROM RecursosReservados r JOIN Eventos e ON e.Codigo = r.CodEvento JOIN RecursosTecnicos t ON t.Codigo = r.CodRecTecnico WHERE e.Nome = 'Culto de Louvor' AND t.Nome = 'Projetor Epson'")" \
  "2027-01-10 19:00:00|2027-01-17 19:00:00"
e2e_quit "$main"
e2e_log "cenário concluído"
