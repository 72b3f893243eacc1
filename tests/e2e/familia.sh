#!/usr/bin/env bash
# A new user links a husband, his wife and their son from the people tree
# (the son offered to the mother too), sees the family group under each of
# them with the masculine and feminine names, adds a baptism to the son's
# history and admits him by a movement, changing his bond to member: on the
# page and in the tree. Then a new kind of number from the numbers tab, the
# son's personal history (a report of his baptism and admission), and the
# small editors of the file menu, with an age band recorded.
source "$(dirname "$0")/drive.sh"
e2e_begin familia
e2e_copy_folder "$E2E_BASE"
codigo=$(e2e_sql "SELECT Max(Codigo) FROM Participantes")
for pessoa in 'Pedro Souza|M|M|1980-03-01' 'Maria Souza|F|M|1982-07-15' 'Lucas Souza|M|C|2012-09-09'; do
  IFS='|' read -r nome sexo vinculo nascimento <<<"$pessoa"
  codigo=$((codigo + 1))
  e2e_sql "INSERT INTO Participantes (Codigo, Nome, NomeEmail, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc, Tel)
           VALUES ($codigo, '$nome', '${nome%% *}', 'F', '$sexo', '$vinculo', 'S', '$nascimento 00:00:00', 'NI')" >/dev/null
done
e2e_start
main=$(e2e_login master "$E2E_SENHA")

