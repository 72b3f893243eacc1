#!/usr/bin/env bash
# A new user opens "Mala Direta > Via E-mail", creates the message type
# "Aniversário" with the person's name and birthday in it, is refused
# deleting the system's own type "Em Branco", then starts a new e-mail of the
# new type, chooses its registered recipients in "Destinatários de e-mail"
# by a part of the name and sees the text written for the one chosen.
source "$(dirname "$0")/drive.sh"
e2e_begin email
e2e_copy_folder "$E2E_BASE"
codigo=$(( $(e2e_sql "SELECT Max(Codigo) FROM Participantes") + 1 ))
e2e_sql "INSERT INTO Participantes (Codigo, Nome, NomeEmail, Email100, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc)
         VALUES ($codigo, 'Maria Aparecida Lima', 'Maria', 'maria@exemplo.org', 'F', 'F', 'M', 'S',
                 '1985-03-25 00:00:00'),
                ($((codigo + 1)), 'Marcos Pereira', 'Marcos', 'marcos@exemplo.org', 'F', 'M', 'M', 'S',
                 '1979-08-02 00:00:00');
         UPDATE ValoresChave SET UltimoCodigo = $((codigo + 1)) WHERE Tabela = 'Participantes'" >/dev/null
tipos_antes=$(e2e_sql "SELECT Count(*) FROM TipoEmail")
e2e_start
main=$(e2e_login master "$E2E_SENHA")

# Mala Direta > Via E-mail.
e2e_key alt+m
sleep 0.3
e2e_shot 1-menu-mala-direta >/dev/null
e2e_key v   # "&Via E-mail"
ger=$(e2e_wait_window "^$E2E_TITULO - Criação/Envio de E-Mails\$")
sleep 0.4
e2e_focus "$ger"

# A new message type on its page.
e2e_key alt+t
sleep 0.3
e2e_key alt+n
sleep 0.3
e2e_type 'Aniversário'
e2e_key Tab
e2e_type 'Feliz aniversário, <NomeEmailPes>!'
e2e_key Tab
e2e_type 'Olá, <NomePes>! Parabéns pelo seu dia, <DataAnivPes>.'
e2e_shot 2-novo-tipo "$ger" >/dev/null
e2e_key alt+s
sleep 0.5
e2e_expect "o tipo novo é do usuário" \
  "$(e2e_sql "SELECT Assunto || '|' || Corpo || '|' || Sistema FROM TipoEmail WHERE Nome = 'Aniversário'")" \
  "Feliz aniversário, <NomeEmailPes>!|Olá, <NomePes>! Parabéns pelo seu dia, <DataAnivPes>.|N"
e2e_shot 3-tipo-salvo "$ger" >/dev/null

# The system's blank type cannot be deleted.
e2e_key alt+z
sleep 0.2
e2e_type 'Em'
sleep 0.3
e2e_key alt+x
e2e_answer 4-tipo-protegido
e2e_expect "nenhum tipo excluído" "$(e2e_sql "SELECT Count(*) FROM TipoEmail")" "$((tipos_antes + 1))"

# A new e-mail of the new type, to a registered person.
e2e_focus "$ger"
e2e_key alt+e
sleep 0.3
e2e_key alt+n
tipo=$(e2e_wait_window '^QUORVELLE 3.0 - Escolha de Tipo de Mensagem')
e2e_type 'Aniversário'
e2e_shot 5-escolha-do-tipo "$tipo" >/dev/null
e2e_key Return
e2e_wait_gone "$tipo"
e2e_focus "$ger"
e2e_key alt+d
sleep 0.3
e2e_key p
# The people filter of the report parameters: "Nome contém" "Maria" leaves Marcos out.
pessoas=$(e2e_wait_window "^$E2E_TITULO\$")
sleep 0.4
e2e_key alt+n
e2e_key Tab
e2e_type 'Maria'
e2e_shot 6-destinatarios-de-email "$pessoas" >/dev/null
e2e_key Return
e2e_wait_gone "$pessoas"
# The check of missing values is not wanted now.
verificacao=$(e2e_wait_window '^Confirmação$')
e2e_shot 7-verificacao "$verificacao" >/dev/null
e2e_key alt+n
e2e_wait_gone "$verificacao"
sleep 0.5
e2e_shot 8-previa-da-maria "$ger" >/dev/null

# Closing with the recipient still listed asks first.
e2e_focus "$ger"
e2e_key alt+q
e2e_key s
fecha=$(e2e_wait_window '^Confirmação$')
e2e_shot 9-fechar "$fecha" >/dev/null
e2e_key alt+s
e2e_wait_gone "$ger"
e2e_quit "$main"
e2e_log "cenário concluído"
