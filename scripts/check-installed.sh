#!/usr/bin/env bash
# Starts an installed zorvik on a virtual screen and checks what a desktop user relies on: its
# window appears, with the class and icon the menu entry expects; it starts its checker from the
# install folders; F1 shows its help from there in its own window; the update dialog loads its
# module from there, beside which the print module lies.
#   scripts/check-installed.sh PREFIX      (PREFIX/bin/zorvik is the program)
# Needs Xvfb, xdotool and xprop. Waits as long as each step takes; the caller bounds the time.
set -euo pipefail
prefix=$(cd "${1:?usage: check-installed.sh PREFIX}" && pwd)
program=$prefix/bin/zorvik
entry=$prefix/share/applications/de.zorvik.zorvik.desktop

work=$(mktemp -d)
server=""
started=""
finish() {
  [ -n "$started" ] && kill "$started" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "check-installed: $*" >&2
  exit 1
}
# Whether a process runs the checker: it outlives the program, and its request must be over
# before anything else may listen at the update server's address.
checker_running() {
  [ -n "$(find /proc/[0-9]*/exe -maxdepth 0 -lname "$checker" 2>/dev/null)" ]
}

[ -x "$program" ] || fail "no program at $program"
[ -f "$entry" ] || fail "no menu entry at $entry"
checker=$prefix/libexec/zorvik/checkup
[ -x "$checker" ] || fail "no checker at $checker"
[ ! -e "$prefix/bin/checkup" ] || fail "a checker lies beside the program, where it does not belong"
# In lib/zorvik, or in lib/<multiarch>/zorvik when built for the prefix /usr.
module=$(ls "$prefix"/lib/zorvik/zorvik-update.so "$prefix"/lib/*/zorvik/zorvik-update.so 2>/dev/null |
  head -n 1) || true
[ -n "$module" ] || fail "no update module in $prefix/lib"
[ -f "$(dirname "$module")/zorvik-print.so" ] || fail "no print module beside $module"
window_class=$(sed -n 's/^StartupWMClass=//p' "$entry")

# Only the checker deletes an exchange file while the program runs: one planted here shows that
# the program found and started it.
mkdir -p "$work/tmp" "$work/home" "$work/bin"
echo 0.0.0.1 >"$work/tmp/zorvik.dat"
# The desktop's opener stands in for the browser and writes down what it was given.
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$1" >>"$work/opened"
OPENER
chmod +x "$work/bin/xdg-open"

source "$(dirname "$0")/virtual-screen.sh"
start_virtual_screen "$work" || fail "Xvfb did not start"
server=$virtual_screen_pid

# A clean desktop session: no desktop named, so Qt hands links to xdg-open from PATH.
env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u BROWSER \
  PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" TMPDIR="$work/tmp" \
  XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
  LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$work/output" 2>&1 &
started=$!

window=$(xdotool search --sync --onlyvisible --pid "$started" | head -n 1)
echo "window $window of $program is shown"
class=$(xprop -id "$window" WM_CLASS)
[[ "$class" == *"\"$window_class\""* ]] || fail "$class is not the menu entry's $window_class"

while [ -e "$work/tmp/zorvik.dat" ]; do
  kill -0 "$started" 2>/dev/null || fail "the program ended: $(cat "$work/output")"
  sleep 0.1
done
echo "the checker $checker ran"

# No help lies beside the installed program: the help window's start page can only come from the
# installed folder (where it is missing, F1 shows an error instead).
[ -f "$prefix/share/zorvik/hilfe/index.html" ] || fail "no help in $prefix/share/zorvik/hilfe"
[ ! -e "$prefix/bin/hilfe" ] || fail "a help folder lies beside the program, where it does not belong"
xdotool windowfocus --sync "$window"
xdotool key --window "$window" F1
help_window=$(xdotool search --all --sync --onlyvisible --pid "$started" --name "Hilfe zu Steuer" |
  head -n 1)
help_title=$(xdotool getwindowname "$help_window")
[ "$help_title" = "Start – Hilfe zu Steuer/Quintaro" ] || fail "F1 showed the page $help_title"
[ ! -e "$work/opened" ] || fail "F1 handed $(cat "$work/opened") to the desktop"
echo "F1 shows $prefix/share/zorvik/hilfe/index.html in the help window"
xdotool windowfocus --sync "$help_window" key Escape
while xdotool search --all --onlyvisible --pid "$started" --name "Hilfe zu Steuer" >/dev/null; do sleep 0.1; done
xdotool windowfocus --sync "$window"
# Asked only now: the icon may follow the window's first showing.
icon=$(xprop -id "$window" _NET_WM_ICON)
[[ "$icon" == *"Icon ("* ]] || fail "the window carries no icon: $icon"
echo "the window carries the program's icon and the class $window_class"

# The menu's "Update" item; the dialog's module stays loaded once the dialog is made. (The print
# module lies in the same folder and is found the same way.)
shown=$(xdotool search --onlyvisible --pid "$started" | wc -l)
xdotool key --window "$window" Menu
until [ "$(xdotool search --onlyvisible --pid "$started" | wc -l)" -gt "$shown" ]; do sleep 0.1; done
xdotool key p
until grep -q " $module\$" "/proc/$started/maps"; do
  kill -0 "$started" 2>/dev/null || fail "the program ended: $(cat "$work/output")"
  sleep 0.1
done
echo "the update dialog loaded $module"
while checker_running; do sleep 0.1; done
