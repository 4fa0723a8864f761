#!/usr/bin/env bash
# Benchmarks zorvik against references measured side by side in the same run and prints ratios of
# medians: the start to the mapped main window, its peak memory then and the memory it holds once
# the work after its first paint has settled (0.3 s later) against a bare Qt window, a
# checker run against curl's POST, and the update dialog's download against curl -o; and how soon
# the help window shows after F1.
#
#   bash bench/run.sh [ROUNDS]     (default 101; the download runs a third as many rounds)
#
# With ZORVIK_BENCH_BEFORE=FOLDER (another checkout whose bench preset is built), the start, its
# memory, the checker and the download of that build are measured too, interleaved with this one's,
# and set side by side.
#
# Everything runs on a private Xvfb screen, a session bus of its own (dbus-run-session, so that no
# library launches one that outlives the run) and a loopback server started here (127.0.0.1:47661,
# the bench preset's update host). Every wait is bounded, so a run ends on any machine.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-101}
download_rounds=$(( (rounds + 2) / 3 ))
port=47661
setup_bytes=$((64 * 1024 * 1024))
width=367
height=469

if [ -z "${ZORVIK_BENCH_OWN_BUS:-}" ]; then
  bash scripts/install-deps.sh
  build_log=$(mktemp)
  if ! { cmake --preset bench && cmake --build --preset bench; } >"$build_log" 2>&1; then
    cat "$build_log" >&2
    rm -f "$build_log"
    exit 1
  fi
  rm -f "$build_log"
  ZORVIK_BENCH_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bin=build/bench/bin
tools=build/bench/bench

