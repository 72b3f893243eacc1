#!/usr/bin/env bash
# The driver of the end-to-end scenarios: a private X display (Xvfb), a fresh
# copy of the installed program folder, real key presses and clicks
# (xdotool), screenshots and the database of the copy (sqlite3).
#
# A scenario sources this file, then:
#     e2e_begin <name>           # display, traps, screenshot folder
#     e2e_copy_folder [<base>]   # a fresh program folder (the installed one, or a prepared base)
#     e2e_start                  # starts quorvelle in the copy
#     w=$(e2e_wait_window '^QUORVELLE 3.0$')
#     e2e_type 'Igreja da Conceição'; e2e_key Return
#     e2e_shot first-dialog "$w"
#     e2e_sql "SELECT Nome FROM Equipes WHERE CodEquipePai = 0"
#
# What it guards against, learnt the hard way:
# - There is no window manager: nothing gives a window the focus. Before
#   input the driver focuses the newest shown window of the program itself.
# - xdotool types non-ASCII letters through a key it rebinds for a moment;
#   a capital accented letter then arrives in lower case. Each such letter is
#   first bound to a spare key of its own (xmodmap), lower and upper case.
# - Key auto-repeat is off: a late key release must not type twice.
# - "xwd -root" shows Qt's menus and dialogs as black boxes on Xvfb: the
#   screenshots read Xvfb's own screen file instead.
# - Every wait has a timeout; a failure saves a screenshot and the program's
#   output, and every process started here is ended by its id.
set -uo pipefail
export LC_ALL=C.UTF-8

E2E_TIMEOUT=${E2E_TIMEOUT:-20}
E2E_BINARY_DIR=${QUORVELLE_BINARY_DIR:?QUORVELLE_BINARY_DIR is not set}
E2E_INSTALLED=${QUORVELLE_INSTALLED:-$E2E_BINARY_DIR/Quorvelle}
E2E_SHOTS=$E2E_BINARY_DIR/screenshots
E2E_WIDTH=1280
E2E_HEIGHT=800

