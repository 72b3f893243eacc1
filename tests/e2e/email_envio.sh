#!/usr/bin/env bash
# A new user sends e-mails through a real mail server on this machine: first
# the music programme of an event to its performer, who gets his song file
# attached; then a notice to three people typed by hand, one of whose
# addresses the server refuses: the failure list tells which and why, the
# user fixes the address and sends that one again.
source "$(dirname "$0")/drive.sh"
e2e_begin email_envio
e2e_copy_folder "$E2E_BASE"

# The mail server: it refuses the mistyped address.
caixa=$E2E_DIR/caixa
mkdir -p "$caixa"
/usr/bin/python3 "$QUORVELLE_SOURCE_DIR/tests/mail/support/servidor_smtp.py" "$caixa" --ate-ser-terminado \
  --recusa bia@exempl.org >"$E2E_DIR/porta" 2>"$E2E_DIR/smtp.log" &
E2E_PIDS="$E2E_PIDS $!"
for ((i = 0; i < 100; i++)); do [[ -s $E2E_DIR/porta ]] && break; sleep 0.1; done
porta=$(head -n 1 "$E2E_DIR/porta")
[[ -n $porta ]] || e2e_fail "o servidor de e-mail não começou"
recebidas() { ls "$caixa"/*.eml 2>/dev/null | wc -l; }

# The user's account on that server; a short pace between messages.
e2e_sql "UPDATE Usuarios SET SMTP = '127.0.0.1:$porta', EMail = 'secretaria@igreja.org', NomeOrigem = 'Secretaria',
         Autentica = 'N' WHERE UserName = 'master'" >/dev/null
remoto=$E2E_FOLDER/QuorvelleRemoto.ini
if grep -qi '^\[Comunicacao\]' "$remoto"; then
  sed -i 's/^\[Comunicacao\]\r\?$/&\nIntervaloEnvio=500/I' "$remoto"
else
  printf '[Comunicacao]\r\nIntervaloEnvio=500\r\n' >>"$remoto"
fi

# An event whose song the guitarist plays, with his chord chart of it.
printf 'C G Am F\n' >"$E2E_DIR/Cifra Grandioso.txt"
codigo=$(( $(e2e_sql "SELECT Max(Codigo) FROM Participantes") + 1 ))
e2e_sql "INSERT INTO Participantes (Codigo, Nome, NomeEmail, Email100, TipoPessoa, Sexo, CodVinculo, Ativo)
         VALUES ($codigo, 'Caio Violão', 'Caio', 'caio@exemplo.org', 'F', 'M', 'M', 'S');
         UPDATE ValoresChave SET UltimoCodigo = $codigo WHERE Tabela = 'Participantes';
         INSERT INTO TiposEvento (Nome) VALUES ('Culto E2E');
         INSERT INTO Eventos (Nome, NomeAgenda, CodTipoEvento, DataInicial, DataFinal, Externo, Pago, IncluiNaAgenda)
           SELECT 'Culto de Louvor', 'Culto de Louvor', Codigo, '2027-01-10 19:00:00', '2027-01-10 21:00:00', 'N', 'N',
                  'S' FROM TiposEvento WHERE Nome = 'Culto E2E';
         INSERT INTO Musicas (Nome, Tipo) VALUES ('Grandioso És Tu', 'H');
         INSERT INTO Agenda (CodEvento, NumOrdem, CodMusica) SELECT (SELECT Max(Codigo) FROM Eventos), 1,
           (SELECT Max(Codigo) FROM Musicas);
         INSERT INTO Funcoes (Nome, TipoFuncao) VALUES ('Violão E2E', 2);
         INSERT INTO ParticipantesXFuncoesNaMusica (CodAgenda, CodParticipante, CodFuncao)
           SELECT (SELECT Max(Codigo) FROM Agenda), $codigo, (SELECT Max(Codigo) FROM Funcoes);
         INSERT INTO ArquivosMusicais (CaminhoArquivo, TipoArquivo) VALUES ('$E2E_DIR/Cifra Grandioso.txt', 'H');
         INSERT INTO MusicasXArquivos (CodMusica, CodArquivo) SELECT (SELECT Max(Codigo) FROM Musicas),
           (SELECT Max(Codigo) FROM ArquivosMusicais);
         INSERT INTO ArquivosXUsuarios (CodArquivo, CodUsuario, TipoUsuario) SELECT (SELECT Max(Codigo) FROM
           ArquivosMusicais), $codigo, 'P'" >/dev/null
e2e_start
main=$(e2e_login master "$E2E_SENHA")
e2e_key alt+m
e2e_key v   # "&Via E-mail"
ger=$(e2e_wait_window "^$E2E_TITULO - Criação/Envio de E-Mails\$")
sleep 0.4
e2e_focus "$ger"

# The music programme: the type, the event, then the performers with their files.
e2e_key alt+n
tipo=$(e2e_wait_window '^QUORVELLE 3.0 - Escolha de Tipo de Mensagem')
e2e_type 'Programação Musical de Evento'
e2e_key Return
e2e_wait_gone "$tipo"
evento=$(e2e_wait_window "^$E2E_TITULO\$")
e2e_shot 1-escolha-do-evento "$evento" >/dev/null
e2e_key Return
e2e_wait_gone "$evento"
e2e_dismiss '^Confirmação$' 2-incluir-participantes alt+s
sleep 0.5
e2e_shot 3-programacao-com-anexo "$ger" >/dev/null
e2e_focus "$ger"
e2e_key alt+i
e2e_key t
fim=$(e2e_wait_window "^$E2E_TITULO\$" 30)
e2e_shot 4-enviados "$fim" >/dev/null
e2e_key Return
e2e_wait_gone "$fim"
e2e_expect "a programação chegou com a cifra" \
  "$(/usr/bin/python3 "$QUORVELLE_SOURCE_DIR/tests/mail/support/le_mensagens.py" "$caixa" |
     /usr/bin/python3 -c 'import json,sys; m=json.loads(sys.stdin.readline()); print(m["to"], [a["nome"] for a in m["anexos"]])')" \
  "caio@exemplo.org ['Cifra Grandioso.txt']"

# A notice to three people typed by hand.
digita() {
  e2e_focus "$ger"
  e2e_key alt+d
  e2e_key n
  local d
  d=$(e2e_wait_window '^QUORVELLE 3.0 - Escolha de Destinatário$')
  e2e_type "$1"
  e2e_key Return
  e2e_type "$2"
  e2e_key Return
  e2e_wait_gone "$d"
}
e2e_focus "$ger"
e2e_key alt+n
tipo=$(e2e_wait_window '^QUORVELLE 3.0 - Escolha de Tipo de Mensagem')
e2e_type 'Em Branco'
e2e_key Return
e2e_wait_gone "$tipo"
# The blank type's text is typed in the body itself.
e2e_texto 'Corpo do e-mail'
e2e_type 'Reunião de ministério no sábado, às 19h.'
digita 'Ana' 'ana@exemplo.org'
digita 'Bia' 'bia@exempl.org'
digita 'Davi' 'davi@exemplo.org'
e2e_shot 5-tres-destinatarios "$ger" >/dev/null
e2e_focus "$ger"
e2e_key alt+i
e2e_key t
aviso=$(e2e_wait_window "^$E2E_TITULO\$" 30)
e2e_shot 6-alguns-nao-enviados "$aviso" >/dev/null
e2e_key Return
e2e_wait_gone "$aviso"
e2e_dismiss '^QUORVELLE 3.0 $' 7-lista-de-falhas Return 0.3
e2e_expect "duas mensagens do aviso chegaram" "$(recebidas)" 3
e2e_shot 8-bia-ficou-na-lista "$ger" >/dev/null

# The address fixed: Bia's row out, in again with the right address, sent.
e2e_focus "$ger"
e2e_key alt+d
e2e_key s
digita 'Bia' 'bia@exemplo.org'
e2e_focus "$ger"
e2e_key alt+i
e2e_key s
ok=$(e2e_wait_window "^$E2E_TITULO\$" 30)
e2e_shot 9-bia-enviado "$ok" >/dev/null
e2e_key Return
e2e_wait_gone "$ok"
e2e_expect "a mensagem da Bia chegou" "$(recebidas)" 4
e2e_expect "o texto digitado chegou com acentos" \
  "$(/usr/bin/python3 "$QUORVELLE_SOURCE_DIR/tests/mail/support/le_mensagens.py" "$caixa" | tail -n 1 |
     /usr/bin/python3 -c 'import json,sys; m=json.loads(sys.stdin.readline()); print(m["to"], m["corpo"].strip())')" \
  "bia@exemplo.org Reunião de ministério no sábado, às 19h."
e2e_focus "$ger"
e2e_key alt+q
e2e_key s
e2e_wait_gone "$ger"
e2e_quit "$main"
e2e_log "cenário concluído"
