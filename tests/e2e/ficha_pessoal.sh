#!/usr/bin/env bash
# The personal data sheet as a new user prints it: Maria, with her photo,
# address, husband and history, chosen in the person box of "Relatórios >
# Pessoas > Ficha Pessoal..."; the sections dialog with every section
# ticked; the sheet previewed, then printed to a PDF file and read back.
source "$(dirname "$0")/drive.sh"
e2e_begin ficha_pessoal
e2e_copy_folder "$E2E_BASE"
cp "$(dirname "$0")/foto-maria.jpg" "$E2E_FOLDER/maria.jpg"
e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, Congrega, NumID, CaminhoFoto,
  EnderecoCompleto, Numero, Bairro, Cidade, UF, CEP, Pais, DataNasc, Obs) VALUES
  (2, 'Maria Clara Lopes', 'F', 'F', 'M', 'S', 'L', '0042', '$E2E_FOLDER/maria.jpg', 'Rua das Acácias', '15',
   'Centro', 'Campinas', 'SP', '13015-000', 'Brasil', '1985-04-20 00:00:00', 'Canta no coral' || char(10) || 'Visita às quintas'),
  (3, 'Pedro Lopes', 'F', 'M', 'M', 'S', 'L', '0043', NULL, 'Rua das Acácias', '15', 'Centro', 'Campinas', 'SP',
   '13015-000', 'Brasil', '1983-09-02 00:00:00', NULL),
  (4, 'Marta Souza', 'F', 'F', 'C', 'S', 'L', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
UPDATE ValoresChave SET UltimoCodigo = 4 WHERE Tabela = 'Participantes';
INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (2, 3, 8);
INSERT INTO TiposHistorico (Codigo, Nome) VALUES (900, 'Batismo nas águas');
INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Complemento) VALUES (2, 900, '2001-11-18 00:00:00', 'Rio Atibaia');"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

e2e_menu_bar "$main" alt+r "Pessoas"
e2e_menu_item "Ficha Pessoal..." 1-menu-ficha-pessoal
form=$(e2e_wait_window "^$E2E_TITULO\$")
sleep 0.4
# Ticking the person box tells that one person leaves the other criteria aside.
e2e_controle campo "Pessoas"
aviso=$(e2e_wait_window "^$E2E_TITULO\$" 10 "$form")
e2e_shot 2-aviso-uma-pessoa "$aviso" >/dev/null
e2e_key Return
e2e_wait_gone "$aviso"
e2e_controle campo "Pessoas (escolha)"
e2e_type 'Maria C'
e2e_key Return
sleep 0.3
e2e_shot 3-parametros-da-ficha "$form" >/dev/null
e2e_botao "OK"
secoes=$(e2e_wait_window "^$E2E_TITULO\$" 10 "$form")
sleep 0.4
e2e_shot 4-secoes-da-ficha "$secoes" >/dev/null
e2e_botao "OK"
e2e_wait_gone "$secoes"

previa=$(e2e_wait_window "^$E2E_TITULO - Ficha Pessoal\$" 30)
xdotool windowsize "$previa" 1020 760
sleep 1.5
e2e_shot 5-previa-da-ficha "$previa" >/dev/null
pdf=$E2E_DIR/ficha-maria.pdf
e2e_botao "Imprimir"
e2e_print_pdf 6-imprimir "$pdf"
texto=$(pdftotext -layout "$pdf" - 2>/dev/null | tr -s ' ')
for esperado in 'Ficha Pessoal' 'Nome completo: Maria Clara Lopes' 'Congrega:' 'Endereço: Rua das Acácias Nº15' \
  'Marido: Pedro Lopes' 'Data: 18/11/2001 Evento: Batismo nas águas Rio Atibaia' 'Canta no coral' 'Página 1'; do
  grep -qF "$esperado" <<<"$texto" || e2e_fail "a ficha em PDF não tem \"$esperado\": $texto"
done
grep -qF 'Marta Souza' <<<"$texto" && e2e_fail "a ficha em PDF tem outra pessoa: $texto"
(($(pdfimages -list "$pdf" | tail -n +3 | wc -l) >= 1)) || e2e_fail "a ficha em PDF não tem a foto"
e2e_log "ok: a ficha de Maria em PDF tem a foto, as seções, o marido e o histórico"
pdftoppm -png -r 60 -f 1 -l 1 "$pdf" "$E2E_SHOTS/e2e-ficha_pessoal-7-pdf" 2>/dev/null
# Printing closes the preview.
e2e_wait_gone "$previa"
e2e_focus "$form"
e2e_key Escape
e2e_wait_gone "$form"
e2e_quit "$main"
