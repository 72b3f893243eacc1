#!/usr/bin/env bash
# A new user's repertoire: a hymnal with two hymns and a Bible reading, the
# hymns given a theme and its keywords, the theme's song search finding the
# hymn whose lyrics hold a keyword, and a hymn's authorship and usage lines.
# On the way, the reading is changed here while another station changes it,
# and the keyword dialog's F1 opens its help page.
source "$(dirname "$0")/drive.sh"
e2e_begin repertorio
e2e_copy_folder "$E2E_BASE"
# The pages the program opens with the desktop's program, written down.
mkdir -p "$E2E_DIR/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/aberto.txt"\n' "$E2E_DIR" >"$E2E_DIR/bin/xdg-open"
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"
e2e_start
main=$(e2e_login master "$E2E_SENHA")
sleep 0.5

# menu NODE CAPTION [SHOT]: the item CAPTION of the context menu of the node
# NODE (its caption, or "parent > caption"; a shot of the menu first).
menu() {
  e2e_no_menu "$1" "$2" "${3:-}"
  sleep 0.5
}

e2e_visao "$main" "Hinários"
e2e_shot 1-hinarios >/dev/null
menu 'Hinários/Cancioneiros/Coletâneas/Cantatas' 'Novo Hinário' 2-menu-raiz
sleep 0.5
e2e_type 'Hinário da Igreja'
e2e_shot 3-novo-hinario >/dev/null
menu 'Novo Hinário' Salva 4-menu-hinario
sleep 0.5
e2e_shot 5-hinario-gravado >/dev/null
e2e_expect "o hinário foi gravado" "$(e2e_sql "SELECT Nome || '|' || Importado FROM Hinarios")" "Hinário da Igreja|N"
# hino TITLE NUMBER SHOT: a new hymn from the hymnal's menu, saved from its own.
hino() {
  menu 'Hinário da Igreja' 'Nova Música' "$3-menu-nova-musica"
  sleep 0.5
  e2e_type "$1"
  e2e_key Tab Tab Tab Tab Tab
  e2e_type "$2"
  e2e_shot "$3-novo-hino" >/dev/null
  menu 'Hinário da Igreja > Nova Música' Salva
  sleep 0.5
  e2e_shot "$3-hino-gravado" >/dev/null
}
hino 'Santo, Santo, Santo' 1 6
hino 'Paz do Céu' 2 7
e2e_expect "os dois hinos no hinário com os seus números" \
  "$(e2e_sql "SELECT Nome || '|' || NumHino || '|' || Tipo FROM Musicas ORDER BY NumHino" | tr '\n' ';')" \
  "Santo, Santo, Santo|000001|H;Paz do Céu|000002|H;"
# The reading: number, title, its references from the sources window, its text.
menu 'Hinário da Igreja' 'Nova Leitura Bíblica' 8-menu-nova-leitura
sleep 0.5
e2e_type '3'
e2e_key Tab
e2e_type 'Salmo 23'
e2e_shot 9-nova-leitura >/dev/null
e2e_acao 'Chama a tela de cadastro das referências bíblicas'
fontes=$(e2e_wait_window '^Cadastro de Leitura Bíblica$')
e2e_shot 10-fontes "$fontes" >/dev/null
# "Novo", the book chosen in its list, the verses typed after it; "Grava", "OK".
e2e_botao Novo
e2e_escolhe Livro Salm
e2e_type '23.1-6'
e2e_shot 11-livro-escolhido "$fontes" >/dev/null
e2e_botao Grava
sleep 0.3
e2e_shot 12-referencia-gravada "$fontes" >/dev/null
e2e_botao OK
e2e_wait_gone "$fontes"
e2e_focus "$main"
e2e_controle campo 'Texto:'
e2e_type 'O Senhor é o meu pastor; nada me faltará.'
e2e_shot 13-leitura-preenchida >/dev/null
menu 'Nova Leitura Bíblica' Salva
sleep 0.5
e2e_shot 14-leitura-gravada >/dev/null
e2e_expect "a leitura gravada com o número de seis dígitos e a sua referência" \
  "$(e2e_sql "SELECT Numero || '|' || Nome || '|' || Origem || '|' || Importada FROM LeiturasBiblicas")" \
  "000003|Salmo 23|Sl 23.1-6|N"
