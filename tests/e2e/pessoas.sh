#!/usr/bin/env bash
# The people root opened lists everybody, the master's person page opens from
# the tree, and the home list sorts on a click on its first column's title,
# then the other way. (The Portuguese order of the sort is the window test's.)
source "$(dirname "$0")/drive.sh"
e2e_begin pessoas
e2e_copy_folder "$E2E_BASE"
# Names whose Portuguese order differs from the order of their bytes, and
# bonds in the other order, so that the list's first columns are not alike.
codigo=$(e2e_sql "SELECT Max(Codigo) FROM Participantes")
for pessoa in 'Zélia Prado|C' 'bruno Lima|M' 'Álvaro Reis|V' 'Érica Matos|F'; do
  codigo=$((codigo + 1))
  e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc)
           VALUES ($codigo, '${pessoa%|*}', 'F', 'F', '${pessoa#*|}', 'S', '1980-05-02 00:00:00')" >/dev/null
done
e2e_start
main=$(e2e_login master "$E2E_SENHA")

# Visões > Cadastro
e2e_visao "$main" Cadastro
lista_vazia=$(e2e_shot 1-cadastro "$main" 433 100 590 645)
arvore_fechada=$(e2e_shot 1-arvore "$main" 170 86 258 300)

# The root "Pessoas" opened from the keyboard.
e2e_no Pessoas
e2e_key Right
sleep 0.5
e2e_shot 2-pessoas >/dev/null
lista=$(e2e_shot 2-lista "$main" 433 100 590 645)
arvore=$(e2e_shot 2-arvore "$main" 170 86 258 300)
e2e_same "$arvore_fechada" "$arvore" && e2e_fail "a raiz Pessoas não listou ninguém"
e2e_same "$lista_vazia" "$lista" && e2e_fail "a lista de registros não mostrou as pessoas"
e2e_log "ok: a raiz Pessoas lista as pessoas, na árvore e na lista"

# The master's person: typed in the tree, as a user looks a name up.
e2e_type 'José'
sleep 0.5
e2e_shot 3-tela >/dev/null
e2e_same "$(e2e_shot 3-lista-agora "$main" 433 100 590 645)" "$lista" && e2e_fail "a página da pessoa não abriu"
e2e_log "ok: a página do usuário mestre abre pela árvore"

# Back to the root: the list again, then sorted by a click on its first column's title.
e2e_key Home
sleep 0.5
e2e_shot 4-lista-inicial "$main" 433 150 590 595 >/dev/null
e2e_coluna Vínculo
crescente=$(e2e_shot 5-crescente "$main" 433 150 590 595)
e2e_coluna Vínculo
decrescente=$(e2e_shot 6-decrescente "$main" 433 150 590 595)
e2e_shot 6-tela >/dev/null
e2e_same "$crescente" "$decrescente" && e2e_fail "o clique no título da coluna não ordenou a lista"
e2e_log "ok: o clique no título ordena e o segundo clique inverte a ordem"
e2e_quit "$main"
e2e_log "cenário concluído"
