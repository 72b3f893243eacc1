#!/usr/bin/env bash
# A new user prints a member's personal history from "Histórico" of his
# page's history tab, then the couples list and the statistics of the church
# from "Relatórios > Pessoas", on a church of five people: a married couple
# (he baptised and admitted), a widow, a relative and a casual visitor who
# is not active. The people the tree lists are the people the statistics
# count. Every tab, button, row and menu item is reached by its caption.
source "$(dirname "$0")/drive.sh"
e2e_begin historico_casais_estatisticas
e2e_copy_folder "$E2E_BASE"
e2e_sql "INSERT INTO Participantes (Codigo, Nome, NomeEmail, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc, Tel, Congrega,
  EstadoCivil, DataCasam) VALUES
  (2, 'Abel Prado', 'Abel', 'F', 'M', 'M', 'S', '1980-01-12 00:00:00', 'NI', 'L', 1, '2016-05-20 00:00:00'),
  (3, 'Bela Prado', 'Bela', 'F', 'F', 'M', 'S', '1984-03-02 00:00:00', 'NI', 'L', 1, '2016-05-20 00:00:00'),
  (4, 'Célia Nunes', 'Célia', 'F', 'F', 'M', 'S', '1950-07-08 00:00:00', 'NI', 'L', 6, NULL),
  (5, 'Davi Prado', 'Davi', 'F', 'M', 'L', 'S', '2015-02-10 00:00:00', 'NI', 'L', 2, NULL),
  (6, 'Edu Lima', 'Edu', 'F', 'M', 'F', 'N', NULL, 'NI', 'L', NULL, NULL);
INSERT INTO Relacionamentos (CodOrigem, CodDestino, CodTipoRelacionamento) VALUES (2, 3, 8);
INSERT INTO Historico (CodParticipante, CodTipoHistorico, Data, Complemento, Complemento2, Detalhamento)
  VALUES (2, 2, '2010-04-04 00:00:00', 'Igreja Ágape', 'Pr. Paulo Reis', 'Batizado no culto de Páscoa.');
INSERT INTO Movimentacoes (CodParticipante, CodTipoMov, Sentido, Data, Externo, NumAta, Igreja, Pastor)
  VALUES (2, 1, 'A', '2010-04-11 00:00:00', 'N', 31, 'Igreja Ágape', 'Pr. Paulo Reis');
UPDATE ValoresChave SET UltimoCodigo = 6 WHERE Tabela = 'Participantes';" >/dev/null
e2e_start
main=$(e2e_login master "$E2E_SENHA")

# The people tree: everybody under "Pessoas".
e2e_raiz_pessoas "$main"
e2e_shot 1-arvore-de-pessoas >/dev/null
na_arvore=$(awk -F'\t' '$1 == "no" && $8 == 1 && $2 ~ /^(José|Abel|Bela|Célia|Davi|Edu) /' "$E2E_CONTROLES" | wc -l)
e2e_expect "as pessoas físicas que a árvore lista são as que a estatística conta" "$na_arvore" \
  "$(e2e_sql "SELECT Count(*) FROM Participantes WHERE TipoPessoa = 'F'")"

# Abel's personal history, from the history tab of his page.
e2e_no 'Abel Prado*'
sleep 0.6
e2e_aba Histórico
e2e_shot 2-aba-historico >/dev/null
e2e_botao Histórico
e2e_previa 'Histórico de Abel Prado' 3-historico-pessoal

# The couples: Abel and Bela, married ten years ago.
e2e_menu_bar "$main" alt+r Pessoas
e2e_menu_item 'Casais...' 4-menu-casais
e2e_report_form 5-parametros-casais 'Relatório de Casais' 6-casais e2e_botao OK

# The statistics of the church alone: its block without the congregations.
e2e_menu_bar "$main" alt+r Pessoas
e2e_menu_item 'Estatísticas...' 7-menu-estatisticas
form=$(e2e_wait_window "^$E2E_TITULO\$")
sleep 1
e2e_botao Congregações
e2e_shot 8-parametros-estatisticas "$form" >/dev/null
e2e_botao OK
e2e_previa 'Estatísticas \(Perfil da Igreja\)' 9-estatisticas
e2e_focus "$form"
e2e_key Escape
e2e_wait_gone "$form"
e2e_expect "os membros vivos que a estatística conta" \
  "$(e2e_sql "SELECT Count(*) FROM Participantes WHERE TipoPessoa = 'F' AND CodVinculo = 'M' AND DataFalec IS NULL")" 4
e2e_quit "$main"
e2e_log "cenário concluído"
