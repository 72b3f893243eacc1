#!/usr/bin/env bash
# A new user admits a person of an old record whose phone is empty by a
# movement: "Movimentação", "Novo", the direction before the reason (the
# reason box first asks for it), "Batismo", "Salva"; the bond question
# answered Yes, "Membro" confirmed. The empty phone never stops the bond
# change, and the phone stays as it was. Everything is reached by caption.
source "$(dirname "$0")/drive.sh"
e2e_begin admissao
e2e_copy_folder "$E2E_BASE"
PESSOA='Pedro Alves Costa'
e2e_sql "INSERT INTO Participantes (Codigo, Nome, NomeEmail, TipoPessoa, Sexo, CodVinculo, Ativo, Congrega, Tel)
         VALUES (900, '$PESSOA', 'Pedro', 'F', 'M', 'C', 'S', 'L', NULL)"
e2e_start
main=$(e2e_login master "$E2E_SENHA")

e2e_raiz_pessoas "$main"
e2e_no "$PESSOA*"
sleep 0.5
e2e_aba Movimentação
e2e_botao Novo
# The reason before the direction: the user is sent to the direction.
e2e_controle campo 'Motivo:'
e2e_answer 1-sentido-antes
e2e_botao Admissão
e2e_controle campo 'Motivo:'
sleep 0.3
e2e_type 'Bat'
e2e_key Return
e2e_shot 2-admissao >/dev/null
e2e_botao Salva
w=$(e2e_wait_window '^Confirmação$')
e2e_shot 3-muda-vinculo "$w" >/dev/null
e2e_key Return
e2e_wait_gone "$w"
# The bond chooser proposes "Membro" after an admission.
w=$(e2e_wait_window "^$E2E_TITULO\$")
e2e_shot 4-novo-vinculo "$w" >/dev/null
e2e_key Return
e2e_wait_gone "$w"
e2e_answer 5-vinculo-alterado
e2e_shot 6-membro >/dev/null
e2e_expect "a admissão por batismo gravada" \
  "$(e2e_sql "SELECT M.Sentido, T.Nome FROM Movimentacoes M JOIN TiposMovimento T ON T.Codigo = M.CodTipoMov
              WHERE M.CodParticipante = 900")" 'A|Batismo'
e2e_expect "o vínculo passou a Membro e o telefone ficou vazio" \
  "$(e2e_sql "SELECT CodVinculo, IfNull(Tel, '(vazio)') FROM Participantes WHERE Codigo = 900")" 'M|(vazio)'
e2e_quit "$main"
e2e_log "cenário concluído"
