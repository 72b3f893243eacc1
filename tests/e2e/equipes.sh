#!/usr/bin/env bash
# The organisation chart as a new user works it: a ministry, a course with a
# class group and a cell under the church, each from the team menu; the cell
# dragged onto the ministry; the chart printed; the ministry deactivated and
# brought back from "Utilitários"; a team with members refused on delete.
source "$(dirname "$0")/drive.sh"
e2e_begin equipes
e2e_copy_folder "$E2E_BASE"
# A team with a member, as the people register leaves it.
e2e_sql "INSERT INTO Equipes (Nome, TipoEquipe, CodEquipePai, Ativa, Externa, Virtual)
         VALUES ('Diaconia', 'M', 1, 'S', 'N', 'N')"
e2e_sql "INSERT INTO EquipesXParticipantes (CodEquipe, CodParticipante) SELECT Codigo, 1 FROM Equipes WHERE Nome = 'Diaconia'"
# The desktop's opener stands in for the word processor: it notes what it was given.
mkdir -p "$E2E_DIR/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/aberto.txt"\n' "$E2E_DIR" >"$E2E_DIR/bin/xdg-open"
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"
# Reactivating is a right of its own, which the administrator of the first
# run holds like every other.
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# The rows of the chart (window coordinates, for the drag) and the items of the team menu.
linha() { e2e_tree_row "$1"; }
declare -A item=([altera]=Altera [exclui]=Exclui [salva]=Salva [nova]='Nova Equipe' [turma]='Nova Turma'
                 [imprime]='Imprimir...')
# menu_no NODE ITEM [SHOT]: the team menu of the node of that caption, and one of its items.
menu_no() {
  e2e_no_menu "$1" "${item[$2]}" "${3:-}"
  sleep 0.3
}
# responde TITLE SHOT KEY: the dialog of that title, answered with KEY.
responde() {
  local w; w=$(e2e_wait_window "$1")
  e2e_shot "$2" "$w" >/dev/null
  e2e_key "$3"
  e2e_wait_gone "$w"
}
pai_de() { e2e_sql "SELECT p.Nome FROM Equipes e INNER JOIN Equipes p ON p.Codigo = e.CodEquipePai WHERE e.Nome = '$1'"; }
tipo_de() { e2e_sql "SELECT TipoEquipe FROM Equipes WHERE Nome = '$1'"; }

# A ministry under the church: the type typed into its box.
menu_no "$E2E_IGREJA" nova 1-menu-da-igreja
e2e_type 'Ministério de Louvor'
e2e_key Tab
e2e_type 'Min'
e2e_texto Missão
e2e_type 'Servir com alegria'
e2e_shot 2-novo-ministerio >/dev/null
menu_no 'Nova Equipe' salva
e2e_expect "o ministério gravado sob a igreja" "$(pai_de 'Ministério de Louvor')|$(tipo_de 'Ministério de Louvor')" \
  "$E2E_IGREJA|N"
e2e_expect "a missão gravada como texto formatado" \
  "$(e2e_sql "SELECT substr(Missao, 1, 5) FROM Equipes WHERE Nome = 'Ministério de Louvor'")" '{\rtf'
# The mission's arrow button: the text enlarged in the editor, only to read
# while the ministry is not being changed.
e2e_botao 'Amplia Missão'
w=$(e2e_wait_window 'somente leitura')
sleep 0.5
e2e_shot 2b-missao-ampliada "$w" >/dev/null
e2e_key Escape
e2e_wait_gone "$w"
e2e_focus "$main"

# A course, and a class group under it: the course's menu offers "Nova Turma".
menu_no "$E2E_IGREJA" nova
e2e_type 'Curso de Teologia'
e2e_key Tab
e2e_type 'Cla'
menu_no 'Nova Equipe' salva
menu_no 'Curso de Teologia' turma 3-menu-do-curso
e2e_type 'Turma 2027'
e2e_shot 4-nova-turma >/dev/null
menu_no 'Nova Equipe' salva
e2e_expect "a turma gravada sob o curso" "$(pai_de 'Turma 2027')|$(tipo_de 'Turma 2027')" "Curso de Teologia|U"

# A cell under the church: its own tab comes forward with the name.
menu_no "$E2E_IGREJA" nova
e2e_type 'Célula Esperança'
e2e_key Tab
e2e_type 'Peq'
e2e_shot 5-nova-celula >/dev/null
menu_no 'Nova Equipe' salva
e2e_expect "a célula gravada sob a igreja" "$(pai_de 'Célula Esperança')|$(tipo_de 'Célula Esperança')" "$E2E_IGREJA|C"
e2e_shot 6-organograma >/dev/null

