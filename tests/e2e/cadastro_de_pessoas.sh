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

# The menu of a tree node (a right click at X Y), then its item of that caption.
menu_do_no() {
  rm -f "$E2E_MENUS"
  e2e_click "$main" "$1" "$2" 3
  e2e_menu_item "$3"
  sleep 0.5
}
# Items of the menus: the people root's and a person's.
NOVO=Novo BUSCA_NUMID='Buscar pelo Nº Id...'
ALTERA=Altera EXCLUI=Exclui SALVA=Salva CANCELA=Cancela
# Nodes: the root and the rows under it.
RAIZ_Y=95
no_y() { echo $((RAIZ_Y + 18 * $1)); }

# A box of the page: a click, everything selected, the text typed.
digita_em() {
  e2e_click "$main" "$1" "$2"
  e2e_key ctrl+a
  e2e_type "$3"
}
# A choice of a list box at X Y: its list dropped down, the item's first letters typed, Enter.
escolhe_em() {
  e2e_click "$main" "$1" "$2"
  sleep 0.3
  e2e_type "$3"
  e2e_key Return
  sleep 0.3
}
# Tabs of the personal data.
ABA_Y=199
aba() { e2e_click "$main" "$1" "$ABA_Y"; sleep 0.3; }
# The church information tab lies beyond the tab bar's scroll buttons.
aba_informacoes_eclesiasticas() {
  local i
  for i in 1 2 3 4 5; do e2e_click "$main" 880 "$ABA_Y"; done
  aba 480
}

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
e2e_visao "$main" Cadastro
e2e_click "$main" 300 $RAIZ_Y
e2e_key Right
sleep 0.5

# A new person: name, number, phone and CPF.
menu_do_no 270 $RAIZ_Y "$NOVO"
e2e_shot 1-nova-pessoa >/dev/null
digita_em 800 77 "$PESSOA"
escolhe_em 728 343 'Casad'          # Estado civil
digita_em 728 399 '101'
aba 589
digita_em 743 287 '(21) 2222-3333 (res)'
aba 822
digita_em 720 231 '52998224725'
e2e_key Tab
e2e_shot 2-cpf >/dev/null
menu_do_no 290 "$(no_y 2)" $SALVA
# Another person? Yes: the church.
responde '^Confirmação$' 3-outra-pessoa Return
e2e_expect "a pessoa foi gravada com o nome acentuado e o CPF formatado" \
  "$(pessoa 'NumID, CPF, TipoPessoa, CodVinculo' "$PESSOA")" '101|529.982.247-25|F|M'
e2e_expect "o estado civil foi gravado pelo seu código" \
  "$(e2e_sql "SELECT EC.Nome FROM Participantes P JOIN EstadosCivis EC ON EC.Codigo = P.EstadoCivil
              WHERE P.Nome = '$PESSOA'")" 'Casado(a)'

digita_em 800 77 "$IGREJA"
escolhe_em 800 105 'Jur'
escolhe_em 800 133 'Igr'
aba 503                              # Identificação
digita_em 780 343 '11222333000181'   # CNPJ
e2e_key Tab
aba 589                              # Contato
digita_em 780 287 '(21) 3333-4444'
e2e_shot 4-igreja >/dev/null
menu_do_no 290 "$(no_y 3)" $SALVA
responde '^Confirmação$' 5-sem-outra alt+n
e2e_expect "a igreja foi gravada com o CNPJ formatado" \
  "$(pessoa 'TipoPessoa, CodVinculo, CPF' "$IGREJA")" 'J|I|11.222.333/0001-81'
e2e_shot 6-gravadas >/dev/null

# The person changed: she congregates in the church.
e2e_click "$main" 300 "$(no_y 2)"
sleep 0.5
menu_do_no 300 "$(no_y 2)" $ALTERA
aba_informacoes_eclesiasticas
escolhe_em 713 231 'Na'
escolhe_em 713 259 'Igreja B'
e2e_shot 7-congrega >/dev/null
menu_do_no 300 "$(no_y 2)" $SALVA
e2e_expect "a alteração foi gravada: congrega na igreja" \
  "$(e2e_sql "SELECT P.Congrega, I.Nome FROM Participantes P JOIN Participantes I ON I.Codigo = P.CodIgreja
              WHERE P.Nome = '$PESSOA'")" "J|$IGREJA"

# A bad CPF: a clear message, nothing saved.
menu_do_no 300 "$(no_y 2)" $ALTERA
for i in 1 2 3 4 5; do e2e_click "$main" 865 "$ABA_Y"; done
aba 822
digita_em 720 231 '123.456.789-00'
menu_do_no 300 "$(no_y 2)" $SALVA
responde "^$E2E_TITULO\$" 8-cpf-invalido Return
e2e_shot 9-cpf-em-foco >/dev/null
menu_do_no 300 "$(no_y 2)" $CANCELA
e2e_expect "o CPF inválido não foi gravado" "$(pessoa CPF "$PESSOA")" '529.982.247-25'

# Found by her number from the people root.
e2e_click "$main" 270 $RAIZ_Y
sleep 0.5
menu_do_no 270 $RAIZ_Y "$BUSCA_NUMID"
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
e2e_click "$main" 300 "$(no_y 2)"
sleep 0.5
menu_do_no 300 "$(no_y 2)" $EXCLUI
responde '^Confirmação$' 12-exclui-igreja Return
responde "^$E2E_TITULO\$" 13-recusa Return
e2e_expect "a igreja em que alguém congrega não foi excluída" "$(pessoa 'Count(*)' "$IGREJA")" 1

# The person, whom nothing refers to, is deleted.
e2e_click "$main" 300 "$(no_y 1)"
sleep 0.5
menu_do_no 300 "$(no_y 1)" $EXCLUI
responde '^Confirmação$' 14-exclui-pessoa Return
sleep 0.5
e2e_shot 15-excluida >/dev/null
e2e_expect "a pessoa foi excluída" "$(pessoa 'Count(*)' "$PESSOA")" 0
e2e_expect "a igreja ficou" "$(pessoa 'Count(*)' "$IGREJA")" 1
e2e_quit "$main"
e2e_log "cenário concluído"
