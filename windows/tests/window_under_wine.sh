#!/usr/bin/env bash
# tesvan.exe under Wine, on its own X server (Xvfb), driven through its keys and buttons
# with xdotool as a user drives it: the window with its caption, "Proracun" (F9), "Word" and
# "Spremi ulaz..." (Ctrl+S) through the common Save dialog, a .tvn given on the command line
# with Croatian letters in its name, Ctrl+W. The .tvn and the report are compared with what
# the Linux tesvan-cli writes; the screenshots stay in WORK_DIR to be looked at.
# Usage: window_under_wine.sh TESVAN_EXE LINUX_CLI WORK_DIR
set -euo pipefail
exe=$1 linux_cli=$2 work=$3
caption="Proracun progiba armiranobetonskih greda i ploca prema EN 1992-1-1"
rm -rf "$work" && mkdir -p "$work"
cd "$work"

# A Wine server started without this display (by the command-line tests) would keep the
# screen it knew then: a new one for this display.
wineserver -k 2>/dev/null || true
wineserver -w
exec 3> >(cat > xvfb-display)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp > xvfb.log 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; wineserver -w; kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s xvfb-display ] && break; sleep 0.1; done
DISPLAY=":$(cat xvfb-display)"
export DISPLAY

fail() { echo "FAILED: $*"; exit 1; }
# The X window whose name is exactly $1, waited for up to 60 s.
wait_window() {
  local id
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_file() { for _ in $(seq 600); do [ -s "$1" ] && sleep 1 && return 0; sleep 0.1; done; return 1; }
wait_gone() { for _ in $(seq 300); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done; return 1; }
# Types a name into the Save dialog titled $1 and accepts it.
save_as() {
  local dialog
  dialog=$(wait_window "$1") || fail "no dialog \"$1\""
  xdotool windowfocus --sync "$dialog"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$(winepath -w "$2")"
  xdotool key Return
}
report_contents() {
  unzip -Z1 "$1" && while read -r entry; do
    printf '== %s\n' "$entry"
    unzip -p "$1" "${entry//\[/[[]}" | od -An -tx1 | tr -d '\n' && echo
  done < <(unzip -Z1 "$1")
}

# The default case: calculated, its report and its input-data file written.
wine "$exe" > tesvan.log 2>&1 &
program=$!
window=$(wait_window "$caption") || fail "no window with the caption \"$caption\""
echo "the window is there: $(xdotool getwindowname "$window")"
# Its client area at 96 dpi (main_window.h), which the clicks below count on.
for _ in $(seq 50); do
  size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  [ "$size" = 1300x780 ] && break
  sleep 0.1
done
[ "$size" = 1300x780 ] || fail "the window is $size, not 1300x780"
# Saved before "Proracun", which writes the computed fi and eps into their fields.
xdotool windowfocus --sync "$window"
xdotool key ctrl+s
save_as "Spremi ulazne podatke" "$work/okno.tvn"
wait_file okno.tvn || fail "Ctrl+S wrote no okno.tvn"
"$linux_cli" --write-default linux.tvn
cmp okno.tvn linux.tvn || fail "the window's .tvn differs from tesvan-cli's"
echo "the .tvn is tesvan-cli's, byte for byte"
xdotool windowfocus --sync "$window"
xdotool key F9
sleep 2
import -window root calculated.png
# "Word" is the second button of the middle column (main_window_layout.cpp), at 96 dpi.
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 826 22 click 1
save_as "Spremi izvjestaj" "$work/okno.docx"
wait_file okno.docx || fail "Word wrote no okno.docx"
"$linux_cli" --docx linux.docx --default > /dev/null
cmp <(report_contents okno.docx) <(report_contents linux.docx) || fail "the window's report differs from tesvan-cli's"
echo "the report is tesvan-cli's, entry by entry"
# The rectangular section (its radio button at 96 dpi), shown and saved as the form says.
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 23 129 click 1
sleep 1
import -window root rectangular.png
xdotool key ctrl+s
save_as "Spremi ulazne podatke" "$work/pravokutni.tvn"
wait_file pravokutni.tvn || fail "Ctrl+S wrote no pravokutni.tvn"
grep -q '^Presjek=P' pravokutni.tvn || fail "the rectangular section was not taken"
echo "the rectangular section is taken"
xdotool windowfocus --sync "$window"
xdotool key ctrl+w
wait_gone $program || fail "Ctrl+W did not close the window"

# A file with Croatian letters in its name, given on the command line, opens.
sed 's/^L=[0-9.]*/L=12/' linux.tvn > "greda čćžšđ.tvn"
wine "$exe" "greda čćžšđ.tvn" > tesvan.log 2>&1 &
program=$!
window=$(wait_window "$caption") || fail "no window for the file given on the command line"
xdotool windowfocus --sync "$window"
xdotool key ctrl+s
save_as "Spremi ulazne podatke" "$work/ponovno.tvn"
wait_file ponovno.tvn || fail "Ctrl+S wrote no ponovno.tvn"
cmp ponovno.tvn "greda čćžšđ.tvn" || fail "the file given on the command line was not opened as it is"
echo "the file given on the command line opened"
xdotool windowfocus --sync "$window"
xdotool key F9
sleep 2
import -window root opened.png
# A changed title: Ctrl+W asks first, and "Cancel" keeps the window.
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 200 16 click 1
xdotool type --delay 20 " x"
xdotool key ctrl+w
prompt=$(wait_window Tesvan) || fail "Ctrl+W did not ask about the unsaved input"
import -window root prompt.png
xdotool windowfocus --sync "$prompt"
xdotool key Escape
sleep 1
kill -0 $program 2>/dev/null || fail "Cancel closed the window"
echo "unsaved input is asked about"
echo "1 passed, 0 failed"