# The cell dragged onto the ministry, confirmed.
y1=$(linha 5) y2=$(linha 2)
xdotool mousemove --window "$main" --sync 300 "$y1" mousedown 1
sleep 0.2
for i in 4 8 12 16; do
  xdotool mousemove --window "$main" --sync 300 $((y1 + (y2 - y1) * i / 16))
  sleep 0.1
done
sleep 0.3
xdotool mouseup 1
responde '^Confirmação$' 7-confirma-movimento alt+s
sleep 0.4
e2e_shot 8-celula-movida >/dev/null
e2e_expect "a célula arrastada para o ministério" "$(pai_de 'Célula Esperança')" "Ministério de Louvor"

# The chart printed with its people, as an RTF document, in the tree's order.
menu_no "$E2E_IGREJA" imprime
responde '^Confirmação$' 9-com-pessoas alt+s
w=$(e2e_wait_window '^Salvar como$')
e2e_shot 10-salvar-organograma "$w" >/dev/null
e2e_key ctrl+a
e2e_type "$E2E_DIR/Organograma.rtf"
e2e_key Return
e2e_wait_gone "$w"
sleep 0.4
e2e_shot 11-organograma-impresso >/dev/null
[[ $(head -c 5 "$E2E_DIR/Organograma.rtf" 2>/dev/null) == '{\rtf' ]] || e2e_fail "o organograma não foi gravado em RTF"
texto=$(unrtf --text "$E2E_DIR/Organograma.rtf" 2>/dev/null | iconv -f WINDOWS-1252 -t UTF-8 | grep -v '^###' | sed 's/^ *//' | grep .)
ordem=$(grep -x -e 'Ministério de Louvor' -e 'Célula Esperança' -e 'Curso de Teologia' -e 'Turma 2027' -e 'Diaconia' \
          -e "$E2E_MESTRE" <<<"$texto" | paste -sd '>')
e2e_expect "o organograma impresso, com as pessoas" "$ordem" \
  "Diaconia>$E2E_MESTRE>Ministério de Louvor>Célula Esperança>Curso de Teologia>Turma 2027"
for i in $(seq 50); do [[ -s $E2E_DIR/aberto.txt ]] && break; sleep 0.2; done
e2e_expect "o organograma gravado abre no processador de texto" "$(cat "$E2E_DIR/aberto.txt" 2>/dev/null)" \
  "file://${E2E_DIR// /%20}/Organograma.rtf"

# The ministry deactivated: its box unticked, the questions answered, the
# node gone from the chart. (The print left the church's first level: Curso,
# Diaconia, Ministério.)
menu_no 'Ministério de Louvor' altera
e2e_botao Ativa
e2e_shot 12-ativa-desmarcada >/dev/null
menu_no 'Ministério de Louvor' salva
responde '^Confirmação$' 13-confirma-desativacao alt+s
responde '^Confirmação$' 14-data-de-hoje alt+s
e2e_answer 15-ministerio-desativado
sleep 0.3
e2e_shot 16-sem-o-ministerio >/dev/null
e2e_expect "o ministério desativado, com a data de extinção" \
  "$(e2e_sql "SELECT Ativa, Date(DataFin) = Date('now', 'localtime') FROM Equipes WHERE Nome = 'Ministério de Louvor'")" "N|1"

# ... and brought back from "Utilitários > Reativação de Equipes...".
e2e_menu_bar "$main" alt+u 'Reativação de Equipes...' 17-menu-utilitarios
w=$(e2e_wait_window ' - Reativação de Equipes$')
e2e_type 'Min'
e2e_shot 18-reativacao "$w" >/dev/null
e2e_botao Reativar
e2e_answer 19-reativada
e2e_wait_gone "$w"
e2e_expect "o ministério reativado, a data de extinção mantida" \
  "$(e2e_sql "SELECT Ativa, DataFin IS NOT NULL FROM Equipes WHERE Nome = 'Ministério de Louvor'")" "S|1"
arvore_sem=$(e2e_shot 20-arvore-antes "$main" 170 86 258 120)
e2e_no "$E2E_IGREJA"
e2e_key F5
sleep 0.5
e2e_same "$arvore_sem" "$(e2e_shot 21-arvore-atualizada "$main" 170 86 258 120)" \
  && e2e_fail "o ministério reativado não voltou à árvore"
e2e_log "ok: o ministério reativado volta à árvore com Atualiza"

# A team with members is not deleted.
menu_no Diaconia exclui
responde '^Confirmação$' 22-confirma-exclusao alt+s
e2e_answer 23-exclusao-recusada
e2e_expect "a equipe com participantes continua" "$(e2e_sql "SELECT Count(*) FROM Equipes WHERE Nome = 'Diaconia'")" 1
e2e_shot 24-tela-final >/dev/null
e2e_quit "$main"
e2e_log "cenário concluído"
