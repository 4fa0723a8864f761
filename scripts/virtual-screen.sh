# Sourced by the scripts that show the program on a screen of their own.
# start_virtual_screen FOLDER: starts Xvfb, waits until it answers, exports DISPLAY and leaves the
# server's process id in virtual_screen_pid. FOLDER holds the display number file.
start_virtual_screen() {
  local folder=$1
  # -noreset: a server that resets when its last client leaves refuses connections meanwhile.
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" \
    >/dev/null 2>&1 &
  virtual_screen_pid=$!
  while [ ! -s "$folder/display" ]; do
    kill -0 "$virtual_screen_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; return 1; }
    sleep 0.1
  done
  export DISPLAY=":$(cat "$folder/display")"
}
