#!/usr/bin/env bash
# A church of 30,000 people sorts the home list by a click on the title
# "Nome", after a sort by another column: the names come in Portuguese order
# (accents and capitals do not put a name apart, as they would in the order
# of their bytes), the list's first rows show it, and a second click turns
# the order round. A query's result in "Ferramentas > Consultas Via SQL"
# sorts the same way on a click on its column's title.
source "$(dirname "$0")/drive.sh"
e2e_begin ordem_dos_nomes
e2e_copy_folder "$E2E_BASE"
# The bulk of the church between "B" and "M"; before and after it, names
# whose order in Portuguese is not the order of their bytes.
base=$(e2e_sql "SELECT Max(Codigo) FROM Participantes")
e2e_sql "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000),
         p(k, nome) AS (VALUES (0, 'Bruno'), (1, 'Conceição'), (2, 'Élida'), (3, 'Fábio'), (4, 'João'), (5, 'Márcia'))
         INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc)
         SELECT $base + i, p.nome || ' da Silva ' || printf('%05d', i), 'F', CASE i % 2 WHEN 0 THEN 'F' ELSE 'M' END,
                substr('MCVFT', i % 5 + 1, 1), 'S', printf('%04d-%02d-%02d 00:00:00', 1940 + i % 70, 1 + i % 12, 1 + i % 28)
         FROM n JOIN p ON p.k = i % 6"
codigo=$((base + 30000))
for nome in 'abílio Costa' 'Zé Ávila' 'Ábia Souza' 'zélia Zona' 'Abigail Reis' 'Zuleide Zâmbia' 'Abel Ávila'; do
  codigo=$((codigo + 1))
  e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc)
           VALUES ($codigo, '$nome', 'F', 'F', 'M', 'S', '1980-05-02 00:00:00')" >/dev/null
done

# primeiras COLUMN EXPECTED: the texts of the column COLUMN in the first
# rows in sight, once they read EXPECTED (or the last ones read when the wait
# ends), "|" between them.
primeiras() {
  local i lidas
  for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
    lidas=$(awk -F'\t' -v c="$1 > " '$1 == "celula" && $8 == 1 && index($2, c) == 1 {print substr($2, length(c) + 1)}' \
              "$E2E_CONTROLES" 2>/dev/null | head -4 | paste -sd '|')
    [[ $lidas == "$2" ]] && break
    sleep 0.1
  done
  echo "$lidas"
}

# clica_no_titulo COLUMN WHAT EXPECTED SHOT: a click on the title COLUMN,
# the first names then EXPECTED, the time until they were in sight.
clica_no_titulo() {
  local inicio
  inicio=$(date +%s%N)
  e2e_coluna "$1"
  e2e_expect "a coluna $1 em ordem $2 dos nomes" "$(primeiras "$1" "$3")" "$3"
  e2e_log "as 30.008 pessoas em ordem $2 em $(( ($(date +%s%N) - inicio) / 1000000 )) ms"
  e2e_shot "$4" >/dev/null
}
crescente='Abel Ávila|Ábia Souza|Abigail Reis|abílio Costa'
decrescente='Zuleide Zâmbia|zélia Zona|Zé Ávila|Márcia da Silva 29999'

e2e_start
main=$(e2e_login master "$E2E_SENHA")
e2e_raiz_pessoas "$main"
e2e_coluna Vínculo
e2e_shot 1-por-vinculo >/dev/null

clica_no_titulo Nome crescente "$crescente" 2-crescente
clica_no_titulo Nome decrescente "$decrescente" 3-decrescente

# A query of every name, the newest first; its column sorted by its title.
e2e_menu_bar "$main" alt+f "Consultas Via SQL"
consulta=$(e2e_wait_window '^Consultas Via SQL$')
e2e_botao Nova
e2e_type 'SELECT Nome AS Pessoa FROM Participantes ORDER BY Codigo DESC'
e2e_botao Executa
mais_novas='Abel Ávila|Zuleide Zâmbia|Abigail Reis|zélia Zona'
e2e_expect "a consulta mostra as pessoas" "$(primeiras Pessoa "$mais_novas")" "$mais_novas"
e2e_shot 4-consulta "$consulta" >/dev/null
clica_no_titulo Pessoa crescente "$crescente" 5-consulta-crescente
clica_no_titulo Pessoa decrescente "$decrescente" 6-consulta-decrescente
# The query left unsaved, then the window closed.
e2e_botao Cancela
e2e_botao Sair
e2e_wait_gone "$consulta"
e2e_quit "$main"
e2e_log "cenário concluído"
