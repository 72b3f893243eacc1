#!/usr/bin/env bash
# The people list exported from its popup to both spreadsheet formats: each
# file is handed to the desktop's opener, and a stock spreadsheet program
# (LibreOffice Calc, without a screen) opens it and finds the names as
# texts, the birth dates as dates, the numbers as numbers and a number with
# leading zeros still a text.
source "$(dirname "$0")/drive.sh"
e2e_begin exportacao
e2e_copy_folder "$E2E_BASE"
codigo=$(e2e_sql "SELECT Max(Codigo) FROM Participantes")
for pessoa in 'Zélia Prado|1980-05-02|12|0012' 'Álvaro Reis|1975-11-30|3|0007'; do
  IFS='|' read -r nome nasc caixa numid <<<"$pessoa"
  codigo=$((codigo + 1))
  e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc, TamCaixaPostal, NumID)
           VALUES ($codigo, '$nome', 'F', 'F', 'M', 'S', '$nasc 00:00:00', $caixa, '$numid')" >/dev/null
done
e2e_abertos_guardados
e2e_start
main=$(e2e_login master "$E2E_SENHA")

# Visões > Cadastro, the root "Pessoas" opened: the list of everybody.
e2e_raiz_pessoas "$main"
e2e_shot 1-lista "$main" >/dev/null

# exporta NAME KIND: the popup's export item, the spreadsheet of that kind chosen, every field; waits for the file the opener was given, and the
# message that says where it was written.
exporta() {
  local nome=$1 tipo=$2 antes dialogo campos i
  antes=$(ls "$E2E_DIR/abertos" | wc -l)
  e2e_menu_de celula 'Nome > Álvaro Reis' 'Exportação para o MS Excel e Calc (brOffice/Open Office)' "$nome-1-menu"
  dialogo=$(e2e_wait_window '^Exportação para planilha$')
  e2e_botao "$tipo"
  e2e_shot "$nome-2-planilha" "$dialogo" >/dev/null
  e2e_key Return
  e2e_wait_gone "$dialogo"
  campos=$(e2e_wait_window "^$E2E_TITULO\$")
  e2e_botao 'Marca todos'
  e2e_shot "$nome-3-campos" "$campos" >/dev/null
  e2e_botao OK
  e2e_wait_gone "$campos"
  for ((i = 0; i < 100; i++)); do
    (($(ls "$E2E_DIR/abertos" | wc -l) > antes)) && break
    sleep 0.1
  done
  (($(ls "$E2E_DIR/abertos" | wc -l) > antes)) || e2e_fail "a planilha $nome não foi entregue ao programa de abertura"
  e2e_answer "$nome-4-gravada-em"
  [[ -n $(ls "$E2E_DIR/home/Documents/"Exportacao* 2>/dev/null) ]] || e2e_fail "a planilha não está na pasta do usuário"
}
exporta excel 'MS Excel'
exporta calc 'Calc (brOffice/Open Office)'
xlsx=$(ls "$E2E_DIR"/abertos/*.xlsx 2>/dev/null | head -n 1)
ods=$(ls "$E2E_DIR"/abertos/*.ods 2>/dev/null | head -n 1)
[[ -s $xlsx && -s $ods ]] || e2e_fail "faltam as planilhas: $(ls "$E2E_DIR/abertos" | tr '\n' ' ')"
e2e_log "ok: as duas planilhas foram gravadas e abertas ($(basename "$xlsx"), $(basename "$ods"))"

# LibreOffice opens both: each one printed (its first page is the picture)
# and saved again as a flat OpenDocument file, whose cells say the types
# Calc read.
calc() {
  soffice -env:UserInstallation="file://$E2E_DIR/lo" --headless --convert-to "$1" --outdir "$E2E_DIR/lo-out" \
    "$xlsx" "$ods" >>"$E2E_DIR/soffice.log" 2>&1 || e2e_fail "o LibreOffice não abriu as planilhas"
}
calc fods
calc pdf
# Zélia's age today, as the export computes it
idade=$(/usr/bin/python3 -c 'import datetime as d; t = d.date.today(); print(t.year - 1980 - ((t.month, t.day) < (5, 2)))')
for tipo in xlsx ods; do
  arquivo=$([[ $tipo == xlsx ]] && echo "$xlsx" || echo "$ods")
  base=$E2E_DIR/lo-out/$(basename "${arquivo%.*}")
  # the sheet's first printed page, as Calc lays it out
  pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$base.pdf" "$base" 2>/dev/null && [[ -s $base.png ]] \
    || e2e_fail "o LibreOffice não desenhou a planilha .$tipo"
  convert "$base.png" -trim -bordercolor white -border 10 "$E2E_SHOTS/e2e-exportacao-4-aberta-no-calc-$tipo.png"
  celulas=$(/usr/bin/python3 - "$base.fods" <<'EOF'
import sys, xml.etree.ElementTree as ET
ns = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}
T, O = "{%s}" % ns["table"], "{%s}" % ns["office"]
rows = []
for row in ET.parse(sys.argv[1]).getroot().iter(T + "table-row"):
    cells = []
    for cell in row:
        if cell.tag not in (T + "table-cell", T + "covered-table-cell"):
            continue
        text = "".join("".join(p.itertext()) for p in cell.findall("text:p", ns))
        kind = cell.get(O + "value-type", "")
        value = cell.get(O + "date-value") or cell.get(O + "value") or text
        cells += [(kind, value, text)] * min(int(cell.get(T + "number-columns-repeated", "1")), 64)
    rows.append(cells)
head = [c[2] for c in rows[0]]
for row in rows[1:]:
    if len(row) > head.index("Nome") and row[head.index("Nome")][2] == "Zélia Prado":
        for name in ("Nome", "Data Nasc", "Idade", "Tam Cx Postal", "Nº Identif"):
            kind, value, text = row[head.index(name)]
            print(f"{name}={kind}:{value}")
EOF
)
  e2e_log "células da planilha .$tipo no Calc: $(tr '\n' ' ' <<<"$celulas")"
  e2e_expect "o nome é texto (.$tipo)" "$(grep '^Nome=' <<<"$celulas")" "Nome=string:Zélia Prado"
  e2e_expect "a data de nascimento é data (.$tipo)" "$(grep '^Data Nasc=' <<<"$celulas")" "Data Nasc=date:1980-05-02"
  e2e_expect "a idade, calculada hoje, é número (.$tipo)" "$(grep '^Idade=' <<<"$celulas")" "Idade=float:$idade"
  e2e_expect "o número é número (.$tipo)" "$(grep '^Tam Cx Postal=' <<<"$celulas")" "Tam Cx Postal=float:12"
  e2e_expect "o número com zeros à esquerda continua texto (.$tipo)" "$(grep '^Nº Identif=' <<<"$celulas")" \
    "Nº Identif=string:0012"
done
e2e_quit "$main"
e2e_log "cenário concluído"
