#!/usr/bin/env bash
# A new user gives a person two functions and a spiritual gift from the
# person's qualification groups, finds them under the person and in the
# qualifications tree, writes her sound settings as a soprano there, then
# frames a photo from a JPEG file and sees it on the person page; last, while
# putting her into a team, she gets a qualification made on the spot.
source "$(dirname "$0")/drive.sh"

e2e_begin qualificacoes
e2e_copy_folder "$E2E_BASE"
codigo=$(( $(e2e_sql "SELECT Max(Codigo) FROM Participantes") + 1 ))
e2e_sql "INSERT INTO Participantes (Codigo, Nome, TipoPessoa, Sexo, CodVinculo, Ativo, DataNasc, Tel, NomeEmail)
         VALUES ($codigo, 'Aurora Brandão', 'F', 'F', 'M', 'S', '1985-03-04 00:00:00', 'NI', 'Aurora')" >/dev/null
funcao() {
  e2e_sql "INSERT INTO Funcoes (Nome, TipoFuncao) VALUES ('${1%|*}', ${1#*|})" >/dev/null
}
for item in 'Secretária|11' 'Tesoureira|11' 'Intercessão|21' 'Soprano|2'; do
  funcao "$item"
done
# She sings soprano already: her sound settings are written under that function.
e2e_sql "INSERT INTO ParticipanteXFuncoes (CodParticipante, CodFuncao)
         SELECT $codigo, Codigo FROM Funcoes WHERE Nome = 'Soprano'" >/dev/null
cp "$(dirname "$0")/foto-maria.jpg" "$E2E_DIR/aurora.jpg"
e2e_sql "INSERT INTO Equipes (Nome, TipoEquipe, CodEquipePai, Ativa, Externa, Virtual) VALUES ('Coral', 'N', 1, 'S', 'N', 'N')"
e2e_start
main=$(e2e_login master "$E2E_SENHA")

# Visões > Cadastro, the people root opened, the person found by typing.
e2e_raiz_pessoas "$main"
e2e_type 'Aurora'
sleep 0.5
e2e_key Right
sleep 0.5
e2e_shot 1-pessoa "$main" >/dev/null

# Her group "Funções Exercidas": its menu from the keyboard, the chooser.
e2e_no_menu 'Funções Exercidas' 'Adiciona Função a Aurora Brandão' 2-menu-funcoes
escolha=$(e2e_wait_window '^Escolha de Itens de Qualificação$')
e2e_focus "$escolha"
e2e_key ctrl+a
e2e_shot 2-escolha "$escolha" >/dev/null
e2e_key Return
e2e_wait_gone "$escolha"
e2e_expect "as duas funções dadas a Aurora" \
  "$(e2e_sql "SELECT F.Nome FROM ParticipanteXFuncoes X JOIN Funcoes F ON F.Codigo = X.CodFuncao
              WHERE X.CodParticipante = $codigo AND F.TipoFuncao = 11 ORDER BY F.Nome" | tr '\n' ',')" \
  "Secretária,Tesoureira,"

# Her group "Dons Espirituais": the gift.
e2e_focus "$main"
e2e_no_menu 'Dons Espirituais' 'Adiciona Dom Espiritual a Aurora Brandão' 3-menu-dons
escolha=$(e2e_wait_window '^Escolha de Itens de Qualificação$')
e2e_focus "$escolha"
e2e_type 'Intercessão'
e2e_shot 3-escolha-dom "$escolha" >/dev/null
e2e_key Return
e2e_wait_gone "$escolha"
e2e_expect "o dom espiritual de Aurora" \
  "$(e2e_sql "SELECT F.Nome FROM ParticipanteXFuncoes X JOIN Funcoes F ON F.Codigo = X.CodFuncao
              WHERE X.CodParticipante = $codigo AND F.TipoFuncao = 21")" "Intercessão"
e2e_focus "$main"
e2e_key Right
e2e_type 'Funções'
e2e_key Right
sleep 0.5
e2e_shot 4-sob-a-pessoa "$main" >/dev/null

# Visões > Qualificação: the functions, then the people holding one.
e2e_visao "$main" Qualificação
e2e_no Qualificação
e2e_key Right
sleep 0.4
e2e_type 'Funções'
e2e_key Right
sleep 0.4
e2e_type 'Secret'
e2e_key Right
sleep 0.4
e2e_no Pessoas
e2e_key Right
sleep 0.5
e2e_shot 5-arvore-de-qualificacoes "$main" >/dev/null

# Under "Soprano" her page shows "Config. som": the adjustment starts with the
# sound-desk template; her own lines are added and saved from the node's menu.
# Of two rows of one caption in sight, the driver takes the lower: the
# "Pessoas" of "Soprano", below those of "Secretária", and her row there.
e2e_type 'Soprano'
e2e_key Right
sleep 0.4
e2e_no Pessoas
e2e_key Right
sleep 0.4
e2e_no 'Aurora Brandão*'
sleep 0.6
e2e_shot 5a-executante "$main" >/dev/null
rm -f "$E2E_MENUS"
e2e_key shift+F10
e2e_menu_item 'Altera Ajuste e Configuração de Som' 5b-menu-ajuste
sleep 0.5
e2e_key ctrl+End
e2e_type 'Ganho 7, agudos +2'
e2e_shot 5c-alterando-ajuste "$main" >/dev/null
e2e_no_menu 'Aurora Brandão*' Salva
sleep 0.5
e2e_expect "o ajuste de som de Aurora" \
  "$(e2e_sql "SELECT AjusteSom LIKE 'Gain =%Volume = Ganho 7, agudos +2' FROM ParticipanteXFuncoes X JOIN Funcoes F ON F.Codigo = X.CodFuncao
              WHERE X.CodParticipante = $codigo AND F.Nome = 'Soprano'")" "1"
