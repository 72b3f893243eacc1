#!/usr/bin/env bash
# The standard lists shipped in the program folder imported from the
# utilities menu: every term of the order of service at once, then one event
# type with the default time typed anew in its editor.
source "$(dirname "$0")/drive.sh"
e2e_begin importacao
e2e_copy_folder "$E2E_BASE"
antes=$(e2e_sql "SELECT Count(*) FROM TiposItemLiturgia")
e2e_start
main=$(e2e_login master "$E2E_SENHA")

# importa CAPTION: Utilitários > Importação > the list CAPTION; prints the window.
importa() {
  e2e_menu_bar "$main" alt+u 'Importação'
  e2e_menu_item "$1"
  e2e_wait_window "^$E2E_TITULO - Importação de "
}

# Termos Liturgia: "Seleciona todos", "Inserir".
w=$(importa 'Termos Liturgia')
e2e_shot 1-termos "$w" >/dev/null
e2e_key Tab space Tab space
e2e_answer 2-nada-mais
e2e_wait_gone "$w"
termos=$(grep -c . "$E2E_FOLDER/TabelaItensLiturgia.txt")
e2e_expect "todos os termos do arquivo foram inseridos" "$(e2e_sql "SELECT Count(*) FROM TiposItemLiturgia")" \
  "$((antes + termos))"

# Tipos de Evento: the first type chosen, its time typed again, inserted.
w=$(importa 'Tipos de Evento')
e2e_key Home
e2e_shot 3-tipo-escolhido "$w" >/dev/null
e2e_key Tab
e2e_type '0915'
e2e_shot 4-horario-digitado "$w" >/dev/null
e2e_key Tab Tab Tab Tab space
sleep 0.5
e2e_shot 5-depois-de-inserir "$w" >/dev/null
e2e_expect "o tipo de evento entrou com o horário digitado" \
  "$(e2e_sql "SELECT Nome || '|' || Semanal || '|' || DiaDaSemana || '|' || substr(HorarioPadrao, 12, 5) || '|' || DuracaoPadrao
              FROM TiposEvento WHERE Nome = 'Escola bíblica dominical'")" \
  "Escola bíblica dominical|S|1|09:15|001:30"
e2e_key Escape
e2e_wait_gone "$w"
e2e_quit "$main"
e2e_log "cenário concluído"
