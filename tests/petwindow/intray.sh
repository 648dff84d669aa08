#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pet in an XEmbed tray, the panel of a desktop without StatusNotifierItem host: on a
# private X display under Openbox with trayer as the tray, and on a private session bus where
# nothing can speak for a StatusNotifierItem host, the real game started on a returning pet
# whose player chose to show it in the panel:
# - embeds its icon in the tray, mapped and of an icon's size, showing the pet's own picture;
#   a click on it brings the minimised pet window back; SIGTERM ends the game with the tray
#   left empty;
# - started before the tray, embeds its icon once the tray comes;
# - the item's menu: the choice unchecked there takes the item out of the tray and is kept
#   unchecked, while the game runs on; Exit ends the game.
#   intray.sh PATH-TO-moxikin2 PETS-PICTURES-FOLDER
# Exits 77 (skipped), saying why, where a tool it needs is missing.
set -euo pipefail
# Window titles are UTF-8 text: xwininfo prints them, and grep matches them, alike whatever
# locale the caller has, or none.
export LC_ALL=C.UTF-8
unset LANGUAGE
game=${1:?usage: intray.sh PATH-TO-moxikin2 PETS-PICTURES-FOLDER}
pictures=${2:?usage: intray.sh PATH-TO-moxikin2 PETS-PICTURES-FOLDER}

skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in Xvfb openbox trayer xprop xwininfo xdotool dbus-daemon import convert compare; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (tools/packages.txt lists it)"
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
bus_pid=
tray_pid=
game_pid=
cleanup() {
    for pid in "$game_pid" "$tray_pid" "$wm_pid" "$bus_pid" "$xvfb_pid"; do
        [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/session.sh"
start_xvfb "$work" || exit 1
# A session bus of its own that knows no services to start: no StatusNotifierWatcher is there
# or can be started on demand, as on a desktop whose panel has only an XEmbed tray.
start_bus "$work" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$bus
start_openbox "$work" || fail "no window manager"

export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/moxikin2/choices"
pet_record >"$XDG_CONFIG_HOME/moxikin2/moxikin2.ini"
choices=$XDG_CONFIG_HOME/moxikin2/choices/moxikin2.ini
show_in_panel() {
    printf '[Choices]\nShowInPanel=true\n' >"$choices"
}

# The tray: a panel 32 pixels high at the top right, its icons in sockets of their own.
panel=
start_tray() {
    trayer --edge top --align right --widthtype request --heighttype pixel --height 32 \
        --transparent false >"$work/trayer.log" 2>&1 &
    tray_pid=$!
    find_panel() {
        panel=$(xwininfo -root -tree | grep -E '^ +0x[0-9a-f]+ "panel": \("panel" "trayer"\)' |
            awk '{print $1}')
        [[ -n $panel ]] && xwininfo -id "$panel" | grep -q 'Map State: IsViewable'
    }
    within_10s find_panel || { cat "$work/trayer.log"; fail "trayer did not show its panel"; }
}
stop_tray() {
    kill "$tray_pid"
    wait "$tray_pid" || true
    tray_pid=
}
# The windows embedded in the tray: those in its sockets.
embedded() {
    xwininfo -id "$panel" -tree | grep -E '^ {8}0x' | awk '{print $1}' || true
}
icon=
# The game's icon is embedded: one window of the game's process in the tray, mapped.
icon_embedded() {
    icon=$(embedded)
    [[ -n $icon && $(wc -l <<<"$icon") == 1 ]] || return 1
    xprop -id "$icon" _NET_WM_PID | grep -q "= $game_pid\$" &&
        xwininfo -id "$icon" | grep -q 'Map State: IsViewable'
}
tray_empty() {
    [[ -z $(embedded) ]]
}

start_game() {
    "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
}
# Waits for the game to end by itself with status 0.
game_ended() {
    local status=0
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "the game still runs after 10 s"
    wait "$game_pid" || status=$?
    game_pid=
    ((status == 0)) || { cat "$work/game.log"; fail "the game ended with status $status"; }
}
pet_window=
pet_window_shown() {
    pet_window=$(xwininfo -root -tree | grep -E '^ +0x[0-9a-f]+ " Rex in Perth": \(' |
        awk '{print $1}' | head -n1)
    [[ -n $pet_window ]]
}
wait_for_pet_window() {
    within_10s pet_window_shown || { cat "$work/game.log"; fail "no pet window within 10 s"; }
}

# The menu the game pops up: a window of the game's own, mapped, that the window manager
# leaves alone.
menu_shown() {
    local window
    for window in $(xwininfo -root -children | grep -E '^ +0x[0-9a-f]+ ' | awk '{print $1}'); do
        xprop -id "$window" _NET_WM_PID 2>/dev/null | grep -q "= $game_pid\$" &&
            xwininfo -id "$window" | tr '\n' ' ' |
            grep -q 'Map State: IsViewable .*Override Redirect State: yes' && return 0
    done
    return 1
}
# Opens the item's menu with the right button and picks an entry with the keyboard.
pick_in_menu() {
    xdotool mousemove --window "$icon" 8 8 click 3
    within_10s menu_shown || fail "no menu after a right click on the icon"
    xdotool key "$@" Return
}

# The icon shows the pet's picture: grabbed from the screen, a good share of it differs from
# the tray's background and it has many colours; and of all the pets' pictures, each without
# its clear margin fitted into the middle of the icon, the pet's own is nearest to it, at most
# half as far as any other (compared at half the size, so that how the game rounds the
# picture's size to whole pixels weighs little).
background=
measure_background() {
    import -window "$panel" "$work/panel.png"
    background=$(convert "$work/panel.png" -format %c histogram:info:- | sort -rn | head -n1 |
        grep -oE '#[0-9A-F]{6}')
}
icon_report=
icon_shows_pet() {
    local size width height side colours differing picture nearest distances
    import -window "$icon" "$work/icon.png" 2>/dev/null || return 1
    size=$(convert "$work/icon.png" -format '%wx%h' info:)
    width=${size%x*} height=${size#*x} side=$((width < height ? width : height))
    colours=$(convert "$work/icon.png" -format %k info:)
    convert -size "$size" "xc:$background" "$work/background.png"
    differing=$(compare -metric AE -fuzz 10% "$work/icon.png" "$work/background.png" null: 2>&1 ||
        true)
    convert "$work/icon.png" -resize 50% "$work/icon-half.png"
    distances=$(for picture in "$pictures"/*.png; do
        [[ $picture == *@1x.png ]] && continue
        convert "$work/background.png" \( "$picture" -trim +repage -resize "${side}x$side" \) \
            -gravity center -composite -resize 50% "$work/reference.png"
        echo "$(compare -metric RMSE "$work/icon-half.png" "$work/reference.png" null: 2>&1 |
            grep -oE '\([0-9.e-]+\)' | tr -d '()') $(basename "$picture")"
    done | sort -g | head -n2)
    nearest=$(head -n1 <<<"$distances")
    icon_report="size $size, $colours colours, $differing pixels off the background $background,"
    icon_report+=" nearest pictures: $(tr '\n' ' ' <<<"$distances")"
    ((width >= 16 && width <= 64 && height >= 16 && height <= 64)) || return 1
    ((differing * 4 >= width * height && colours >= 16)) || return 1
    [[ $nearest == *' lob.png' ]] &&
        awk '{ d[NR] = $1 } END { exit !(NR == 2 && 2 * d[1] <= d[2]) }' <<<"$distances"
}

# 1. The tray runs first: the icon is embedded and shows the pet.
start_tray
measure_background
show_in_panel
start_game
wait_for_pet_window
within_10s icon_embedded || { cat "$work/game.log"; fail "the icon was not embedded in the tray"; }
xprop -id "$icon" _XEMBED_INFO | grep -qE '= 0x[0-9a-f]+, 0x[13]$' ||
    fail "the icon does not ask to be mapped: $(xprop -id "$icon" _XEMBED_INFO)"
within_10s icon_shows_pet || fail "the icon does not show the pet: $icon_report"
echo "tray first: the icon was embedded in trayer, $icon_report"

# A click on the icon brings the minimised pet window back as the active window.
xdotool windowminimize "$pet_window"
minimised() { xprop -id "$pet_window" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
within_10s minimised || fail "Openbox did not minimise the pet window"
xdotool mousemove --window "$icon" 8 8 click 1
pet_window_active() {
    ! minimised && xprop -root _NET_ACTIVE_WINDOW | grep -q "$(printf '0x%x' "$pet_window")\$"
}
within_10s pet_window_active || fail "a click on the icon did not bring the pet window back"
echo "a click on the icon brought the minimised pet window back"

kill -TERM "$game_pid"
game_ended
within_10s tray_empty || fail "the icon stayed in the tray after the game ended"
echo "SIGTERM ended the game and took the icon out of the tray"

# 2. The game runs first: the icon is embedded once the tray comes.
stop_tray
start_game
wait_for_pet_window
start_tray
within_10s icon_embedded || { cat "$work/game.log"; fail "the icon was not embedded in a tray that came later"; }
echo "game first: the icon was embedded once the tray came"

# The choice unchecked in the item's menu (the last of the choices, above Exit) takes the
# item out of the tray and is kept; the game runs on.
pick_in_menu Up Up
within_10s tray_empty || fail "the icon stayed in the tray after its choice was unchecked"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended when its choice was unchecked"
choice_kept_off() { grep -qx 'ShowInPanel=false' "$choices"; }
within_10s choice_kept_off || fail "the choice was not kept unchecked: $(cat "$choices")"
kill -TERM "$game_pid"
game_ended
echo "unchecked in the item's menu, the item left the tray and the choice was kept"

# 3. Exit in the item's menu ends the game.
show_in_panel
start_game
wait_for_pet_window
within_10s icon_embedded || { cat "$work/game.log"; fail "the icon was not embedded in the tray"; }
pick_in_menu Up
game_ended
within_10s tray_empty || fail "the icon stayed in the tray after Exit"
echo "Exit in the item's menu ended the game"