responde() {
  local titulo=$1 nome=$2 tecla=$3 w
  w=$(e2e_wait_window "$titulo")
  e2e_shot "$nome" "$w" >/dev/null
  e2e_key "$tecla"
  e2e_wait_gone "$w"
  e2e_focus "$main"
}
# The people root opened again from the keyboard: everybody by name.
abre_raiz() {
  e2e_no Pessoas
  e2e_key Left
  e2e_key Right
  sleep 0.5
}
# The kinship dialog on the family group in sight: the relative typed, the
# relationship chosen by its caption, OK.
novo_familiar() {
  local parente=$1 relacao=$2 nome=$3 w
  e2e_no Família
  e2e_no_menu Família 'Novo Familiar...'
  sleep 0.5
  w=$(e2e_wait_window "^$E2E_TITULO\$")
  e2e_type "$parente"
  e2e_botao "$relacao"
  e2e_shot "$nome" "$w" >/dev/null
  e2e_key Return
  echo "$w"
}
rel() { e2e_sql "SELECT Count(*) FROM Relacionamentos WHERE CodOrigem = (SELECT Codigo FROM Participantes WHERE Nome = '$1')
                 AND CodDestino = (SELECT Codigo FROM Participantes WHERE Nome = '$2') AND CodTipoRelacionamento = $3"; }

# Visões > Cadastro, the root opened: José (the master), Lucas, Maria, Pedro.
e2e_raiz_pessoas "$main"
# Pedro opened: "Família" is the row under him.
e2e_no 'Pedro Souza*'
e2e_key Right
sleep 0.5
e2e_shot 1-grupos-de-pedro >/dev/null
# Pedro is Maria's husband.
w=$(novo_familiar 'Maria' 'É marido de' 2-marido)
e2e_wait_gone "$w"
e2e_focus "$main"
e2e_expect "Pedro é marido de Maria" "$(rel 'Pedro Souza' 'Maria Souza' 8)" 1
# Pedro is Lucas's father; Lucas is offered as Maria's son too.
w=$(novo_familiar 'Lucas' 'É pai de' 3-pai)
responde '^Confirmação$' 4-oferta-mae Return
e2e_expect "Pedro é pai de Lucas" "$(rel 'Pedro Souza' 'Lucas Souza' 1)" 1
e2e_expect "Maria é mãe de Lucas" "$(rel 'Maria Souza' 'Lucas Souza' 1)" 1
sleep 0.5
e2e_shot 5-familia-de-pedro >/dev/null

# abre CAPTION...: each row of that caption opened in turn.
abre() {
  local no
  for no in "$@"; do
    e2e_no "$no"
    e2e_key Right
    sleep 0.3
  done
}
# Maria's and Lucas's families, from the root again.
abre_raiz
abre 'Maria Souza*' Família 'É Esposa de' 'É Mãe de'
sleep 0.5
e2e_shot 6-familia-de-maria >/dev/null
abre_raiz
abre 'Lucas Souza*' Família 'É Filho de'
sleep 0.5
e2e_shot 7-familia-de-lucas >/dev/null

# Lucas's page: a baptism in the history.
e2e_no 'Lucas Souza*'
sleep 0.5
e2e_aba Histórico
e2e_botao Novo
e2e_escolhe 'Tipo de informação' 'Bat'
sleep 0.4
e2e_campo Igreja 'Igreja Batista do Ingá'
e2e_campo Pastor 'Pr. Paulo Reis'
e2e_shot 9-batismo >/dev/null
e2e_botao Salva
sleep 0.5
e2e_shot 10-batismo-gravado >/dev/null
e2e_expect "o batismo ficou no histórico de Lucas" \
  "$(e2e_sql "SELECT T.Nome, H.Complemento, H.Complemento2 FROM Historico H JOIN TiposHistorico T ON T.Codigo = H.CodTipoHistorico
              WHERE H.CodParticipante = (SELECT Codigo FROM Participantes WHERE Nome = 'Lucas Souza')")" \
  'Batismo|Igreja Batista do Ingá|Pr. Paulo Reis'

# The movement tab, by its caption.
e2e_aba Movimentação
e2e_shot 11-movimentacao >/dev/null
e2e_botao Novo
e2e_botao Admissão
e2e_controle campo 'Motivo:'
sleep 0.3
e2e_type 'Batismo'
e2e_key Return
e2e_campo 'Igreja:' 'Igreja Batista do Ingá'
e2e_shot 12-admissao >/dev/null
e2e_botao Salva
responde '^Confirmação$' 13-muda-vinculo Return
w=$(e2e_wait_window "^$E2E_TITULO\$")
e2e_shot 14-novo-vinculo "$w" >/dev/null
e2e_key Return
e2e_wait_gone "$w"
responde "^$E2E_TITULO\$" 15-vinculo-alterado Return
sleep 0.5
e2e_shot 16-membro >/dev/null
e2e_expect "Lucas foi admitido por batismo" \
  "$(e2e_sql "SELECT M.Sentido, T.Nome FROM Movimentacoes M JOIN TiposMovimento T ON T.Codigo = M.CodTipoMov
              WHERE M.CodParticipante = (SELECT Codigo FROM Participantes WHERE Nome = 'Lucas Souza')")" 'A|Batismo'
e2e_expect "o vínculo de Lucas passou a Membro" "$(e2e_sql "SELECT CodVinculo FROM Participantes WHERE Nome = 'Lucas Souza'")" M

# The numbers tab, between the history and the movements: "..." opens the
# kinds of numbers.
e2e_aba Números
e2e_shot 17-numeros >/dev/null
e2e_botao '...'
w=$(e2e_wait_window ' - Cadastro de Informações Numéricas$')
e2e_shot 18-tipos-numericos "$w" >/dev/null
e2e_botao Novo
e2e_type 'Nº de visitantes'
e2e_botao Salva
sleep 0.4
e2e_shot 19-tipo-numerico-novo "$w" >/dev/null
e2e_botao OK
e2e_wait_gone "$w"
e2e_focus "$main"
e2e_expect "o novo tipo de informação numérica, com o código do contador" \
  "$(e2e_sql "SELECT Codigo > 9 FROM TiposNumericos WHERE Nome = 'Nº de visitantes'")" 1

# Lucas's personal history, from "Histórico" of the history tab.
e2e_aba Histórico
e2e_shot 20-aba-historico >/dev/null
e2e_botao Histórico          # the personal history, previewed as a report
e2e_previa 'Histórico de Lucas Souza' 21-historico-pessoal

# The small editors of the file menu, from its end upwards.
menu_arquivo() { e2e_menu_bar "$main" alt+a "$2" "$1"; }
menu_arquivo 22-menu-arquivo 'Cadastro de Tipos de Equipe X Tipos de Histórico'
w=$(e2e_wait_window ' - Configuração do Histórico Automático$')
e2e_shot 23-historico-automatico "$w" >/dev/null
e2e_key Escape
e2e_wait_gone "$w"
menu_arquivo 24-menu-arquivo 'Cadastro de Tipos de Histórico'
w=$(e2e_wait_window ' - Cadastro de Tipos de Histórico$')
e2e_shot 25-tipos-de-historico "$w" >/dev/null
e2e_key Escape
e2e_wait_gone "$w"
menu_arquivo 26-menu-arquivo 'Cadastro de Faixas Etárias'
w=$(e2e_wait_window ' - Faixas Etárias$')
e2e_shot 27-faixas-etarias "$w" >/dev/null
e2e_botao Novo
e2e_type 'Universitários'
e2e_key Return
e2e_type '18'
e2e_key Return
e2e_type '24'
e2e_botao Salva
sleep 0.4
e2e_shot 28-faixa-universitarios "$w" >/dev/null
e2e_botao Sair
e2e_wait_gone "$w"
e2e_expect "a faixa etária dos universitários" "$(e2e_sql "SELECT IdadeInic, IdadeFim FROM FaixasEtarias WHERE Nome = 'Universitários'")" '18|24'
e2e_quit "$main"
e2e_log "cenário concluído"
