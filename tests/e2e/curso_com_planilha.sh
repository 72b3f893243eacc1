#!/usr/bin/env bash
# What the graded-class scenarios share: the spreadsheet folders with the
# grades template in place ($planilhas, $modelos) and the course the class
# stands under. Sourced after drive.sh, once the program folder is copied.
planilhas="$E2E_FOLDER/Arquivos/Planilhas"
modelos="$E2E_FOLDER/Arquivos/ModelosPlanilhas"
mkdir -p "$planilhas" "$modelos"
cp "$QUORVELLE_SOURCE_DIR/tests/teams/planilhas/notas.xls" "$modelos/Modelo.xls"
e2e_sql "INSERT INTO Equipes (Nome, TipoEquipe, CodEquipePai, Ativa, Externa, Virtual)
         VALUES ('Fundamentos da Fé', 'A', 1, 'S', 'N', 'N')"