scratch=$(mktemp -d)
children=()
cleanup() {
  for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# Both sides see the same empty environment: own folders, no proxy, the bus started above.
mkdir -p "$scratch/tmp" "$scratch/data" "$scratch/config" "$scratch/samples" "$scratch/warm-up"
mkdir -m 700 "$scratch/runtime"
export TMPDIR=$scratch/tmp XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config \
  XDG_RUNTIME_DIR=$scratch/runtime
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY
export no_proxy=127.0.0.1 QT_QPA_PLATFORM=xcb

mkfifo "$scratch/server"
source scripts/virtual-screen.sh
start_virtual_screen "$scratch"
children+=("$virtual_screen_pid")
"$tools/LoopbackServer" "$port" "$setup_bytes" >"$scratch/server" &
children+=($!)
ready=""
read -r -t 30 ready <"$scratch/server" || true
[ "$ready" = ready ] || { echo "bench: the loopback server did not start" >&2; exit 1; }

base=http://127.0.0.1:$port
setup_url=$base/updates/downloads/setup.bin
curl_common=(/usr/bin/curl --silent --show-error --fail --noproxy '*')

# measure NAME COMMAND...: appends one line of figures to the samples of NAME.
measure() {
  local name=$1
  shift
  "$@" >>"$sink/$name"
}

start_zorvik() { measure start.zorvik "$tools/ProcessClock" map $width $height "$bin/zorvik"; }
start_bare() { measure start.bare "$tools/ProcessClock" map $width $height "$tools/BareWindow"; }
# run_checkup NAME CHECKER: one run of CHECKER into the samples of NAME; it must leave its answer.
run_checkup() {
  rm -f "$TMPDIR/zorvik.dat"
  measure "$1" "$tools/ProcessClock" run "$2" zorvik true
  [ -s "$TMPDIR/zorvik.dat" ] || { echo "bench: $2 left no answer" >&2; exit 1; }
}
check_checkup() { run_checkup check.checkup "$bin/checkup"; }
check_curl() {
  measure check.curl "$tools/ProcessClock" run "${curl_common[@]}" -o "$TMPDIR/answer" \
    -H 'Accept: text/html, */*' -A 'Mozilla/3.0 (compatible; Indy Library)' \
    --data 'AppName=zorvik&MM_SUBMIT=Absenden' "$base/resources/upcheck.php"
}
download_dialog() { measure download.dialog "$tools/DownloadDriver" "$setup_url" "$TMPDIR/setup.bin" full; }
# Besides its whole run, curl reports its transfer alone (from the connect on), which is what the
# dialog's figure covers.
download_curl() {
  measure download.curl "$tools/ProcessClock" run "${curl_common[@]}" -o "$TMPDIR/curl.bin" \
    -w '%{stderr}%{time_total}\n' "$setup_url" 2>>"$sink/download.transfer"
}
before=${ZORVIK_BENCH_BEFORE:-}
start_before() { measure start.before "$tools/ProcessClock" map $width $height "$before/build/bench/bin/zorvik"; }
start_after() { measure start.after "$tools/ProcessClock" map $width $height "$bin/zorvik"; }
check_before() { run_checkup check.before "$before/build/bench/bin/checkup"; }
check_after() { run_checkup check.after "$bin/checkup"; }
download_before() {
  measure download.before "$before/build/bench/bench/DownloadDriver" "$setup_url" "$TMPDIR/setup.bin" full
}
download_after() { measure download.after "$tools/DownloadDriver" "$setup_url" "$TMPDIR/setup.bin" full; }
stop_dialog() { measure download.stop "$tools/DownloadDriver" "$setup_url" "$TMPDIR/setup.bin" stop; }
help_window() { measure help "$bin/HelpDriver"; }

# interleave ROUNDS A B: A and B alternately, each in turn first, after one discarded warm-up each.
interleave() {
  local count=$1 a=$2 b=$3
  sink=$scratch/warm-up
  $a
  $b
  sink=$scratch/samples
  for ((i = 0; i < count; i++)); do
    if ((i % 2)); then
      $b
      $a
    else
      $a
      $b
    fi
  done
}

# median NAME COLUMN
median() {
  sort -g -k"$2,$2" "$scratch/samples/$1" | awk -v c="$2" '{v[NR] = $c}
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
maximum() { sort -g -k"$2,$2" "$scratch/samples/$1" | tail -n1 | awk -v c="$2" '{print $c}'; }
mib() { awk -v k="$1" 'BEGIN { print k / 1024 }'; }

echo "zorvik benchmarks on $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "medians of $rounds rounds (download: $download_rounds), interleaved with their references"
echo

interleave "$rounds" start_zorvik start_bare
interleave "$rounds" check_checkup check_curl
interleave "$download_rounds" download_dialog download_curl
rm -f "$TMPDIR"/*.bin
sink=$scratch/samples
for ((i = 0; i < download_rounds; i++)); do stop_dialog; done
if [ -n "$before" ]; then
  interleave "$rounds" start_after start_before
  interleave "$rounds" check_after check_before
  interleave "$download_rounds" download_after download_before
  rm -f "$TMPDIR"/*.bin
fi
sink=$scratch/warm-up
help_window
sink=$scratch/samples
for ((i = 0; i < download_rounds; i++)); do help_window; done

start_z=$(median start.zorvik 1) start_b=$(median start.bare 1)
rss_z=$(median start.zorvik 2) rss_b=$(median start.bare 2)
start_cpu_z=$(median start.zorvik 3) start_cpu_b=$(median start.bare 3)
settled_z=$(median start.zorvik 4) settled_b=$(median start.bare 4)
check_z=$(median check.checkup 1) check_c=$(median check.curl 1)
down_z=$(median download.dialog 1) down_c=$(awk '{ print $1 * 1000 }' "$scratch/samples/download.transfer" >"$scratch/samples/download.transfer.ms" && median download.transfer.ms 1)
cpu_z=$(median download.dialog 2) cpu_c=$(median download.curl 2)

# row NAME FIGURE UNIT REFERENCE-NAME REFERENCE-FIGURE RATIO-TEXT
row() {
  awk -v what="$1" -v a="$2" -v unit="$3" -v ref="$4" -v b="$5" -v note="${6:-}" \
    'BEGIN { printf "%-30s %9.1f %-3s  %-13s %9.1f %-3s  %5.2fx  %s\n", what, a, unit, ref, b, unit, a / b, note }'
}
row "start: zorvik to its map" "$start_z" ms "bare window" "$start_b" "goal <= 1.10x"
row "  CPU to the map" "$start_cpu_z" ms "bare window" "$start_cpu_b"
row "  peak memory at the map" "$(mib "$rss_z")" MiB "bare window" "$(mib "$rss_b")" "goal <= 1.15x"
row "  memory held once settled" "$(mib "$settled_z")" MiB "bare window" "$(mib "$settled_b")" "goal <= 1.15x"
row "checker: checkup run" "$check_z" ms "curl POST" "$check_c" "goal <= 1.10x"
row "download: dialog, 64 MiB" "$down_z" ms "curl -o" "$down_c" "(curl's transfer; its whole run $(median download.curl 1 | xargs printf '%.1f') ms)"
row "  CPU" "$cpu_z" ms "curl -o" "$cpu_c" "(curl's whole run)"
awk -v a="$down_z" -v b="$down_c" \
  'BEGIN { printf "%-30s %43s %5.2fx  goal >= 0.75x\n", "  throughput against curl", "", b / a }'
awk -v r="$(median download.dialog 3)" -v rm="$(maximum download.dialog 4)" \
  -v s="$(median download.stop 1)" -v sm="$(maximum download.stop 1)" \
  'BEGIN { printf "%-30s repaint %.1f ms (slowest %.1f), Stop %.1f ms (slowest %.1f); goal <= 100 ms\n",
           "  answers during the download", r, rm, s, sm }'
awk -v p="$(median help 1)" -v pm="$(maximum help 1)" -v m="$(median help 2)" \
  'BEGIN { printf "%-30s %.1f ms to its text painted (slowest %.1f), %.1f ms to made and shown; goal <= 50 ms\n",
           "help window after F1", p, pm, m }'
if [ -n "$before" ]; then
  echo
  echo "this build against $before ($(git -C "$before" rev-parse --short HEAD)), interleaved:"
  row "start: zorvik to its map" "$(median start.after 1)" ms "before" "$(median start.before 1)"
  row "  CPU to the map" "$(median start.after 3)" ms "before" "$(median start.before 3)"
  row "  peak memory at the map" "$(mib "$(median start.after 2)")" MiB "before" "$(mib "$(median start.before 2)")"
  row "  memory held once settled" "$(mib "$(median start.after 4)")" MiB "before" "$(mib "$(median start.before 4)")"
  row "checker: checkup run" "$(median check.after 1)" ms "before" "$(median check.before 1)"
  row "download: dialog, 64 MiB" "$(median download.after 1)" ms "before" "$(median download.before 1)"
  row "  CPU" "$(median download.after 2)" ms "before" "$(median download.before 2)"
  row "  repaint answer (median)" "$(median download.after 3)" ms "before" "$(median download.before 3)"
fi