e2e_shot 5d-ajuste-salvo "$main" >/dev/null

# Back to Cadastro: her page, "Altera" from her menu, then the photo.
e2e_visao "$main" Cadastro
e2e_no 'Aurora Brandão*'
sleep 0.5
e2e_no_menu 'Aurora Brandão*' Altera 6-menu-pessoa
sleep 0.5
e2e_shot 6-alterando "$main" >/dev/null
e2e_botao Inclui               # the photo
# The framing dialog asks for the picture at once.
abre=$(e2e_wait_window '^Abrir imagem$')
e2e_type "$E2E_DIR/aurora.jpg"
e2e_key Return
e2e_wait_gone "$abre"
e2e_answer 7-enquadrar
foto=$(e2e_wait_window '^Escolha de imagem$')
e2e_shot 7-dialogo "$foto" >/dev/null
# The frame follows the mouse over the picture; a click on it frames. A
# spot of the picture has no caption: the pointer moves there by pixels.
xdotool mousemove --window "$foto" --sync 80 90
sleep 0.3
xdotool mousemove --window "$foto" --sync 82 92 click 1
sleep 0.4
e2e_shot 8-enquadrada "$foto" >/dev/null
e2e_botao Salva
salva=$(e2e_wait_window '^Salvar foto$')
e2e_type "$E2E_DIR/Aurora-3x4.jpg"
e2e_key Return
e2e_wait_gone "$foto"
e2e_focus "$main"
e2e_no_menu 'Aurora Brandão*' Salva 9-menu-salva
sleep 0.5
e2e_expect "a foto de Aurora" "$(e2e_sql "SELECT CaminhoFoto FROM Participantes WHERE Codigo = $codigo")" \
  "$E2E_DIR/Aurora-3x4.jpg"
e2e_expect "a foto no tamanho padrão" "$(identify -format '%wx%h' "$E2E_DIR/Aurora-3x4.jpg")" "90x120"
e2e_shot 10-pagina-com-foto "$main" >/dev/null

# A vocal function she does not hold, made only now: the chooser of her
# functions exercised, above, offered every kind of them and "ctrl+a" took all.
funcao 'Contralto|2'
# Visões > Organograma: the "Coral" team's inclusion dialog. She is chosen
# with "Inclui qualificação" (every kind), and "..." beside "+" opens
# "Escolha de Qualificação" for her.
e2e_visao "$main" Organograma
e2e_no "$E2E_IGREJA"
e2e_key Right
sleep 0.4
e2e_no_menu Coral 'Adiciona Participantes/Qualificações...' 11-menu-coral
inclusao=$(e2e_wait_window '^Inclusão de Participantes/Qualificações em Equipes$')
e2e_key alt+i
e2e_key alt+m
e2e_type 'Auro'
sleep 0.4
e2e_key Down Return
sleep 0.3
e2e_shot 12-inclusao-com-ela "$inclusao" >/dev/null
e2e_botao '...'
escolha=$(e2e_wait_window '^Escolha de Qualificação$')
e2e_shot 13-escolha-de-qualificacao "$escolha" >/dev/null
# Its kind filter ("Filtra"), "Musical (Vocal)" ticked: the list keeps the
# vocal functions she does not hold yet, "Contralto" alone (its popup, then
# Escape).
e2e_botao 'Qualificação > Filtra'
filtro=$(e2e_wait_window '^Filtra tipo de qualificação$')
e2e_marca 'Musical (Vocal)'
e2e_shot 14-filtro-vocal "$filtro" >/dev/null
e2e_key Return
e2e_wait_gone "$filtro"
e2e_focus "$escolha"
e2e_controle campo Qualificação
sleep 0.3
e2e_shot 15-escolha-filtrada "$escolha" >/dev/null
e2e_key Escape
sleep 0.3
# "..." makes the new function, of the kind "Função Musical (Vocal)".
e2e_botao 'Qualificação > ...'
nova=$(e2e_wait_window '^Inclusão de Qualificação$')
e2e_type 'Mezzo-soprano'
e2e_botao 'Função Musical (Vocal)'
e2e_shot 16-inclusao-de-qualificacao "$nova" >/dev/null
e2e_key Return
e2e_wait_gone "$nova"
# Listed and chosen at once; OK gives it to her, and the team dialog takes
# the pair into its chosen list; its OK puts her into the team with it.
e2e_focus "$escolha"
e2e_shot 17-nova-escolhida "$escolha" >/dev/null
e2e_key Return
e2e_wait_gone "$escolha"
e2e_focus "$inclusao"
e2e_shot 18-par-escolhido "$inclusao" >/dev/null
e2e_key alt+o
e2e_wait_gone "$inclusao"
e2e_expect "a nova função vocal dela" \
  "$(e2e_sql "SELECT F.Nome || '/' || F.TipoFuncao FROM ParticipanteXFuncoes X JOIN Funcoes F ON F.Codigo = X.CodFuncao
              WHERE X.CodParticipante = $codigo AND F.Nome = 'Mezzo-soprano'")" "Mezzo-soprano/2"
e2e_expect "ela no coral com a nova função" \
  "$(e2e_sql "SELECT P.Nome || ' / ' || F.Nome FROM EquipesXParticipantes X JOIN Equipes E ON E.Codigo = X.CodEquipe
              JOIN Participantes P ON P.Codigo = X.CodParticipante JOIN Funcoes F ON F.Codigo = X.CodFuncao
              WHERE E.Nome = 'Coral'")" "Aurora Brandão / Mezzo-soprano"
e2e_no Coral
e2e_key Right
sleep 0.5
e2e_shot 19-coral-com-ela >/dev/null
e2e_quit "$main"
e2e_log "cenário concluído"
