#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the screenshots of the pet in the panel, in panels that really show it:
#   tools/panel-screenshots.sh [OUT-DIR]          (docs/screenshots unless given)
# - StatusNotifierItem hosts on sway running headless (Wayland), at twice the size as on a
#   HiDPI screen: waybar's tray at the top (panel-waybar*.png: the item, its tooltip, its menu,
#   the requests as waybar marks them) and sway's own bar at the bottom (panel-swaybar*.png,
#   which draws the item's attention icon); the games' windows on an X display of their own;
# - trayer, an XEmbed tray, under Openbox on Xvfb with a session bus where no StatusNotifierItem
#   host runs: panel-trayer*.png, pixel for pixel at twice the size.
# Two pets in each: Rex (a blue big-eyed creature) and Max (a ginger cat) whose neglect score is
# near its death, each run from a copy of the game under its own name. The shots with requests
# wait for the first ones, which come 245 s after the pet windows open: about six minutes in
# all. It also clicks what the shots show and prints what came of it ("...: yes" or "NO"): the
# menu's "Bring Rex Forward" and a click on the item must bring the minimised pet window back,
# Exit must end the game.
# Needs sway, waybar, wayvnc (whose virtual pointer gives the headless seat a pointer), grim,
# Xvfb, openbox, trayer, xdotool, ImageMagick and dbus: apt-get install them. sway refuses to
# run as root: started as root, the script builds the game and then runs itself as nobody.
set -euo pipefail
export LC_ALL=C.UTF-8
unset LANGUAGE
here=$(cd "$(dirname "$0")" && pwd)
source=$(dirname "$here")

if [[ ${1:-} != --inside ]]; then
    out=$(realpath -m "${1:-$source/docs/screenshots}")
    for tool in sway swaymsg waybar grim Xvfb openbox trayer xdotool xprop xwininfo import convert \
        compare dbus-daemon dbus-send; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
    done
    cmake -S "$source" -B "$source/build" -G Ninja >/dev/null
    cmake --build "$source/build" -j2 --target moxikin2 >/dev/null
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir "$work/shots"
    as=()
    if (($(id -u) == 0)); then
        chown -R nobody: "$work"
        as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    "${as[@]}" env HOME="$work" bash "$0" --inside "$work" "$source/build/src/moxikin2"
    mkdir -p "$out"
    cp "$work"/shots/panel-*.png "$out/"
    ls "$out"/panel-*.png
    exit 0
fi

work=$2
game=$3
shots=$work/shots
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT
fail() {
    echo "$*" >&2
    exit 1
}
# Says whether a click did what it should, waiting for it up to ten seconds.
outcome() {
    local what=$1
    shift
    if within_10s "$@"; then echo "$what: yes"; else echo "$what: NO"; fi
}

source "$source/tests/support/session.sh"

# A session bus that starts no service on demand; its address in `bus`.
start_session_bus() {
    local name=$1 bus_pid
    mkdir -p "$work/$name"
    start_bus "$work/$name" >&2 || fail "dbus-daemon did not start"
    pids+=("$bus_pid")
}

# A display with Openbox on it, in `DISPLAY`.
start_display() {
    local name=$1 xvfb_pid wm_pid
    mkdir -p "$work/$name"
    start_xvfb "$work/$name" >&2 || fail "Xvfb did not start"
    pids+=("$xvfb_pid")
    start_openbox "$work/$name" >&2 || fail "Openbox did not start"
    pids+=("$wm_pid")
    # The desktop's colour, as on sway; ImageMagick's display sets it and leaves.
    convert -size 8x8 'xc:#5d7a99' "$work/$name/desktop.png"
    display -window root "$work/$name/desktop.png" >/dev/null 2>&1 || true
}

