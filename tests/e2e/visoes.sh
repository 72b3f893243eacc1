#!/usr/bin/env bash
# "Visões" through its twelve views: each shows its own tree, and the outlook
# bar opens the group of buttons that holds it.
source "$(dirname "$0")/drive.sh"
e2e_begin visoes
e2e_copy_folder "$E2E_BASE"
e2e_start
main=$(e2e_login master "$E2E_SENHA")

# The outlook bar's group of each of the twelve items, in menu order.
grupos=(0 0 0 1 1 1 1 2 2 3 3 4)
itens=(Organograma Qualificação Cadastro Temas Palavras-Chave Músicas Hinários 'Tipos de Evento' Agenda Inventário
       Fornecedores 'Rede de Afiliados')
declare -a barra titulo
for ((i = 0; i < 12; i++)); do
  e2e_menu_bar "$main" alt+v "${itens[i]}" "$( ((i == 0)) && echo menu-visoes)"
  sleep 0.4
  barra[i]=$(e2e_shot "$i-barra" "$main" 0 58 165 688)
  titulo[i]=$(e2e_shot "$i-arvore" "$main" 170 58 258 690)
  e2e_shot "$i" >/dev/null
done

for ((i = 0; i < 12; i++)); do
  for ((j = i + 1; j < 12; j++)); do
    e2e_same "${titulo[i]}" "${titulo[j]}" && e2e_fail "os itens $i e $j mostram a mesma árvore"
    if ((grupos[i] == grupos[j])); then
      e2e_same "${barra[i]}" "${barra[j]}" || e2e_fail "os itens $i e $j deveriam abrir o mesmo grupo da barra"
    else
      e2e_same "${barra[i]}" "${barra[j]}" && e2e_fail "os itens $i e $j deveriam abrir grupos diferentes da barra"
    fi
  done
done
e2e_log "ok: doze visões, cada uma com a sua árvore, e a barra acompanha"
e2e_quit "$main"
e2e_log "cenário concluído"
