#!/usr/bin/env bash
# What the song scenarios share: the questions and the file-name dialog they
# answer, the song-tree menus they open, and a new song typed in the songs
# view. Sourced after drive.sh, once $main is the main window.

# e2e_question NAME KEY: the question the program asks now ("Confirmação"),
# screenshot NAME, answered with KEY.
e2e_question() {
  local w
  w=$(e2e_wait_window '^Confirmação$')
  sleep 0.3
  e2e_focus "$w"
  e2e_shot "$1" "$w" >/dev/null
  e2e_key "$2"
  e2e_wait_gone "$w"
  e2e_focus "$main"
}

# e2e_save NAME: accepts the name the save dialog of a song file proposes.
e2e_save() {
  local d
  d=$(e2e_wait_window '^Quorvelle - Salvamento de arquivo musical$')
  sleep 0.5
  e2e_shot "$1" "$d" >/dev/null
  e2e_key Return
  e2e_wait_gone "$d"
  e2e_focus "$main"
  sleep 0.4
}

# musica_menu NODE CAPTION [SHOT]: the item CAPTION of the menu of the songs
# tree's node NODE (its caption, or "parent > caption").
musica_menu() {
  e2e_no_menu "$1" "$2" "${3:-}"
}

# musica_submenu NODE SUBMENU CAPTION [SHOT]: the item CAPTION of a submenu
# of that node's menu; the shot shows the submenu open.
musica_submenu() {
  musica_menu "$1" "$2"
  e2e_menu_item "$3" "${4:-}"
}

# musica_nova TITLE [VIEW_SHOT MENU_SHOT]: Visões > Músicas (a shot of the
# view), "Nova Música" from the root's menu (a shot of it), the title typed
# into the new song.
musica_nova() {
  e2e_visao "$main" 'Músicas'
  [[ -n ${2:-} ]] && e2e_shot "$2" >/dev/null
  musica_menu Músicas 'Nova Música' "${3:-}"
  sleep 0.5
  e2e_type "$1"
}