e2e_log() { printf '[%s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }

e2e_fail() {
  e2e_log "FALHOU: $*"
  if [[ -n ${DISPLAY:-} && -d ${E2E_DIR:-} ]]; then
    e2e_shot "falha" >/dev/null 2>&1
    e2e_log "janelas: $(e2e_windows | tr '\n' ';')"
  fi
  [[ -f ${E2E_DIR:-}/program.log ]] && { e2e_log "saída do programa:"; tail -n 30 "$E2E_DIR/program.log" >&2; }
  exit 1
}

e2e_cleanup() {
  local pid
  for pid in ${E2E_PIDS:-}; do
    kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null
  done
  sleep 0.3
  for pid in ${E2E_PIDS:-}; do
    kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null
  done
  if [[ -n ${E2E_XVFB:-} ]]; then
    kill -TERM "$E2E_XVFB" 2>/dev/null
    wait "$E2E_XVFB" 2>/dev/null
  fi
  [[ -n ${E2E_DIR:-} && ${E2E_KEEP:-0} != 1 ]] && rm -rf "$E2E_DIR"
}

# e2e_display_taken N: a live X server holds display :N.
e2e_display_taken() {
  local lock=/tmp/.X$1-lock pid
  [[ -e $lock ]] || { [[ -e /tmp/.X11-unix/X$1 ]] && return 0; return 1; }
  pid=$(tr -d ' ' <"$lock" 2>/dev/null)
  [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null && return 0
  rm -f "$lock" "/tmp/.X11-unix/X$1" 2>/dev/null
  return 1
}

# e2e_begin NAME: the scenario's display and its temporary folder.
e2e_begin() {
  E2E_NAME=$1
  E2E_DIR=$(mktemp -d "/tmp/quorvelle-e2e-$E2E_NAME.XXXXXX") || exit 1
  E2E_MENUS=$E2E_DIR/menus.tsv
  E2E_CONTROLES=$E2E_DIR/controles.tsv
  E2E_PIDS=""
  mkdir -p "$E2E_SHOTS" "$E2E_DIR/fb"
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  local n auth="$E2E_DIR/Xauthority"
  # Several suites may run at once; a lock left by a server that is gone
  # (a run killed halfway) does not keep its display taken.
  for n in $(seq 70 149); do
    e2e_display_taken "$n" && continue
    : >"$auth"
    xauth -q -f "$auth" add ":$n" . "$(mcookie)" || e2e_fail "xauth"
    Xvfb ":$n" -screen 0 "${E2E_WIDTH}x${E2E_HEIGHT}x24" -fbdir "$E2E_DIR/fb" -nolisten tcp -auth "$auth" \
      -noreset >"$E2E_DIR/xvfb.log" 2>&1 </dev/null &
    E2E_XVFB=$!
    local i
    for i in $(seq 50); do
      DISPLAY=":$n" XAUTHORITY="$auth" xwininfo -root >/dev/null 2>&1 && break
      kill -0 "$E2E_XVFB" 2>/dev/null || break
      sleep 0.1
    done
    if DISPLAY=":$n" XAUTHORITY="$auth" xwininfo -root >/dev/null 2>&1; then
      export DISPLAY=":$n" XAUTHORITY="$auth"
      break
    fi
    kill "$E2E_XVFB" 2>/dev/null; wait "$E2E_XVFB" 2>/dev/null; E2E_XVFB=""
  done
  [[ -n ${E2E_XVFB:-} ]] || e2e_fail "nenhum display livre para o Xvfb"
  xset r off 2>/dev/null
  # the pointer out of the way of centred dialogs
  xdotool mousemove $((E2E_WIDTH - 1)) $((E2E_HEIGHT - 1))
  e2e_log "cenário $E2E_NAME no display $DISPLAY"
}

# e2e_copy_folder [BASE]: the program folder the scenario runs in, copied
# from the installed program folder (a first start) or from BASE.
e2e_copy_folder() {
  local base=${1:-$E2E_INSTALLED}
  [[ -x $E2E_INSTALLED/quorvelle ]] || e2e_fail "programa instalado não encontrado em $E2E_INSTALLED"
  [[ -d $base ]] || e2e_fail "pasta base $base não existe"
  E2E_FOLDER=$E2E_DIR/Quorvelle
  rm -rf "$E2E_FOLDER"
  cp -a "$base" "$E2E_FOLDER" || e2e_fail "cópia da pasta do programa"
  # the program of this build, whatever base the data come from
  cp -a "$E2E_INSTALLED/quorvelle" "$E2E_INSTALLED/libquorvelle_sqlite.so" "$E2E_FOLDER/"
  local programa
  for programa in Restorix Launchpick Upfetcher Locsetter Gensetter; do
    [[ -x $E2E_INSTALLED/$programa ]] && cp -a "$E2E_INSTALLED/$programa" "$E2E_FOLDER/"
  done
  if (($# == 0)); then
    # A first start: the data files as a new installation has them, even
    # where the installed folder was used since.
    cp "$E2E_BINARY_DIR/Quorvelle.mdb" "$E2E_FOLDER/" || e2e_fail "banco de dados novo"
    cp "${QUORVELLE_SOURCE_DIR:?}"/programfolder-defaults/*.ini "$E2E_FOLDER/" || e2e_fail "configurações novas"
    rm -f "$E2E_FOLDER"/*.ldb "$E2E_FOLDER"/*VersaoAnterior*
  fi
}

# e2e_start [PROGRAM]: starts the program (quorvelle, or another program of
# the folder) in the copy, in a session of its own.
e2e_start() {
  local programa=${1:-quorvelle}
  ( cd "$E2E_FOLDER" && XDG_RUNTIME_DIR="$E2E_DIR/runtime" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
      QUORVELLE_MAPA_DE_MENUS="$E2E_MENUS" QUORVELLE_MAPA_DE_CONTROLES="$E2E_CONTROLES" \
      exec setsid "./$programa" ) >>"$E2E_DIR/program.log" 2>&1 </dev/null &
  E2E_APP=$!
  E2E_ADOPTED=0
  E2E_PIDS="$E2E_PIDS $E2E_APP"
  mkdir -p -m 700 "$E2E_DIR/runtime"
  e2e_log "programa $programa iniciado ($E2E_APP)"
}

# e2e_adopt PROGRAM: a program of the copy that another one started (not a
# child of this script) becomes the one the waits watch, ended at the end.
e2e_adopt() {
  local i pid=""
  for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
    pid=$(pgrep -f -x "$E2E_FOLDER/$1" | head -n 1)
    [[ -n $pid ]] && break
    sleep 0.1
  done
  [[ -n $pid ]] || e2e_fail "o programa $1 não foi aberto"
  E2E_APP=$pid
  E2E_ADOPTED=1
  E2E_PIDS="$E2E_PIDS $pid"
  e2e_log "programa $1 aberto ($pid)"
}

e2e_running() { kill -0 "${E2E_APP:-0}" 2>/dev/null; }

# e2e_wait_exit [SECONDS]: waits for the program to end; its exit code in
# E2E_RC ("adotado" for a program this script did not start: no code to read).
# Never called in a command substitution: a subshell cannot wait for the
# script's own child, and reads -1 when the program ends after it forked.
e2e_wait_exit() {
  local t=$(( ${1:-$E2E_TIMEOUT} * 10 )) i
  for ((i = 0; i < t; i++)); do
    if ! e2e_running; then
      E2E_RC=adotado
      if [[ ${E2E_ADOPTED:-0} != 1 ]]; then
        wait "$E2E_APP" 2>/dev/null
        E2E_RC=$?
      fi
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "o programa não terminou"
}

# The program's shown top-level windows: "id name" lines, oldest first.
e2e_windows() {
  local w
  for w in $(xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null); do
    printf '%s %s\n' "$w" "$(xdotool getwindowname "$w" 2>/dev/null)"
  done
}

# e2e_wait_window REGEX [SECONDS [OLD_ID]]: the id of a shown window whose
# title matches (the newest), other than OLD_ID (the next dialog of the same
# title); it gets the focus.
e2e_wait_window() {
  local re=$1 t=$(( ${2:-$E2E_TIMEOUT} * 10 )) old=${3:-none} i w
  for ((i = 0; i < t; i++)); do
    w=$(xdotool search --onlyvisible --maxdepth 1 --name "$re" 2>/dev/null | grep -vx -- "$old" | tail -n 1)
    if [[ -n $w ]]; then
      sleep 0.3
      e2e_focus "$w"
      echo "$w"
      return 0
    fi
    e2e_running || e2e_fail "o programa terminou esperando a janela /$re/"
    sleep 0.1
  done
  e2e_fail "nenhuma janela /$re/ em ${2:-$E2E_TIMEOUT}s"
}

# e2e_wait_gone ID [SECONDS]
e2e_wait_gone() {
  local t=$(( ${2:-$E2E_TIMEOUT} * 10 )) i
  for ((i = 0; i < t; i++)); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  e2e_fail "a janela $1 não fechou"
}

e2e_title() { xdotool getwindowname "$1" 2>/dev/null; }

e2e_focus() {
  local i
  for ((i = 0; i < 10; i++)); do
    xdotool windowraise "$1" windowfocus --sync "$1" 2>/dev/null
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]] && return 0
    sleep 0.1
  done
  e2e_fail "não foi possível dar o foco à janela $1 ($(e2e_title "$1"))"
}

# The X keysym of one character: Latin-1 as it is, the rest as Unicode keysyms.
e2e_keysym() {
  local cp
  printf -v cp '%d' "'$1"
  printf '0x%x' $(( cp < 256 ? cp : cp + 0x1000000 ))
}

# Binds each non-ASCII letter of TEXT, lower and upper case, to a spare key.
e2e_bind_letters() {
  local text=$1 c i lo up code
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    [[ $c == [[:ascii:]] ]] && continue
    lo=${c,,} up=${c^^}
    grep -qx -- "$lo" "$E2E_DIR/bound" 2>/dev/null && continue
    code=$(xmodmap -pke | awk '$3 == "" || NF == 3 {print $2}' | sed -n 2p)
    [[ -n $code ]] || e2e_fail "nenhuma tecla livre para \"$c\""
    xmodmap -e "keycode $code = $(e2e_keysym "$lo") $(e2e_keysym "$up")" || e2e_fail "xmodmap para \"$c\""
    echo "$lo" >>"$E2E_DIR/bound"
  done
  sleep 0.1
}

# e2e_type TEXT: types TEXT into the focused window.
e2e_type() {
  e2e_bind_letters "$1"
  LC_ALL=C.UTF-8 xdotool type --delay 25 -- "$1" || e2e_fail "xdotool type"
  sleep 0.2
}

# e2e_key KEY...: key names or chords (Return, Tab, alt+v, ctrl+c).
e2e_key() {
  xdotool key --delay 40 "$@" || e2e_fail "xdotool key $*"
  sleep 0.25
}

# e2e_menu_item CAPTION [SHOT]: a click on the item of that caption (as
# shown, without its mnemonic mark) of the program's open popup menus, the
# newest first, once it shows; a shot of the screen before the click. An item
# that is no submenu closes the menus: the click returns once they closed.
# The program describes its open menus in $E2E_MENUS (see MapaDeMenus), so a
# scenario never counts rows and a new item never moves its target.
e2e_menu_item() {
  local i linha x y w h ativo submenu
  for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
    # Of two items of one caption, the enabled one ("Salva" of the page being changed).
    linha=$(awk -F'\t' -v c="$1" '$1 == c {l = $0} $1 == c && $6 == 1 {a = $0} END {print a != "" ? a : l}' "$E2E_MENUS" 2>/dev/null)
    [[ -n $linha ]] && break
    sleep 0.1
  done
  [[ -n $linha ]] || e2e_fail "nenhum item \"$1\" nos menus abertos ($(cut -f1 "$E2E_MENUS" 2>/dev/null | paste -sd '|'))"
  IFS=$'\t' read -r _ x y w h ativo submenu <<<"$linha"
  [[ $ativo == 1 ]] || e2e_fail "o item \"$1\" do menu está desabilitado"
  sleep 0.2
  [[ -n ${2:-} ]] && e2e_shot "$2" >/dev/null
  xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1 || e2e_fail "clique no item \"$1\""
  if [[ $submenu == 1 ]]; then
    sleep 0.3
    return 0
  fi
  xdotool mousemove $((E2E_WIDTH - 1)) $((E2E_HEIGHT - 1))
  for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
    [[ -s $E2E_MENUS ]] || return 0
    sleep 0.1
  done
  e2e_fail "os menus não fecharam depois de \"$1\""
}

# e2e_controle KIND CAPTION: a click on the shown control of that kind and
# caption ("aba" a tab, "botao" a button, "campo" the box of a form row by
# its label, "texto" a text area by its name, "linha", "celula", "marca" and
# "coluna" a list's or grid's row, cell, check mark and column title,
# "registro" and "casa" a row by all its texts and a cell by its row and
# column, "no" a tree's row, "acao" a button without words), the newest window's first,
# once it is in sight and enabled.
# The program describes its controls in $E2E_CONTROLES (see MapaDeControles),
# so a scenario never counts pixels and a moved control is still found.
# A caption that ends in "*" matches every caption that begins with the rest
# (a person's node carries her age and bond after her name), but not a row
# told under its parent ("Igreja > Pessoas") unless the rest names one too.
# BUTTON 3 is a right click.
e2e_controle() {
  local i linha x y w h ativo visivel
  for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
    linha=$(awk -F'\t' -v k="$1" -v c="$2" '
      function casa(t,  p) {
        if (substr(c, length(c)) != "*") return t == c
        p = substr(c, 1, length(c) - 1)
        return index(t, p) == 1 && (index(p, " > ") || !index(substr(t, length(p) + 1), " > "))
      }
      $1 == k && casa($2) && $8 == 1 {l = $0} END {print l}' "$E2E_CONTROLES" 2>/dev/null)
    [[ -n $linha ]] && break
    sleep 0.1
  done
  [[ -n $linha ]] || e2e_fail "nenhum controle $1 \"$2\" à vista ($(awk -F'\t' -v k="$1" '$1 == k {print $2 ($8 == 1 ? "" : "(fora de vista)")}' "$E2E_CONTROLES" 2>/dev/null | paste -sd '|'))"
  IFS=$'\t' read -r _ _ x y w h ativo visivel <<<"$linha"
  [[ $ativo == 1 ]] || e2e_fail "o controle $1 \"$2\" está desabilitado"
  xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click "${3:-1}" || e2e_fail "clique em $1 \"$2\""
  sleep 0.3
  xdotool mousemove $((E2E_WIDTH - 1)) $((E2E_HEIGHT - 1))
}
e2e_aba() { e2e_controle aba "$1"; sleep 0.2; }
e2e_botao() { e2e_controle botao "$1"; }
e2e_texto() { e2e_controle texto "$1"; }
# e2e_no CAPTION: a click on the tree's row of that caption.
e2e_no() { e2e_controle no "$1"; }
# e2e_abre CAPTION...: each row in turn clicked and opened, a path down a tree.
e2e_abre() {
  local no
  for no in "$@"; do
    e2e_no "$no"
    e2e_key Right
  done
}
# e2e_abre_menu KIND CAPTION [BUTTON]: the menu a click on that control opens
# (a toolbar's "»", a button's menu), its items then read afresh by e2e_menu_item.
e2e_abre_menu() {
  rm -f "$E2E_MENUS"
  e2e_controle "$1" "$2" "${3:-1}"
}
# e2e_no_menu CAPTION ITEM [SHOT]: the item ITEM of the menu a right click opens on that row.
e2e_no_menu() { e2e_menu_de no "$@"; }
# e2e_menu_de KIND CAPTION ITEM [SHOT]: the item ITEM of the menu a right
# click opens on that control (a row of a list, a cell of a grid).
e2e_menu_de() {
  e2e_abre_menu "$1" "$2" 3
  e2e_menu_item "$3" "${4:-}"
}
# e2e_linha TEXT: a click on the row in sight of a list or grid whose first column reads TEXT.
e2e_linha() { e2e_controle linha "$1"; }
# e2e_celula COLUMN TEXT [BUTTON]: a click on the grid's cell of that column that reads TEXT.
e2e_celula() { e2e_controle celula "$1 > $2" "${3:-1}"; }
# e2e_marca TEXT: a click on the check mark of the list's or grid's row TEXT.
e2e_marca() { e2e_controle marca "$1"; }
# e2e_coluna TITLE: a click on a grid's column title (it sorts the grid).
e2e_coluna() { e2e_controle coluna "$1"; sleep 0.2; }
# e2e_registro TEXTS [BUTTON]: a click on the row in sight of a grid or of a
# tree of several columns whose columns' texts, joined by " | ", are TEXTS.
e2e_registro() { e2e_controle registro "$1" "${2:-1}"; }
# e2e_casa ROW COLUMN [BUTTON]: a click on the cell under the column title
# COLUMN of the row whose first text is ROW (a tick, an empty cell).
e2e_casa() { e2e_controle casa "$1 > $2" "${3:-1}"; }
# e2e_acao CAPTION: a click on the button that shows no words (an icon, an
# arrow, "...", a toolbar's "»") by its accessible name or tool tip.
e2e_acao() { e2e_controle acao "$1"; }
# e2e_campo LABEL TEXT: the box of the form row LABEL, its text replaced by TEXT.
e2e_campo() {
  e2e_controle campo "$1"
  e2e_key ctrl+a
  e2e_type "$2"
}

# e2e_data_hora LABEL DIGITS: the date (or date-and-time) box LABEL names,
# its sections typed over from the first (each part typed whole moves on).
e2e_data_hora() {
  e2e_controle campo "$1"
  e2e_key Home
  e2e_type "$2"
}

# e2e_escolhe LABEL TEXT: the list box of the form row LABEL, its list
# dropped down, the item's first letters TEXT typed, Enter.
e2e_escolhe() {
  e2e_controle campo "$1"
  sleep 0.3
  e2e_type "$2"
  e2e_key Return
  sleep 0.3
}

# e2e_menu_bar MAIN KEY CAPTION [SHOT]: the item CAPTION of the menu-bar menu
# opened by KEY (alt+v, alt+u ...).
e2e_menu_bar() {
  e2e_focus "$1"
  rm -f "$E2E_MENUS"
  e2e_key "$2"
  e2e_menu_item "$3" "${4:-}"
}

# e2e_visao WINDOW CAPTION: the item of that caption of the menu "Visões".
e2e_visao() {
  e2e_menu_bar "$1" alt+v "$2"
  sleep 0.5
}

# e2e_raiz_pessoas MAIN: "Visões > Cadastro", the root "Pessoas" selected and opened.
e2e_raiz_pessoas() {
  e2e_visao "$1" Cadastro
  e2e_no Pessoas
  e2e_key Right
  sleep 0.5
}

# e2e_tree_row N: the window y of row N of the main window's trees.
e2e_tree_row() { echo $((95 + 18 * $1)); }
# e2e_click_menu WINDOW X Y BUTTON CAPTION [SHOT]: the menu a click of
# BUTTON at a point of the window opens (a context menu, a button's menu), a
# shot of it, and a click on its item CAPTION.
e2e_click_menu() {
  rm -f "$E2E_MENUS"
  e2e_click "$1" "$2" "$3" "$4"
  e2e_menu_item "$5" "${6:-}"
}
# e2e_tree_menu MAIN ROW CAPTION [SHOT]: the menu a right click opens on a
# row of the tree (at x 300), a shot of it, and a click on its item CAPTION.
e2e_tree_menu() {
  e2e_click_menu "$1" 300 "$(e2e_tree_row "$2")" 3 "$3" "${4:-}"
}
# e2e_click WINDOW X Y [BUTTON]: a click at a point of a window.
e2e_click() {
  xdotool mousemove --window "$1" --sync "$2" "$3" click "${4:-1}" || e2e_fail "clique em $2,$3"
  sleep 0.3
  xdotool mousemove $((E2E_WIDTH - 1)) $((E2E_HEIGHT - 1))
}

# e2e_shot NAME [WINDOW [X Y W H]]: a PNG of the screen, of a window or of an
# area of it, in build/screenshots/; prints its path. Taken once two grabs
# agree, so a window caught while painting is not saved.
e2e_shot() {
  local name=$1 wid=${2:-} out="$E2E_SHOTS/e2e-$E2E_NAME-$1.png" crop="" geo prev="" sum i
  if [[ -n $wid ]]; then
    geo=$(xwininfo -id "$wid" 2>/dev/null) || e2e_fail "janela $wid não existe"
    local x y w h
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geo")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geo")
    w=$(awk '/Width:/ {print $2}' <<<"$geo")
    h=$(awk '/Height:/ {print $2}' <<<"$geo")
    if (($# >= 6)); then x=$((x + $3)) y=$((y + $4)) w=$5 h=$6; fi
    crop="-crop ${w}x${h}+${x}+${y} +repage"
  fi
  for ((i = 0; i < 20; i++)); do
    sum=$(md5sum <"$E2E_DIR/fb/Xvfb_screen0")
    [[ $sum == "$prev" ]] && break
    prev=$sum
    sleep 0.1
  done
  # shellcheck disable=SC2086
  convert "xwd:$E2E_DIR/fb/Xvfb_screen0" $crop "$out" 2>/dev/null || e2e_fail "captura $name"
  # E2E_MAPAS=1: the controls and menus the program told at that moment, beside
  # the shot, for whoever writes a scenario and looks for a caption.
  if [[ ${E2E_MAPAS:-0} == 1 ]]; then
    cp "$E2E_CONTROLES" "${out%.png}.controles.tsv" 2>/dev/null
    cp "$E2E_MENUS" "${out%.png}.menus.tsv" 2>/dev/null
  fi
  echo "$out"
}

# e2e_previa TITLE SHOT: the preview window of the report TITLE, screenshot
# SHOT (the display has no window manager to maximise it: it is sized
# here), then closed.
e2e_previa() {
  local w
  w=$(e2e_wait_window "^$E2E_TITULO - $1\$" 30)
  xdotool windowsize "$w" 1020 760
  sleep 1.5
  e2e_shot "$2" "$w" >/dev/null
  e2e_key Escape
  e2e_wait_gone "$w"
}

# e2e_same A.png B.png: whether two pictures are equal, pixel for pixel.
e2e_same() {
  local d
  d=$(compare -metric AE "$1" "$2" null: 2>&1)
  [[ $d == 0 ]]
}

# e2e_sql QUERY: runs QUERY on the copy's database (the layer's collation
# and functions loaded); prints the rows, "|" between columns.
e2e_sql() {
  sqlite3 -batch -noheader -cmd ".load $E2E_FOLDER/libquorvelle_sqlite" "$E2E_FOLDER/Quorvelle.mdb" "$1" \
    || e2e_fail "consulta: $1"
}

# e2e_expect DESCRIPTION ACTUAL EXPECTED
e2e_expect() {
  [[ $2 == "$3" ]] || e2e_fail "$1: esperado \"$3\", obtido \"$2\""
  e2e_log "ok: $1"
}

# The prepared program folder of the scenarios after the first run.
E2E_BASE=$E2E_BINARY_DIR/e2e/base
# ... and after a second user, "marcia" (password "Louvor22"), was made.
E2E_BASE_USUARIO=$E2E_BINARY_DIR/e2e/base-usuario
E2E_IGREJA='Igreja Evangélica Ágape da Conceição'
E2E_MESTRE='José Antônio Araújo'
E2E_SENHA='Segredo1'
E2E_TITULO='QUORVELLE 3.13.02'

# e2e_login USER PASSWORD: answers the login window; prints the main window's id.
e2e_login() {
  local w
  w=$(e2e_wait_window "^$E2E_TITULO\$" 60)
  e2e_shot login "$w" >/dev/null
  e2e_type "$1"; e2e_key Tab; e2e_type "$2"
  local main note inicio
  inicio=$(date +%s%N)
  e2e_key Return
  main=$(e2e_wait_window "^$E2E_TITULO - Usuário: " 60)
  # The wait gives the window 0.3 s to settle before it answers.
  e2e_log "login: janela principal em $(( ($(date +%s%N) - inicio) / 1000000 - 300 )) ms"
  # The first activation tells the birthdays of the day: a note when there
  # are none, else the window that lists them.
  note=$(e2e_wait_window "^($E2E_TITULO|Aniversariantes do dia)\$" 10)
  e2e_shot aniversariantes "$note" >/dev/null
  if [[ $(e2e_title "$note") == 'Aniversariantes do dia' ]]; then e2e_key Escape; else e2e_key Return; fi
  e2e_wait_gone "$note"
  e2e_focus "$main"
  echo "$main"
}

# e2e_quit MAIN: "Arquivo > Sair", no backup now; the program must end by itself.
e2e_quit() {
  e2e_focus "$1"
  e2e_key alt+a
  e2e_key s
  e2e_no_backup_now
  e2e_wait_exit 20
  [[ $E2E_RC == adotado ]] && E2E_RC=0
  e2e_expect "o programa termina pelo menu Sair" "$E2E_RC" 0
}

# e2e_people MAIN [NAME]: Visões > Cadastro, the people root opened, and
# the person whose name begins with NAME found by typing it in the tree.
e2e_people() {
  e2e_raiz_pessoas "$1"
  if (($# > 1)); then
    e2e_type "$2"
    sleep 0.5
  fi
}

# e2e_no_backup_now: the backup reminder of a main window that closes, when
# it shows, answered "not now".
e2e_no_backup_now() {
  local i w
  for ((i = 0; i < 30; i++)); do
    e2e_running || break
    w=$(xdotool search --onlyvisible --maxdepth 1 --name '^Confirmação$' 2>/dev/null | tail -n 1)
    if [[ -n $w ]]; then
      sleep 0.3
      e2e_focus "$w"
      e2e_shot lembrete-de-backup "$w" >/dev/null
      e2e_key alt+n
      break
    fi
    sleep 0.1
  done
}

# e2e_dismiss REGEX NAME [KEY [PAUSE]]: the window whose title matches, left
# PAUSE seconds to draw itself, screenshot NAME, answered with KEY.
e2e_dismiss() {
  local name=$2 key=${3:-Return} pause=${4:-} w
  w=$(e2e_wait_window "$1")
  [[ -z $pause ]] || sleep "$pause"
  e2e_shot "$name" "$w" >/dev/null
  e2e_key "$key"
  e2e_wait_gone "$w"
}

# e2e_editor_abre MAIN FILE: the RTF editor opened from MAIN's menu "Ferramentas",
# FILE opened in it by Arquivo > Abrir...; the editor's id.
e2e_editor_abre() {
  local editor abrir
  e2e_menu_bar "$1" alt+f 'Editor RTF'
  editor=$(e2e_wait_window "^${E2E_TITULO//./\\.}\$")
  e2e_menu_bar "$editor" alt+a 'Abrir...'
  abrir=$(e2e_wait_window "^${E2E_TITULO//./\\.} - Abertura de arquivo de texto\$")
  e2e_type "$2"
  e2e_key Return
  e2e_wait_gone "$abrir"
  echo "$editor"
}

# e2e_answer NAME [KEY]: the message box the program shows now (a window
# titled with the program's title alone), screenshot NAME, answered with KEY.
e2e_answer() { e2e_dismiss "^$E2E_TITULO\$" "$1" "${2:-Return}"; }

# e2e_report_form NAME PREVIEW PREVIEW_SHOT COMMAND...: a report's form of
# parameters (titled with the program's title alone), screenshot NAME,
# confirmed by COMMAND; its preview PREVIEW shot and closed, then the form.
e2e_report_form() {
  local name=$1 previa=$2 previa_shot=$3 form
  shift 3
  form=$(e2e_wait_window "^$E2E_TITULO\$")
  sleep 0.4
  e2e_shot "$name" "$form" >/dev/null
  "$@"
  e2e_previa "$previa" "$previa_shot"
  e2e_focus "$form"
  e2e_key Escape
  e2e_wait_gone "$form"
}

e2e_size() { xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }

# e2e_after_login NAME LOGIN_SIZE: after the login was answered, answers
# each message the program shows (saved as NAME-1.png, NAME-2.png ...) until
# the login window is back ("login"), the main window is shown ("principal")
# or the program ends ("fim"); prints which.
e2e_after_login() {
  local name=$1 size=$2 n=0 i w ids
  for ((i = 0; i < E2E_TIMEOUT * 10; i++)); do
    if ! e2e_running; then echo fim; return 0; fi
    if [[ -n $(xdotool search --onlyvisible --maxdepth 1 --name "^$E2E_TITULO - Usuário: " 2>/dev/null) ]]; then
      echo principal; return 0
    fi
    ids=$(xdotool search --onlyvisible --maxdepth 1 --name '.' 2>/dev/null | sort -n)
    w=""
    for id in $ids; do
      [[ $(e2e_title "$id") == 'QUORVELLE 2.0' ]] && continue   # the splash
      if [[ $(e2e_title "$id") == "$E2E_TITULO" && $(e2e_size "$id") == "$size" ]]; then
        sleep 0.3; echo login; return 0
      fi
      w=$id
    done
    if [[ -n $w ]]; then
      sleep 0.3
      n=$((n + 1))
      e2e_focus "$w"
      e2e_shot "$name-$n" "$w" >/dev/null
      e2e_key Return
      e2e_wait_gone "$w"
    fi
    sleep 0.1
  done
  e2e_fail "nem mensagem, nem entrada, nem janela principal depois da entrada"
}

# e2e_abertos_guardados: before the start, the desktop's opener of this
# session keeps a copy of each file it is asked to open in $E2E_DIR/abertos/,
# and the user's own folder (where spreadsheets are written) is
# $E2E_DIR/home, with its Documents.
e2e_abertos_guardados() {
  mkdir -p "$E2E_DIR/bin" "$E2E_DIR/abertos" "$E2E_DIR/tmp" "$E2E_DIR/home/Documents"
  cat >"$E2E_DIR/bin/xdg-open" <<EOF
#!/usr/bin/python3
import shutil, sys, urllib.parse
alvo = sys.argv[1]
if alvo.startswith("file:"):
    alvo = urllib.parse.unquote(urllib.parse.urlparse(alvo).path)
shutil.copy(alvo, "$E2E_DIR/abertos/")
EOF
  chmod +x "$E2E_DIR/bin/xdg-open"
  export PATH="$E2E_DIR/bin:$PATH" TMPDIR="$E2E_DIR/tmp" HOME="$E2E_DIR/home"
}

# e2e_print_pdf SHOT PDF: the print dialog ("Imprimir") the program shows
# now, screenshot SHOT, printed to the file PDF; waits for the file.
e2e_print_pdf() {
  local w i
  w=$(e2e_wait_window '^Imprimir$')
  e2e_shot "$1" "$w" >/dev/null
  e2e_campo "Arquivo de saída:" "$2"
  e2e_key Return
  e2e_wait_gone "$w"
  for i in $(seq 100); do [[ -s $2 ]] && break; sleep 0.1; done
}
