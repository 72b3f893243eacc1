#!/usr/bin/env bash
# A new user registers people after the first run: a person with an accented
# name and a CPF, then (answering the "another?" question) a church with a
# CNPJ; changes the person to congregate in that church; tries a bad CPF
# (a clear message, nothing saved); finds the person by her number; is
# refused deleting the church somebody congregates in and deletes the person,
# whom nothing refers to.
source "$(dirname "$0")/drive.sh"
e2e_begin cadastro_de_pessoas
e2e_copy_folder "$E2E_BASE"
e2e_start
main=$(e2e_login master "$E2E_SENHA")

PESSOA='Conceição Araújo Lima'
IGREJA='Igreja Batista do Ingá'

# Every tab, box, row and menu item by its caption.
# The menu of a tree row (a person's row is captioned with her name first), then its item.
menu_do_no() {
  e2e_no_menu "$1" "$2"
  sleep 0.5
}
NOVO=Novo BUSCA_NUMID='Buscar pelo Nº Id...'
ALTERA=Altera EXCLUI=Exclui SALVA=Salva CANCELA=Cancela

# The message box of the program now: screenshot NAME, its text checked, answered with KEY.
responde() {
  local titulo=$1 nome=$2 tecla=$3 w
  w=$(e2e_wait_window "$titulo")
  e2e_shot "$nome" "$w" >/dev/null
  e2e_key "$tecla"
  e2e_wait_gone "$w"
  e2e_focus "$main"
}

pessoa() { e2e_sql "SELECT $1 FROM Participantes WHERE Nome = '$2'"; }

# Visões > Cadastro, the people root opened.
e2e_raiz_pessoas "$main"

# A new person: name, number, phone and CPF.
menu_do_no Pessoas "$NOVO"
e2e_shot 1-nova-pessoa >/dev/null
e2e_campo Nome "$PESSOA"
e2e_escolhe 'Estado civil' 'Casad'
e2e_campo 'Nº Identificador' '101'
e2e_aba Contato
e2e_campo 'Telefone(s)' '(21) 2222-3333 (res)'
e2e_aba Documentação
e2e_campo CPF '52998224725'
e2e_key Tab
e2e_shot 2-cpf >/dev/null
menu_do_no 'Nova Pessoa' $SALVA
# Another person? Yes: the church.
responde '^Confirmação$' 3-outra-pessoa Return
e2e_expect "a pessoa foi gravada com o nome acentuado e o CPF formatado" \
  "$(pessoa 'NumID, CPF, TipoPessoa, CodVinculo' "$PESSOA")" '101|529.982.247-25|F|M'
e2e_expect "o estado civil foi gravado pelo seu código" \
  "$(e2e_sql "SELECT EC.Nome FROM Participantes P JOIN EstadosCivis EC ON EC.Codigo = P.EstadoCivil
              WHERE P.Nome = '$PESSOA'")" 'Casado(a)'

e2e_campo Nome "$IGREJA"
e2e_escolhe 'Tipo de pessoa' 'Jur'
e2e_escolhe 'Vínculo congregacional' 'Igr'
e2e_aba Identificação
e2e_campo CNPJ '11222333000181'
e2e_key Tab
e2e_aba Contato
e2e_campo 'Telefone(s)' '(21) 3333-4444'
e2e_shot 4-igreja >/dev/null
menu_do_no 'Nova Pessoa' $SALVA
responde '^Confirmação$' 5-sem-outra alt+n
e2e_expect "a igreja foi gravada com o CNPJ formatado" \
  "$(pessoa 'TipoPessoa, CodVinculo, CPF' "$IGREJA")" 'J|I|11.222.333/0001-81'
e2e_shot 6-gravadas >/dev/null

# The person changed: she congregates in the church.
e2e_no "$PESSOA*"
sleep 0.5
menu_do_no "$PESSOA*" $ALTERA
e2e_aba 'Informações eclesiásticas'
e2e_escolhe Congrega 'Na'
e2e_escolhe 'Igreja em que congrega' 'Igreja B'
e2e_shot 7-congrega >/dev/null
menu_do_no "$PESSOA*" $SALVA
e2e_expect "a alteração foi gravada: congrega na igreja" \
  "$(e2e_sql "SELECT P.Congrega, I.Nome FROM Participantes P JOIN Participantes I ON I.Codigo = P.CodIgreja
              WHERE P.Nome = '$PESSOA'")" "J|$IGREJA"

# A bad CPF: a clear message, nothing saved.
menu_do_no "$PESSOA*" $ALTERA
e2e_aba Documentação
e2e_campo CPF '123.456.789-00'
menu_do_no "$PESSOA*" $SALVA
responde "^$E2E_TITULO\$" 8-cpf-invalido Return
e2e_shot 9-cpf-em-foco >/dev/null
menu_do_no "$PESSOA*" $CANCELA
e2e_expect "o CPF inválido não foi gravado" "$(pessoa CPF "$PESSOA")" '529.982.247-25'

# Found by her number from the people root.
e2e_no Pessoas
sleep 0.5
menu_do_no Pessoas "$BUSCA_NUMID"
w=$(e2e_wait_window '^QUORVELLE 3.0$')
e2e_shot 10-busca "$w" >/dev/null
e2e_type '101'
e2e_key Return
e2e_wait_gone "$w"
e2e_focus "$main"
sleep 0.5
e2e_shot 11-encontrada >/dev/null

# The search lists everybody by name: the person, the church, the master.
# Deleting the church somebody congregates in is refused.
e2e_no "$IGREJA*"
sleep 0.5
menu_do_no "$IGREJA*" $EXCLUI
responde '^Confirmação$' 12-exclui-igreja Return
responde "^$E2E_TITULO\$" 13-recusa Return
e2e_expect "a igreja em que alguém congrega não foi excluída" "$(pessoa 'Count(*)' "$IGREJA")" 1

# The person, whom nothing refers to, is deleted.
e2e_no "$PESSOA*"
sleep 0.5
menu_do_no "$PESSOA*" $EXCLUI
responde '^Confirmação$' 14-exclui-pessoa Return
sleep 0.5
e2e_shot 15-excluida >/dev/null
e2e_expect "a pessoa foi excluída" "$(pessoa 'Count(*)' "$PESSOA")" 0
e2e_expect "a igreja ficou" "$(pessoa 'Count(*)' "$IGREJA")" 1
e2e_quit "$main"
e2e_log "cenário concluído"