# A returning pet in a settings folder of its own, with the choice to show it in the panel;
# started as a copy of the game named after it.
started=
start_pet() {
    local where=$1 bus=$2 display=$3 name=$4 animal=$5 town=$6 neglect=$7
    local home=$work/$where-$name program=moxikin2-${name,,}
    mkdir -p "$home/config/moxikin2/choices" "$home/bin"
    mkdir -m 700 "$home/runtime"
    pet_record "Name=$name" "Country=$town" "Animal=$animal" "intCounter2=$neglect" \
        >"$home/config/moxikin2/$program.ini"
    printf '[Choices]\nShowInPanel=true\n' >"$home/config/moxikin2/choices/$program.ini"
    cp "$game" "$home/bin/$program"
    env -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS="$bus" DISPLAY="$display" \
        QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
        QT_QPA_FONTDIR="$source/assets/fonts" "$home/bin/$program" >"$home/game.log" 2>&1 &
    started=$!
    pids+=("$started")
}
pet_window() {
    local display=$1 title=$2
    DISPLAY=$display xwininfo -root -tree | grep -E "^ +0x[0-9a-f]+ \"$title\": \(" |
        awk '{print $1}' | head -n1
}
# Waits for a game started in the background to end with status 0.
ended() {
    local pid=$1 status=0
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "the game still runs"
    wait "$pid" || status=$?
    ((status == 0)) || fail "the game ended with status $status"
}

# A picture is nearly as another.
same_picture() {
    local differing
    differing=$(compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 || true)
    [[ $differing =~ ^[0-9]+$ ]] && ((differing < 20))
}

echo "starting the desktops"
start_session_bus sni-bus
sni_bus=$bus
start_session_bus xembed-bus
xembed_bus=$bus
start_display sni-x
sni_display=$DISPLAY
start_display xembed-x
xembed_display=$DISPLAY
unset DISPLAY

# sway, headless, at twice the size as on a HiDPI screen, with waybar and its tray at the top.
mkdir -m 700 "$work/sway-runtime"
cat >"$work/waybar.json" <<'JSON'
{
  "layer": "top", "position": "top", "height": 34,
  "modules-left": ["sway/workspaces"],
  "modules-right": ["tray"],
  "tray": {"icon-size": 24, "spacing": 10}
}
JSON
cat >"$work/waybar.css" <<'CSS'
* { font-family: "DejaVu Sans", sans-serif; font-size: 14px; }
window#waybar { background: #2b303b; color: #ffffff; }
#workspaces button { color: #ffffff; padding: 0 8px; }
#tray { padding: 0 12px; }
/* waybar's own style for the tray's items */
#tray > .passive { -gtk-icon-effect: dim; }
#tray > .needs-attention { -gtk-icon-effect: highlight; background-color: #eb4d4b; }
CSS
cat >"$work/sway.conf" <<CONF
output HEADLESS-1 resolution 2048x1536 scale 2 bg #5d7a99 solid_color
# sway's own bar at the bottom: a second StatusNotifierItem host, one that draws the
# attention icon.
bar {
    position bottom
    font pango:DejaVu Sans 11
    tray_output *
    tray_padding 4
    colors {
        background #2b303b
    }
}
exec waybar -c $work/waybar.json -s $work/waybar.css >$work/waybar.log 2>&1
CONF
(
    export XDG_RUNTIME_DIR=$work/sway-runtime DBUS_SESSION_BUS_ADDRESS=$sni_bus
    export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
    unset DISPLAY WAYLAND_DISPLAY
    exec sway -c "$work/sway.conf" >"$work/sway.log" 2>&1
) &
pids+=($!)
export XDG_RUNTIME_DIR=$work/sway-runtime
sway_up() { [[ -S $(ls "$XDG_RUNTIME_DIR"/sway-ipc.* 2>/dev/null | head -n1) ]]; }
within_10s sway_up || fail "sway did not start: $(cat "$work/sway.log")"
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.* | head -n1)
WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-? | head -n1)")
export SWAYSOCK WAYLAND_DISPLAY

