#!/usr/bin/env bash
# A new user registers an organisation (a legal person) with its CNPJ: "Novo"
# on "Pessoas", the name typed at once, "Jurídica", the bond "Igreja", the
# CNPJ on its identification tab, formatted when the box is left; a wrong
# CNPJ is refused and the right one kept. Everything is reached by caption.
source "$(dirname "$0")/drive.sh"
e2e_begin organizacao
e2e_copy_folder "$E2E_BASE"
e2e_start
main=$(e2e_login master "$E2E_SENHA")

IGREJA='Congregação Batista do Ingá'

e2e_raiz_pessoas "$main"
e2e_no_menu Pessoas Novo
sleep 0.5
e2e_type "$IGREJA"
e2e_escolhe 'Tipo de pessoa' 'Jur'
e2e_escolhe 'Vínculo congregacional' 'Igr'
e2e_aba Identificação
e2e_campo CNPJ '11222333000181'
e2e_key Tab
e2e_shot 1-cnpj >/dev/null
e2e_aba Contato
e2e_campo 'Telefone(s)' '(21) 3333-4444'
e2e_no_menu 'Nova Pessoa' Salva
w=$(e2e_wait_window '^Confirmação$')
e2e_key alt+n
e2e_wait_gone "$w"
e2e_expect "a organização gravada com o CNPJ formatado" \
  "$(e2e_sql "SELECT TipoPessoa, CodVinculo, CPF FROM Participantes WHERE Nome = '$IGREJA'")" 'J|I|11.222.333/0001-81'

# A wrong CNPJ is refused at the save; the one stored stays.
e2e_no "$IGREJA*"
e2e_no_menu "$IGREJA*" Altera
e2e_aba 'Dados Pessoais'
e2e_aba Identificação
e2e_campo CNPJ '11222333000182'
e2e_no_menu "$IGREJA*" Salva
e2e_answer 2-cnpj-invalido
e2e_shot 3-cnpj-em-foco >/dev/null
e2e_no_menu "$IGREJA*" Cancela
e2e_expect "o CNPJ inválido não foi gravado" \
  "$(e2e_sql "SELECT CPF FROM Participantes WHERE Nome = '$IGREJA'")" '11.222.333/0001-81'
e2e_quit "$main"
e2e_log "cenário concluído"