# Changed here while another station renames it: this change is not saved,
# the user is told, and the hymnal shows the reading as the other station left it.
menu '003 - Salmo 23' Altera 14a-menu-leitura
sleep 0.5
e2e_key Tab ctrl+a
e2e_type 'Salmo 23 (Davi)'
e2e_shot 14b-leitura-em-alteracao >/dev/null
e2e_sql "UPDATE LeiturasBiblicas SET Nome = 'Salmo 23 - O bom pastor'"
menu '003 - Salmo 23' Salva
e2e_answer 14c-alterada-por-outro-usuario
e2e_focus "$main"
sleep 0.5
e2e_shot 14d-hinario-lido-de-novo >/dev/null
e2e_expect "a leitura fica como a outra estação a deixou" \
  "$(e2e_sql "SELECT Nome FROM LeiturasBiblicas")" "Salmo 23 - O bom pastor"
# The lyrics of "Paz do Céu", typed into a new file of its lyrics group.
e2e_no '2 - Paz do Céu'
e2e_key Right
sleep 0.4
e2e_shot 15-grupos-do-hino >/dev/null
menu Letras 'Adiciona Letra'
e2e_menu_item 'Criar Arquivo .rtf (recomendado)' 16-menu-letras
sleep 0.5
for verso in 'Paz, paz, que paz do céu,' 'que Jesus nos dá;'; do
  e2e_type "$verso"
  e2e_key Return
done
e2e_shot 17-letra-digitada >/dev/null
menu 'Letras > Novo Arquivo' Salva
dialogo=$(e2e_wait_window '^Quorvelle - Salvamento de arquivo musical$')
sleep 0.5
e2e_shot 18-salvamento-letra "$dialogo" >/dev/null
e2e_key Return
e2e_wait_gone "$dialogo"
e2e_focus "$main"
sleep 0.4
e2e_shot 19-letra-gravada >/dev/null
e2e_expect "a letra do hino foi gravada" \
  "$(e2e_sql "SELECT Count(*) FROM ArquivosMusicais WHERE TipoArquivo = 'L'")" 1
# resposta NAME KEY: the question asked now, answered with KEY.
resposta() {
  local w
  w=$(e2e_wait_window '^Confirmação$')
  e2e_shot "$1" "$w" >/dev/null
  e2e_key "$2"
  e2e_wait_gone "$w"
  e2e_focus "$main"
  sleep 0.3
}

# A keyword, then a theme, each from its tree's root; no second one.
e2e_visao "$main" Palavras-Chave
menu Palavras-Chave 'Nova Palavra-Chave'
sleep 0.4
e2e_type 'paz'
e2e_shot 20-nova-palavra >/dev/null
menu 'Palavras-Chave > Nova Palavra-Chave' Salva
resposta 21-outra-palavra alt+n
e2e_visao "$main" Temas
menu Temas 'Novo Tema'
sleep 0.4
e2e_type 'Paz'
menu 'Temas > Novo Tema' Salva
resposta 22-outro-tema alt+n
e2e_expect "a palavra-chave e o tema gravados" \
  "$(e2e_sql "SELECT (SELECT PalavraChave FROM PalavrasChave) || '|' || (SELECT Tema FROM Temas)")" "paz|Paz"
e2e_no 'Temas > Paz'
e2e_key Right
sleep 0.4
e2e_shot 23-grupos-do-tema >/dev/null
# The first hymn added to the theme from the chooser of "Músicas do Tema".
menu 'Músicas do Tema' 'Adiciona Música...'
escolha=$(e2e_wait_window "^$E2E_TITULO" 20 "$main")
sleep 0.3
e2e_shot 24-escolha-musica "$escolha" >/dev/null
e2e_key Down Return
e2e_wait_gone "$escolha"
e2e_focus "$main"
sleep 0.4
# The keyword chosen in the keyword dialog of "Palavras-Chave do Tema".
menu 'Palavras-Chave do Tema' 'Adiciona Palavra-Chave...'
palavras=$(e2e_wait_window 'Inclusão de Palavras-Chave$')
e2e_linha paz
e2e_key F1
for i in $(seq 50); do [[ -s $E2E_DIR/aberto.txt ]] && break; sleep 0.2; done
e2e_expect "F1 abre a ajuda da inclusão de palavras-chave" "$(cat "$E2E_DIR/aberto.txt" 2>/dev/null)" \
  "file://${E2E_FOLDER// /%20}/Help/RelacionarTemasAPalavrasChave.htm"
e2e_shot 25-escolha-palavras "$palavras" >/dev/null
e2e_key Return
e2e_wait_gone "$palavras"
e2e_focus "$main"
sleep 0.4
e2e_shot 26-tema-com-musica-e-palavra >/dev/null
e2e_expect "o primeiro hino e a palavra-chave ligados ao tema" \
  "$(e2e_sql "SELECT (SELECT Nome FROM Musicas INNER JOIN MusicasXTemas ON CodMusica = Codigo) || '|' || (SELECT PalavraChave FROM TemaXPalavraChave WHERE Tema = 'Paz')")" \
  "Santo, Santo, Santo|paz"
