#!/usr/bin/env bash
# CPU cost of a 10 s playback of the running program under Xvfb: utime + stime
# of the program and of the X server from /proc over the run, as a share of
# one core. Beside it, the same program idle for 10 s (its 10 ms timer still
# ticking): the floor of just being open. Also with the acceleration view
# shown, and all of it once more with Qt scaling at 2 on a 2560 x 1600 screen.
# Then the program's peak memory over the session beside a bare Qt window's
# (bench/app/bare_window). Last, the floor: a bare Qt window
# (bench/app/playback_floor) repainting the same boxes from ready pictures 75
# times a second, on the same X server.
#   bench/measure_playback.sh [path/to/lorvento [path/to/playback_floor]]
set -euo pipefail
exe="${1:-$(dirname "$0")/../build/app/lorvento}"
# The floor beside it: a bare Qt window repainting the same boxes 75 times a second.
floor="${2:-$(dirname "$exe")/../bench/app/playback_floor}"
# And for the peak memory: a bare Qt window of the program's size.
bare="$(dirname "$floor")/bare_window"
tck=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hwm() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; } # peak resident memory, kB

session() { # scale, screen size
  local scale=$1 screen=$2
  local display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 "${screen}x24" >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  DISPLAY="$display" QT_SCALE_FACTOR="$scale" "$exe" >/dev/null 2>&1 &
  app=$!
  trap 'kill $xvfb $app 2>/dev/null || true' EXIT
  export DISPLAY="$display"
  local win
  win=$(xdotool search --sync --onlyvisible --name '^Lorvento' | head -1)
  xdotool windowfocus --sync "$win"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  # The content starts under the menu bar: find it as the row of the scene's white sky.
  top=$(python3 - "$X" "$Y" "$scale" <<'PY'
import subprocess, sys
x, y, scale = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
ppm = subprocess.run(["import", "-window", "root", "-crop", f"{40 * scale}x{80 * scale}+{x}+{y}", "ppm:-"],
                     capture_output=True).stdout
# P6 header: three lines then pixels
parts = ppm.split(b"\n", 3)
w, h = map(int, parts[1].split()); data = parts[3]
for row in range(h):
    if all(data[(row * w + c) * 3:(row * w + c) * 3 + 3] == b"\xff\xff\xff" for c in range(2, 30)):
        print(row); break
PY
)
  at() { echo $((X + scale * $1)) $((Y + top + scale * $2)); }
  # A v curve: a right-button line from 1 s to 9 s, 6 m/s down to -6 m/s.
  xdotool mousemove $(at $((59 + 75)) $((331 + 30))) mousedown 3 mousemove $(at $((59 + 400)) $((331 + 75))) \
          mousemove $(at $((59 + 675)) $((331 + 120))) mouseup 3
  sleep 0.5
  measure() { # label, then what starts it
    local label=$1; shift
    local a0 x0; a0=$(cpu "$app"); x0=$(cpu "$xvfb")
    "$@"
    sleep 10
    local a1 x1; a1=$(cpu "$app"); x1=$(cpu "$xvfb")
    awk -v l="$label" -v a=$((a1 - a0)) -v x=$((x1 - x0)) -v t="$tck" \
        'BEGIN { printf "%-46s program %5.1f %% of a core, X server %5.1f %%\n", l, 100 * a / t / 10, 100 * x / t / 10 }'
  }
  measure "scale $scale: idle (floor)" true
  measure "scale $scale: playback" xdotool mousemove $(at $((873 + 52)) $((148 + 20))) click 1
  measure "scale $scale: idle again (floor)" true
  xdotool mousemove $(at $((872 + 8)) $((284 + 8))) click 1
  sleep 0.5
  measure "scale $scale: playback with acceleration view" xdotool mousemove $(at $((873 + 52)) $((148 + 20))) click 1
  # Peak memory over the whole session (two playbacks, the acceleration view shown),
  # beside a bare Qt window of the same size on the same X server.
  local peak; peak=$(hwm "$app")
  kill $app 2>/dev/null || true
  if [ -x "$bare" ]; then
    DISPLAY="$display" QT_SCALE_FACTOR="$scale" "$bare" 1000 544 >/dev/null 2>&1 &
    local bw=$!
    sleep 1.5
    local barePeak; barePeak=$(hwm "$bw")
    kill $bw 2>/dev/null || true
    wait $bw 2>/dev/null || true
    awk -v l="scale $scale: peak memory (VmHWM)" -v a="$peak" -v b="$barePeak" \
        'BEGIN { printf "%-46s program %5.1f MB, bare window %5.1f MB (ratio %.2f)\n", l, a / 1024, b / 1024, a / b }'
  fi
  if [ -x "$floor" ]; then
    DISPLAY="$display" QT_SCALE_FACTOR="$scale" "$floor" 12 >/dev/null 2>&1 &
    local fl=$!
    sleep 1
    local f0 fx0; f0=$(cpu "$fl"); fx0=$(cpu "$xvfb")
    sleep 10
    local f1 fx1; f1=$(cpu "$fl"); fx1=$(cpu "$xvfb")
    awk -v l="scale $scale: bare window repainting the same boxes" -v a=$((f1 - f0)) -v x=$((fx1 - fx0)) -v t="$tck" \
        'BEGIN { printf "%-46s program %5.1f %% of a core, X server %5.1f %%\n", l, 100 * a / t / 10, 100 * x / t / 10 }'
    wait $fl 2>/dev/null || true
  fi
  kill $xvfb 2>/dev/null || true
  wait $app $xvfb 2>/dev/null || true
  trap - EXIT
}

session 1 1280x1024
session 2 2560x1600
