#!/usr/bin/env bash
# The report road as a new user meets it: "Relatórios" shows its families;
# three reports open their parameter window and are cancelled, each leaving
# the window closed. Then the people filter: "Filtra..." on the people root
# opens "Filtragem de Pessoas", the members (bond) born in March (birthday
# period) narrow the tree and the home list; after a restart "Filtra..."
# brings the same choices back and "Muda Filtro..." shows them again.
source "$(dirname "$0")/drive.sh"
e2e_begin filtro_de_pessoas
e2e_copy_folder "$E2E_BASE"
codigo=$(e2e_sql "SELECT Max(Codigo) FROM Participantes")
for pessoa in 'Ana Março|M|1985-03-14' 'Bruno Julho|M|1990-07-02' 'Carla Março|C|1992-03-20' 'Davi Março|M|1970-03-05'; do
  IFS='|' read -r nome vinculo nascimento <<<"$pessoa"
  codigo=$((codigo + 1))
  e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc)
           VALUES ($codigo, '$nome', 'F', 'F', '$vinculo', 'S', '$nascimento 00:00:00')" >/dev/null
done
e2e_sql "UPDATE ValoresChave SET UltimoCodigo = $codigo WHERE Tabela = 'Participantes'" >/dev/null
e2e_start
main=$(e2e_login master "$E2E_SENHA")

# The report families, one submenu after the other.
e2e_key alt+r
sleep 0.4
e2e_shot 1-relatorios >/dev/null
e2e_key Escape Escape
sleep 0.3

# abre_e_cancela SHOT SUBMENU ITEM: the report item of that caption in that
# submenu of "Relatórios"; its window opens and "Cancela" (Esc) closes it.
abre_e_cancela() {
  local shot=$1 form
  e2e_menu_bar "$main" alt+r "$2"
  e2e_menu_item "$3" "$shot-menu"
  form=$(e2e_wait_window "^$E2E_TITULO\$")
  sleep 0.4
  e2e_shot "$shot" "$form" >/dev/null
  e2e_key Escape
  e2e_wait_gone "$form"
}
# Recursos Materiais, whose reports are all built.
abre_e_cancela 2-recursos-existentes 'Recursos Materiais' 'Recursos Existentes...'
abre_e_cancela 3-reservas-de-recursos 'Recursos Materiais' 'Reservas de Recursos...'
abre_e_cancela 4-status-dos-recursos 'Recursos Materiais' 'Status dos Recursos Materiais...'
e2e_log "ok: três relatórios abriram e fecharam pelo Cancela"

# Visões > Cadastro: the people root's menu.
e2e_raiz_pessoas "$main"
antes=$(e2e_shot 5-arvore-antes "$main" 170 86 258 300)
# "Filtra..." of the root's menu opens "Filtragem de Pessoas".
e2e_no_menu Pessoas 'Filtra...' 6-menu-pessoas
form=$(e2e_wait_window "^$E2E_TITULO - Escolha de Parâmetros ")
sleep 0.5
e2e_shot 7-filtragem "$form" >/dev/null

# vezes N KEY: KEY pressed N times.
vezes() {
  local i keys=()
  for ((i = 0; i < $1; i++)); do keys+=("$2"); done
  e2e_key "${keys[@]}"
}
# The period pickers are stepped by their arrows, whatever today's date: a
# section does not wrap, so a day stepped down far enough is the 1st, up
# far enough the month's last. The pickers open six months each side of
# today, so the end is one year after the start.
inicio_de_marco() {            # the start picker to 1 March of its year
  e2e_controle campo 'Início:'
  e2e_key Home
  vezes 31 Down
  e2e_key Right Right Right
  vezes 12 Down
  vezes 2 Up
}
fim_de_marco() {               # the end picker to 31 March of the start's year
  e2e_controle campo 'Fim:'
  e2e_key Home Right Right Right
  vezes 12 Down
  vezes 2 Up
  e2e_key Right Right Right Down Home
  vezes 31 Up
}
ano=$(date -d '-6 months' +%Y)
# Only the members, born in March.
e2e_botao 'Desmarca todos'
e2e_botao Membro
e2e_botao 'Ativo(a)s'
e2e_botao 'Período de aniversário > Filtra'
inicio_de_marco
fim_de_marco
e2e_shot 8-membros-de-marco "$form" >/dev/null
e2e_botao OK
e2e_wait_gone "$form"
sleep 0.8
e2e_shot 9-filtrado >/dev/null
filtrado=$(e2e_shot 9-arvore "$main" 170 86 258 300)
e2e_same "$antes" "$filtrado" && e2e_fail "o filtro não mudou a árvore"
filtros="$E2E_FOLDER/FiltragemPessoas.ini"
[[ -f $filtros ]] || e2e_fail "os filtros não foram guardados"
for chave in 'chkMembro=TRUE' 'chkCongregado=FALSE' 'chkFiltraPeriodo=TRUE' "dtpckDataInicial=$ano-03-01" "dtpckDataFinal=$ano-03-31"; do
  grep -q "^$chave" "$filtros" || e2e_fail "FiltragemPessoas.ini sem $chave"
done
e2e_log "ok: membros nascidos em março na árvore e na lista, e os filtros guardados"
e2e_quit "$main"

# After a restart "Filtra..." brings the same choices back, and so does "Muda Filtro...".
e2e_start
main=$(e2e_login master "$E2E_SENHA")
e2e_raiz_pessoas "$main"
e2e_no_menu Pessoas 'Filtra...'
form=$(e2e_wait_window "^$E2E_TITULO - Escolha de Parâmetros ")
sleep 0.5
lembrado=$(e2e_shot 10-filtragem-lembrada "$form")
e2e_botao OK
e2e_wait_gone "$form"
sleep 0.8
e2e_same "$filtrado" "$(e2e_shot 11-arvore "$main" 170 86 258 300)" || e2e_fail "a árvore não voltou filtrada"
e2e_no_menu Pessoas 'Muda Filtro...' 12-menu-muda-filtro
form=$(e2e_wait_window "^$E2E_TITULO - Escolha de Parâmetros ")
sleep 0.5
e2e_same "$lembrado" "$(e2e_shot 13-muda-filtro "$form")" || e2e_fail "Muda Filtro... não trouxe as mesmas escolhas"
e2e_key Escape
e2e_wait_gone "$form"
e2e_log "ok: depois de reiniciar, Filtra... e Muda Filtro... trazem as mesmas escolhas"
e2e_quit "$main"
e2e_log "cenário concluído"