on_sni_bus() {
    DBUS_SESSION_BUS_ADDRESS=$sni_bus dbus-send --session --print-reply "$@"
}
watcher_up() {
    on_sni_bus --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher 2>/dev/null |
        grep -q 'boolean true'
}
# A pointer for the seat, which a headless sway has none of: wayvnc's virtual one, moved
# with swaymsg's seat commands.
wayvnc --output=HEADLESS-1 127.0.0.1 5999 >"$work/wayvnc.log" 2>&1 &
pids+=($!)
pointer_up() { swaymsg -t get_seats | grep -q '"capabilities": [1-7]'; }
within_10s pointer_up || fail "no pointer for sway: $(cat "$work/wayvnc.log")"
within_10s watcher_up || fail "waybar's tray did not start: $(cat "$work/waybar.log")"
# The item of a game's process: its status, as the host reads it.
item_status() {
    local pid=$1 name
    name=$(on_sni_bus --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames | grep -oE "org\.kde\.StatusNotifierItem-$pid-[0-9]+" |
        head -n1)
    [[ -n $name ]] || return 0
    on_sni_bus --dest="$name" /StatusNotifierItem org.freedesktop.DBus.Properties.Get \
        string:org.kde.StatusNotifierItem string:Status | grep -oE '"[A-Za-z]+"' | tr -d '"'
}