# "Encontra Músicas": the hymn whose lyrics say "paz".
menu 'Temas > Paz' 'Encontra Músicas' 27-menu-tema
sleep 0.6
e2e_shot 28-musicas-encontradas >/dev/null
e2e_no 'Musicas Encontradas > Paz do Céu'
sleep 0.5
e2e_shot 29-letra-grifada >/dev/null
menu 'Musicas Encontradas > Paz do Céu' 'Adiciona ao Tema'
sleep 0.4
e2e_shot 30-encontrada-no-tema >/dev/null
e2e_expect "o hino encontrado pela busca entra no tema" \
  "$(e2e_sql "SELECT Nome FROM Musicas INNER JOIN MusicasXTemas ON CodMusica = Codigo WHERE Tema = 'Paz' ORDER BY Nome" | tr '\n' ';')" \
  "Paz do Céu;Santo, Santo, Santo;"

# The first hymn's authors and usage lines, from its page in the hymnals tree:
# they change while the hymn is changed ("Altera") and are saved with it.
e2e_visao "$main" "Hinários"
e2e_no '1 - Santo, Santo, Santo'
sleep 0.5
e2e_shot 31-pagina-do-hino >/dev/null
menu '1 - Santo, Santo, Santo' Altera 31a-menu-hino
sleep 0.5
# The tab "Observações" and its "Autores..." button.
e2e_aba Observações
sleep 0.4
e2e_shot 31b-observacoes >/dev/null
e2e_botao Autores...
autores=$(e2e_wait_window 'Cadastro de Autores$')
e2e_shot 32-autores "$autores" >/dev/null
# A new author with the years of his life.
e2e_botao Novo
e2e_campo Nome: 'Reginald Heber'
e2e_campo De: 1783
e2e_campo a 1826
e2e_botao Grava
sleep 0.3
e2e_shot 33-autor-gravado "$autores" >/dev/null
e2e_botao Sair
e2e_wait_gone "$autores"
e2e_expect "o autor com o período de vida" "$(e2e_sql "SELECT Nome || ' ' || PeriodoVida FROM Autores")" \
  "Reginald Heber (1783-1826)"
# The lyrics' authorship, from the tab "Letra": the author chosen begins the line.
e2e_focus "$main"
e2e_aba Letra
sleep 0.4
e2e_shot 33a-aba-letra >/dev/null
e2e_acao 'Chama a tela de cadastro de autoria'
autoria=$(e2e_wait_window 'Cadastro de Autoria$')
e2e_botao Novo
e2e_escolhe 'Insere autor' Reg
e2e_type '(letra, 1826)'
e2e_shot 34-autoria "$autoria" >/dev/null
e2e_botao Grava
sleep 0.3
e2e_botao OK
e2e_wait_gone "$autoria"
e2e_expect "a autoria só vai para o hino quando ele é salvo" \
  "$(e2e_sql "SELECT Count(*) FROM Musicas WHERE AutoriaLetra IS NOT NULL")" 0
# A usage line, from the tab "Observações": choral, with its voices.
e2e_focus "$main"
e2e_aba Observações
sleep 0.4
e2e_acao 'Chama a tela de cadastro de uso'
uso=$(e2e_wait_window 'Cadastro de Uso$')
e2e_botao Novo
e2e_botao 'Uso > Coral'
e2e_controle campo Vozes
sleep 0.3
e2e_key Down Return
sleep 0.3
e2e_shot 35-uso "$uso" >/dev/null
e2e_botao Grava
sleep 0.3
e2e_shot 36-uso-gravado "$uso" >/dev/null
e2e_botao OK
e2e_wait_gone "$uso"
e2e_focus "$main"
sleep 0.3
e2e_shot 37-linhas-no-hino >/dev/null
# "Salva" from the hymn's menu writes the lines with the hymn.
menu '1 - Santo, Santo, Santo' Salva
sleep 0.5
e2e_shot 38-hino-salvo >/dev/null
e2e_expect "a autoria da letra começa pelo autor" \
  "$(e2e_sql "SELECT AutoriaLetra FROM Musicas WHERE NumHino = '000001'")" "Reginald Heber (letra, 1826)"
uso=$(e2e_sql "SELECT Uso FROM Musicas WHERE NumHino = '000001'")
[[ $uso == 'Coral -->  Vozes: '* ]] || e2e_fail "a linha de uso não é a do coral com as vozes: $uso"
e2e_log "ok: uso gravado: $uso"
e2e_quit "$main"
e2e_log "cenário concluído"
