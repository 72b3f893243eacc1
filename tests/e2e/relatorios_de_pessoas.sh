#!/usr/bin/env bash
# The people lists as a new user meets them, on a church of six people with
# their birthdays, addresses, label texts and e-mails (one has no label yet).
# "Relatórios > Pessoas > Aniversariantes do Período... > Completo" previews
# the birthday list; "Mala Direta > Etiquetas..." with the birthday period of
# this month first lists the person born this month whose address is
# incomplete, then asks the order and previews the month's labels;
# "Mala Direta > Lista de E-Mails" advises, asks the group size and shows
# the addresses of the people chosen as text to copy.
source "$(dirname "$0")/drive.sh"
e2e_begin relatorios_de_pessoas
e2e_copy_folder "$E2E_BASE"
# Ana and Davi (who has no label text yet) have their birthdays this month.
mes=$(date +%m)
e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc, Email100, Tel,
  EnderecoCompleto, Numero, Bairro, Cidade, UF, CEP, Etiqueta) VALUES
  (2, 'Ana Prado', 'F', 'F', 'M', 'S', '1980-$mes-12 00:00:00', 'ana@agape.org', '(11) 5555-0102', 'Rua das Flores', '12',
   'Centro', 'Campinas', 'SP', '13010-000', 'Ana Prado' || char(10) || 'Rua das Flores, 12' || char(10) || 'Centro' || char(10) || '13010-000 Campinas SP'),
  (3, 'Bruno Reis', 'F', 'M', 'M', 'S', '1975-01-03 00:00:00', 'bruno@agape.org', NULL, 'Avenida Brasil', '500',
   'Jardim', 'Jundiaí', 'SP', '13200-000', 'Bruno Reis' || char(10) || 'Avenida Brasil, 500' || char(10) || 'Jardim' || char(10) || '13200-000 Jundiaí SP'),
  (4, 'Carla Dias', 'F', 'F', 'M', 'S', '1992-03-20 00:00:00', 'carla@agape.org', '(11) 5555-0104', 'Rua Um', '7',
   'Bosque', 'Campinas', 'SP', '13020-000', 'Carla Dias' || char(10) || 'Rua Um, 7' || char(10) || 'Bosque' || char(10) || '13020-000 Campinas SP'),
  (5, 'Davi Souza', 'F', 'M', 'M', 'S', '2000-$mes-15 00:00:00', 'davi@agape.org', NULL, 'Rua Dois', '30',
   'Centro', 'Valinhos', 'SP', '13270-000', NULL),
  (6, 'Elisa Moura', 'F', 'F', 'M', 'S', '1988-12-25 00:00:00', 'elisa@agape.org', '(11) 5555-0106', 'Rua Três', '3',
   'Vila Nova', 'Campinas', 'SP', '13030-000', 'Elisa Moura' || char(10) || 'Rua Três, 3' || char(10) || 'Vila Nova' || char(10) || '13030-000 Campinas SP'),
  (7, 'Fábio Lima', 'F', 'M', 'M', 'S', '1969-07-08 00:00:00', 'sem-endereco', NULL, 'Rua Quatro', '4',
   'Centro', 'Campinas', 'SP', '13040-000', 'Fábio Lima' || char(10) || 'Rua Quatro, 4' || char(10) || 'Centro' || char(10) || '13040-000 Campinas SP');
UPDATE ValoresChave SET UltimoCodigo = 7 WHERE Tabela = 'Participantes';"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# The full birthday list.
e2e_menu_bar "$main" alt+r "Pessoas"
e2e_menu_item "Aniversariantes do Período..."
e2e_menu_item "Completo" 1-menu-aniversariantes
e2e_report_form 2-parametros-aniversariantes "Aniversariantes no Período de .*" 3-aniversariantes e2e_key Return

# mala_direta CAPTION SHOT: the item CAPTION of "Mala Direta", screenshot
# SHOT, opened; prints the parameter window.
mala_direta() {
  e2e_menu_bar "$main" alt+m "$1" "$2"
  e2e_wait_window "^$E2E_TITULO\$"
}

# The labels of this month's birthdays: Davi has no label text yet.
form=$(mala_direta "Etiquetas..." 4-menu-etiquetas)
sleep 0.4
# The period box keeps its tick from the birthday list (the window's saved
# filters); it is ticked here when it is not.
ativo=$(awk -F'\t' '$1 == "campo" && $2 == "Início:" && $8 == 1 {a = $7} END {print a}' "$E2E_CONTROLES")
[[ $ativo == 1 ]] || e2e_botao "Período de aniversário > Filtra"
e2e_campo "Início:" "01/$(date +%m/%Y)"
e2e_campo "Fim:" "$(date -d "$(date +%Y-%m-01) +1 month -1 day" +%d/%m/%Y)"
e2e_shot 5-parametros-etiquetas-do-mes "$form" >/dev/null
e2e_botao "OK"
e2e_answer 5-aviso-enderecos-incompletos
lista=$(e2e_wait_window "^$E2E_TITULO - Participantes com endereço incompleto\$")
sleep 0.4
e2e_shot 6-enderecos-incompletos "$lista" >/dev/null
e2e_key Return
e2e_wait_gone "$lista"
ordem=$(e2e_wait_window "^Opções de Mala Direta\$")
sleep 0.3
e2e_shot 7-ordem-das-etiquetas "$ordem" >/dev/null
e2e_key Return
e2e_wait_gone "$ordem"
e2e_previa "Mala Direta" 8-etiquetas
e2e_focus "$form"
e2e_key Escape
e2e_wait_gone "$form"

# The e-mail list.
form=$(mala_direta "Lista de E-Mails" 9-menu-lista-de-emails)
sleep 0.4
e2e_key Return
e2e_answer 10-conselhos
pergunta=$(e2e_wait_window "^Lista de E-mails\$")
sleep 0.3
e2e_shot 11-tamanho-do-grupo "$pergunta" >/dev/null
e2e_key Return
e2e_wait_gone "$pergunta"
e2e_answer 12-quantos-emails
texto=$(e2e_wait_window "^Lista de E-mails\$")
sleep 0.4
e2e_shot 13-lista-de-emails "$texto" >/dev/null
e2e_key Escape
e2e_wait_gone "$texto"
e2e_focus "$form"
e2e_key Escape
e2e_wait_gone "$form"
e2e_quit "$main"