# Logical coordinates on sway's output (the pictures are twice as large).
sway_shot() { grim "$1"; }
sway_crop() {
    local from=$1 to=$2 x=$3 y=$4 w=$5 h=$6
    convert "$from" -crop "$((2 * w))x$((2 * h))+$((2 * x))+$((2 * y))" +repage "$to"
}
pointer() { swaymsg -q seat - cursor set "$1" "$2"; }
press() { swaymsg -q seat - cursor press "$1" && swaymsg -q seat - cursor release "$1"; }
# The screen differs from a picture.
sway_changed() {
    sway_shot "$work/now.png"
    ! same_picture "$work/now.png" "$1"
}
# Waits until two shots in a row are the same, and keeps the last.
sway_settled() {
    local to=$1
    sway_shot "$work/settle.png"
    for _ in $(seq 50); do
        sleep 0.2
        sway_shot "$to"
        same_picture "$to" "$work/settle.png" && return 0
        cp "$to" "$work/settle.png"
    done
}
# The area below the bar is as in a picture: no tooltip or menu stands.
sway_clear() {
    sway_shot "$work/now.png"
    convert "$work/now.png" -crop 2048x1468+0+68 +repage "$work/now-below.png"
    convert "$1" -crop 2048x1468+0+68 +repage "$work/then-below.png"
    same_picture "$work/now-below.png" "$work/then-below.png"
}
# The icons in waybar's tray, the pointer away from them: "CENTRE BLUE-MINUS-RED" each.
tray_icons() {
    sway_shot "$work/now.png"
    convert "$work/now.png" -crop 1800x1+200+34 +repage txt:- | awk -F'[,:() ]+' '
        NR > 1 {
            x = $1; r = $3; g = $4; b = $5
            if (r + g + b > 200 && !(r == 43 && g == 48 && b == 59)) {
                if (!inside) { inside = 1; start = x; blue = 0 }
                blue += b - r; last = x
            } else if (inside && x > last + 6) {
                inside = 0; print int((start + last) / 4) + 100, blue
            }
        }
        END { if (inside) print int((start + last) / 4) + 100, blue }'
}
# The menu waybar shows, white on the darker bar and desktop: its box, logical.
menu_left='' menu_top='' menu_right='' menu_bottom=''
sway_menu() {
    local box
    sway_shot "$work/now.png"
    box=$(convert "$work/now.png" -crop 1848x1400+200+0 +repage -fuzz 3% -fill black \
        +opaque white -format %@ info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    ((BASH_REMATCH[2] > 100)) || return 1
    menu_left=$(((BASH_REMATCH[3] + 200) / 2)) menu_top=$((BASH_REMATCH[4] / 2))
    menu_right=$((menu_left + BASH_REMATCH[1] / 2)) menu_bottom=$((menu_top + BASH_REMATCH[2] / 2))
}

# On the X display with trayer.
on_xembed() { DISPLAY=$xembed_display "$@"; }
# The tooltip waybar shows, dark on the desktop below the bar: its box, logical.
tip_left='' tip_bottom='' tip_right=''
sway_tooltip() {
    local box
    sway_shot "$work/now.png"
    box=$(convert "$work/now.png" -crop 2048x1400+0+96 +repage -colorspace gray -negate \
        -threshold 88% -format %@ info: 2>/dev/null)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    ((BASH_REMATCH[1] > 40 && BASH_REMATCH[2] > 20)) || return 1
    tip_left=$((BASH_REMATCH[3] / 2)) tip_right=$(((BASH_REMATCH[3] + BASH_REMATCH[1]) / 2))
    tip_bottom=$(((BASH_REMATCH[4] + BASH_REMATCH[2]) / 2 + 48))
}
# The right end of sway's bar at the bottom.
swaybar_crop() {
    local top
    # The bar's top: the highest row of its colour, counted up from the screen's bottom.
    top=$(convert "$1" -crop 1x200+1400+1336 +repage txt:- | awk -F'[,:() ]+' '
        NR > 1 { bar[$2] = ($3 == 43 && $4 == 48 && $5 == 59) }
        END { y = 199; while (y >= 0 && bar[y]) y--; print int((1337 + y) / 2) }')
    sway_crop "$1" "$2" 764 "$top" 260 $((768 - top))
}
x_shot() { on_xembed import -window root "$1"; }
# x y w h of a window on the screen.
x_geometry() {
    on_xembed xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
# Cuts out of a shot the union of the windows' boxes, with a margin, kept within the screen.
x_crop() {
    local from=$1 to=$2 window left=4096 top=4096 right=0 bottom=0 x y w h
    shift 2
    for window in "$@"; do
        read -r x y w h <<<"$(x_geometry "$window")"
        ((x < left)) && left=$x
        ((y < top)) && top=$y
        ((x + w > right)) && right=$((x + w))
        ((y + h > bottom)) && bottom=$((y + h))
    done
    left=$((left > 6 ? left - 6 : 0)) top=$((top > 6 ? top - 6 : 0))
    right=$((right + 6 < 1024 ? right + 6 : 1024)) bottom=$((bottom + 6 < 768 ? bottom + 6 : 768))
    # Twice the size, pixel for pixel, beside the shots of sway at twice the size.
    convert "$from" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
        -filter point -resize 200% "$to"
}
tray_panel() {
    on_xembed xwininfo -root -tree | grep -E '^ +0x[0-9a-f]+ "panel": \("panel" "trayer"\)' |
        awk '{print $1}'
}
# The game's window in the tray, of the process given.
xembed_icon() {
    local pid=$1 window
    for window in $(on_xembed xwininfo -id "$(tray_panel)" -tree | grep -E '^ {8}0x' |
        awk '{print $1}'); do
        on_xembed xprop -id "$window" _NET_WM_PID | grep -q "= $pid\$" && echo "$window"
    done
}
# A window the game put over everything else, as a menu or tooltip: mapped, left alone by the
# window manager.
popup=
xembed_popup() {
    local pid=$1 window
    for window in $(on_xembed xwininfo -root -children | grep -E '^ +0x[0-9a-f]+ ' |
        awk '{print $1}'); do
        on_xembed xprop -id "$window" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$" &&
            on_xembed xwininfo -id "$window" | tr '\n' ' ' |
            grep -q 'Map State: IsViewable .*Override Redirect State: yes' &&
            popup=$window && return 0
    done
    return 1
}
no_xembed_popup() { ! xembed_popup "$1"; }

# 1. Rex, who asks nothing yet.
echo "Rex in the panels"
sway_shot "$work/sni-empty.png"
start_pet sni "$sni_bus" "$sni_display" Rex Lob Perth 1
sni_rex=$started
DISPLAY=$xembed_display trayer --edge top --align right --widthtype request --heighttype pixel \
    --height 32 --transparent false >"$work/trayer.log" 2>&1 &
pids+=($!)
within_10s tray_panel >/dev/null || fail "trayer did not start"
start_pet xembed "$xembed_bus" "$xembed_display" Rex Lob Perth 1
xembed_rex=$started

within_10s sway_changed "$work/sni-empty.png" || fail "no item in waybar"
pointer 600 500
sway_settled "$work/sni-rex.png"
read -r rex_x _ <<<"$(tray_icons)"
sway_crop "$work/sni-rex.png" "$shots/panel-waybar.png" 764 0 260 34
swaybar_crop "$work/sni-rex.png" "$shots/panel-swaybar.png"
echo "waybar: Rex's item at x=$rex_x"

pointer "$rex_x" 17
within_10s sway_tooltip || fail "waybar: no tooltip over Rex's item"
sway_settled "$work/sni-tooltip.png"
sway_tooltip
left=$((tip_left < 764 ? tip_left - 8 : 764))
sway_crop "$work/sni-tooltip.png" "$shots/panel-waybar-tooltip.png" "$left" 0 $((1024 - left)) \
    $((tip_bottom + 8))
echo "waybar: a tooltip over Rex's item"
pointer 600 500
within_10s sway_clear "$work/sni-rex.png" || fail "waybar: the tooltip stayed"

# The menu; its first entry brings the minimised pet window back.
rex_window=$(pet_window "$sni_display" " Rex in Perth")
[[ -n $rex_window ]] || fail "no pet window of Rex"
DISPLAY=$sni_display xdotool windowminimize "$rex_window"
rex_minimised() { DISPLAY=$sni_display xprop -id "$rex_window" _NET_WM_STATE | grep -q HIDDEN; }
rex_active() {
    ! rex_minimised &&
        DISPLAY=$sni_display xprop -root _NET_ACTIVE_WINDOW | grep -q "$(printf '0x%x' "$rex_window")\$"
}
within_10s rex_minimised || fail "Openbox did not minimise Rex's window"
pointer "$rex_x" 17
press BTN_RIGHT
within_10s sway_menu || fail "waybar: no menu for Rex's item"
sway_settled "$work/sni-menu.png"
sway_menu
sway_crop "$work/sni-menu.png" "$shots/panel-waybar-menu.png" $((menu_left - 12)) 0 \
    $((1024 - menu_left + 12)) $((menu_bottom + 12))
echo "waybar: Rex's menu at $menu_left,$menu_top-$menu_right,$menu_bottom"
pointer $((menu_left + 60)) $((menu_top + 15))
press BTN_LEFT
outcome "waybar: Bring Rex Forward brought the minimised pet window back" rex_active
pointer 600 500
within_10s sway_clear "$work/sni-rex.png" || fail "waybar: the menu stayed"
# A click on the item does the same.
DISPLAY=$sni_display xdotool windowminimize "$rex_window"
within_10s rex_minimised || fail "Openbox did not minimise Rex's window"
pointer "$rex_x" 17
press BTN_LEFT
outcome "waybar: a click on Rex's item brought the minimised pet window back" rex_active
pointer 600 500

# The same in trayer.
xembed_rex_icon() { [[ -n $(xembed_icon "$xembed_rex") ]]; }
within_10s xembed_rex_icon || fail "trayer: no icon of Rex"
rex_icon=$(xembed_icon "$xembed_rex")
panel=$(tray_panel)
sleep 0.5
x_shot "$work/x-rex.png"
x_crop "$work/x-rex.png" "$shots/panel-trayer.png" "$panel"
on_xembed xdotool mousemove --window "$rex_icon" 10 12
within_10s xembed_popup "$xembed_rex" && {
    sleep 0.5
    x_shot "$work/x-tooltip.png"
    x_crop "$work/x-tooltip.png" "$shots/panel-trayer-tooltip.png" "$panel" "$popup"
    echo "trayer: a tooltip over Rex's icon"
} || echo "trayer: no tooltip over Rex's icon"
on_xembed xdotool mousemove 500 500
within_10s no_xembed_popup "$xembed_rex" || fail "trayer: the tooltip stayed"
# The menu; its first entry brings the minimised pet window back.
xembed_window=$(pet_window "$xembed_display" " Rex in Perth")
[[ -n $xembed_window ]] || fail "no pet window of Rex in trayer's display"
on_xembed xdotool windowminimize "$xembed_window"
xembed_minimised() { on_xembed xprop -id "$xembed_window" _NET_WM_STATE | grep -q HIDDEN; }
xembed_active() {
    ! xembed_minimised &&
        on_xembed xprop -root _NET_ACTIVE_WINDOW | grep -q "$(printf '0x%x' "$xembed_window")\$"
}
within_10s xembed_minimised || fail "Openbox did not minimise Rex's window"
on_xembed xdotool mousemove --window "$rex_icon" 10 12 click 3
within_10s xembed_popup "$xembed_rex" || fail "trayer: no menu for Rex's icon"
sleep 0.5
x_shot "$work/x-menu.png"
x_crop "$work/x-menu.png" "$shots/panel-trayer-menu.png" "$panel" "$popup"
echo "trayer: Rex's menu"
on_xembed xdotool key Down Return
outcome "trayer: Bring Rex Forward brought the minimised pet window back" xembed_active
within_10s no_xembed_popup "$xembed_rex" || fail "trayer: the menu stayed"

# 2. Max, near its death; then both pets' first requests.
echo "Max in the panels"
start_pet sni "$sni_bus" "$sni_display" Max Cat Oslo 300
sni_max=$started
start_pet xembed "$xembed_bus" "$xembed_display" Max Cat Oslo 300
xembed_max=$started
two_icons() { [[ $(tray_icons | wc -l) == 2 ]]; }
within_10s two_icons || fail "waybar: not two items"
xembed_max_icon() { [[ -n $(xembed_icon "$xembed_max") ]]; }
within_10s xembed_max_icon || fail "trayer: no icon of Max"
echo "waiting for the first requests (about four minutes)"
asking() { [[ $(item_status "$sni_rex") == NeedsAttention && $(item_status "$sni_max") == NeedsAttention ]]; }
for _ in $(seq 360); do asking && break; sleep 1; done
asking || fail "no requests after six minutes"
# The tray's icons follow a moment later.
sleep 1
sway_settled "$work/sni-requests.png"
sway_crop "$work/sni-requests.png" "$shots/panel-waybar-requests.png" 764 0 260 34
swaybar_crop "$work/sni-requests.png" "$shots/panel-swaybar-requests.png"
# Max, the ginger one, is the least blue.
max_x=$(tray_icons | sort -k2 -n | head -n1 | cut -d' ' -f1)
pointer "$max_x" 17
within_10s sway_tooltip || fail "waybar: no tooltip over Max's item"
sway_settled "$work/sni-danger.png"
sway_tooltip
left=$((tip_left < 764 ? tip_left - 8 : 764))
right=$((tip_right + 8 > 1024 ? 1024 : tip_right + 8))
sway_crop "$work/sni-danger.png" "$shots/panel-waybar-danger-tooltip.png" "$left" 0 \
    $((right - left)) $((tip_bottom + 8))
echo "waybar: a tooltip over Max's item"
pointer 600 500
within_10s sway_clear "$work/sni-requests.png" || fail "waybar: the tooltip stayed"

x_shot "$work/x-requests.png"
x_crop "$work/x-requests.png" "$shots/panel-trayer-requests.png" "$panel"

# 3. Exit in each menu ends Rex's game.
rex_x=$(tray_icons | sort -k2 -n | tail -n1 | cut -d' ' -f1)
pointer "$rex_x" 17
press BTN_RIGHT
within_10s sway_menu || fail "waybar: no menu for Rex's item"
pointer $((menu_left + 60)) $((menu_bottom - 17))
press BTN_LEFT
rex_ended() { ! kill -0 "$sni_rex" 2>/dev/null; }
outcome "waybar: Exit ended Rex's game" rex_ended
kill -TERM "$sni_rex" 2>/dev/null || true
ended "$sni_rex"
pointer 600 500
one_icon() { [[ $(tray_icons | wc -l) == 1 ]]; }
outcome "waybar: Rex's item went with the game" one_icon
on_xembed xdotool mousemove --window "$(xembed_icon "$xembed_rex")" 10 12 click 3
within_10s xembed_popup "$xembed_rex" || fail "trayer: no menu for Rex's icon"
on_xembed xdotool key Up Return
ended "$xembed_rex"
echo "trayer: Exit ended Rex's game"
for pid in "$sni_max" "$xembed_max"; do
    kill -TERM "$pid"
    ended "$pid"
done
