#!/usr/bin/env bash
# The master opens "Controle de Acesso", makes a user for a person of the
# register, puts him in a group, leaves; the new user logs in with his user
# name and must choose his own password before the main window opens.
# Leaves the program folder with the second user for the wrong-password scenario.
source "$(dirname "$0")/drive.sh"
e2e_begin controle_de_acesso
e2e_copy_folder "$E2E_BASE"
codigo=$(($(e2e_sql "SELECT Max(Codigo) FROM Participantes") + 1))
e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo)
         VALUES ($codigo, 'Márcia Gonçalves', 'F', 'F', 'M', 'S')" >/dev/null
e2e_start
main=$(e2e_login master "$E2E_SENHA")

# Utilitários > Segurança > Controle de Acesso
e2e_menu_bar "$main" alt+u 'Segurança'
e2e_menu_item 'Controle de Acesso'
sec=$(e2e_wait_window 'Controle de Acesso$')
e2e_shot 1-controle-de-acesso "$sec" >/dev/null

# Usuários > Novo: the person and the user name, then Salva.
e2e_no Usuários
e2e_botao 'Usuários > Novo'
e2e_escolhe Nome 'Márcia'
e2e_campo 'User name' marcia
e2e_shot 2-novo-usuario "$sec" >/dev/null
e2e_botao 'Usuários > Salva'
sleep 0.5
e2e_expect "usuário gravado para a pessoa" \
  "$(e2e_sql "SELECT U.UserName FROM Usuarios U JOIN Participantes P ON P.Codigo = U.CodParticipante WHERE P.Nome = 'Márcia Gonçalves'")" \
  marcia

# The group "Administradores": its members changed to take the new user.
e2e_no Grupos
e2e_key Right
e2e_no Administradores
e2e_shot 3-grupo "$sec" >/dev/null
e2e_botao 'Usuários do grupo > Altera'
e2e_marca 'Márcia Gonçalves'
e2e_shot 4-membro-marcado "$sec" >/dev/null
e2e_botao 'Usuários do grupo > Grava'
e2e_answer 5-alteracoes-salvas
e2e_expect "usuário no grupo" \
  "$(e2e_sql "SELECT G.Nome FROM GruposXUsuarios X JOIN Grupos G ON G.Codigo = X.CodGrupo WHERE X.CodUsuario = $codigo AND X.DataExtincao IS NULL")" \
  Administradores
e2e_botao Sair
e2e_wait_gone "$sec"
e2e_quit "$main"

# The new user's first login: his user name is his first password.
e2e_start
w=$(e2e_wait_window "^$E2E_TITULO\$" 60)
senha_inicial=$(e2e_sql "SELECT Senha FROM Usuarios WHERE UserName = 'marcia'")
e2e_type marcia; e2e_key Tab; e2e_type marcia; e2e_key Return
e2e_answer 6-primeiro-acesso
# The password change, before the main window.
w=$(e2e_wait_window "^$E2E_TITULO\$")
e2e_shot 7-nova-senha "$w" >/dev/null
e2e_type 'Louvor22'; e2e_key Tab; e2e_type 'Louvor22'
e2e_shot 8-nova-senha-digitada "$w" >/dev/null
e2e_key Return
aviso=$(e2e_wait_window "^$E2E_TITULO\$" "$E2E_TIMEOUT" "$w")
e2e_shot 9-senha-alterada "$aviso" >/dev/null
e2e_key Return
e2e_wait_gone "$w"
main=$(e2e_wait_window "^$E2E_TITULO - Usuário: ")
e2e_expect "a janela principal é da nova usuária" "$(e2e_title "$main")" "$E2E_TITULO - Usuário: Márcia Gonçalves"
note=$(e2e_wait_window "^$E2E_TITULO\$" 10)
e2e_key Return
e2e_wait_gone "$note"
e2e_shot 10-janela-da-marcia >/dev/null
[[ $(e2e_sql "SELECT Senha FROM Usuarios WHERE UserName = 'marcia'") != "$senha_inicial" ]] \
  || e2e_fail "a nova senha não foi gravada"
e2e_log "ok: a nova senha foi gravada"
e2e_quit "$main"

rm -rf "$E2E_BASE_USUARIO"
cp -a "$E2E_FOLDER" "$E2E_BASE_USUARIO" || e2e_fail "cópia da pasta com a segunda usuária"
e2e_log "cenário concluído"
