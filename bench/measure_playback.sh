#!/usr/bin/env bash
# CPU cost of a 10 s playback of the running program under Xvfb: utime + stime
# of the program and of the X server from /proc over the run, as a share of
# one core, once in the window as it starts and once with the acceleration
# view shown; before them, the cost of a 10 s recording made by dragging the
# v gauge's handle up and down (taken back with Ctrl+Z afterwards). Beside it in each round, the floor: a bare Qt window
# (bench/app/playback_floor) repainting the same boxes from ready pictures 75
# times a second, on the same X server. The rounds take turns with the floor,
# so that a machine whose speed drifts moves both alike; the medians and their
# ratio close each scale. The first round also measures the program idle for
# 10 s (its 10 ms timer still ticking) and its peak memory over the round
# beside a bare Qt window's (bench/app/bare_window). All of it at Qt scaling 1
# on a 1280 x 1024 screen, then at 2 on a 2560 x 1600 screen.
#   bench/measure_playback.sh [path/to/lorvento [path/to/playback_floor]]
#   ROUNDS=5 bench/measure_playback.sh   (default 3 rounds)
set -euo pipefail
exe="${1:-$(dirname "$0")/../build/app/lorvento}"
floor="${2:-$(dirname "$exe")/../bench/app/playback_floor}"
bare="$(dirname "$floor")/bare_window"
rounds="${ROUNDS:-3}"
# Settings of its own, as after a first start: the page of first steps stays away.
XDG_CONFIG_HOME="$(mktemp -d)"
export XDG_CONFIG_HOME
mkdir -p "$XDG_CONFIG_HOME/Lorvento"
printf '[firstSteps]\nhidden=true\n' >"$XDG_CONFIG_HOME/Lorvento/Lorvento.conf"
tck=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hwm() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; } # peak resident memory, kB
share() { awk -v a="$1" -v t="$tck" 'BEGIN { printf "%.1f", 100 * a / t / 10 }'; } # ticks over 10 s -> % of a core
median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

session() { # scale, screen size
  local scale=$1 screen=$2
  local display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 "${screen}x24" >/dev/null 2>&1 &
  local xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  sleep 1
  export DISPLAY="$display"
  local plain="" accel="" recorded="" floors="" app
  for round in $(seq "$rounds"); do
    QT_SCALE_FACTOR="$scale" "$exe" >/dev/null 2>&1 &
    app=$!
    trap 'kill $xvfb $app 2>/dev/null || true' EXIT
    local win
    win=$(xdotool search --sync --onlyvisible --pid "$app" --name '^Lorvento' | head -1)
    xdotool windowfocus --sync "$win"
    eval "$(xdotool getwindowgeometry --shell "$win")"
    # The content starts under the menu bar: find it as the row of the scene's white sky.
    local top
    top=$(python3 - "$X" "$Y" "$scale" <<'PY'
import subprocess, sys
x, y, scale = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
ppm = subprocess.run(["import", "-window", "root", "-crop", f"{40 * scale}x{80 * scale}+{x}+{y}",
                      "-depth", "8", "ppm:-"],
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
    # Ticks of CPU over 10 s after the given command, of the program and of the X server.
    measure() {
      local a0 x0 a1 x1; a0=$(cpu "$app"); x0=$(cpu "$xvfb")
      "$@"
      sleep 10
      a1=$(cpu "$app"); x1=$(cpu "$xvfb")
      echo $((a1 - a0)) $((x1 - x0))
    }
    # A recording: the v gauge's handle (in the middle of its bar while v is 0)
    # held and dragged 15 px up and down every 2.4 s, the car staying on the track.
    local p a r
    drag_v_handle() {
      xdotool mousemove $(at $((827 + 10)) $((320 + 85))) mousedown 1
      ( sleep 0.3 # the press first, so that it grabs the handle
        for k in $(seq 0 43); do
          xdotool mousemove $(at $((827 + 10)) $((320 + 85 + 5 * (k % 12 < 6 ? k % 12 : 12 - k % 12) - 15)))
          sleep 0.2
        done ) >/dev/null & # done within the 10 s that measure waits
    }
    sleep 0.5
    read -r r x < <(measure drag_v_handle)
    xdotool mouseup 1
    echo "scale $scale round $round: recording                  program $(share "$r") % of a core, X server $(share "$x") %"
    recorded="$recorded $r"
    sleep 0.5
    xdotool key ctrl+z # the recording goes again
    sleep 0.5
    # A v curve: a right-button line from 1 s to 9 s, 3 m/s down to -3 m/s; the car
    # drives out to 6 m and back and stays on the track all the while.
    xdotool mousemove $(at $((59 + 75)) $((331 + 52))) mousedown 3 mousemove $(at $((59 + 400)) $((331 + 75))) \
            mousemove $(at $((59 + 675)) $((331 + 98))) mouseup 3
    sleep 0.5
    if [ "$round" = 1 ]; then
      read -r p x < <(measure true)
      echo "scale $scale: idle (10 ms timer)                  program $(share "$p") % of a core, X server $(share "$x") %"
    fi
    read -r p x < <(measure xdotool mousemove $(at $((873 + 52)) $((148 + 20))) click 1)
    echo "scale $scale round $round: playback                   program $(share "$p") % of a core, X server $(share "$x") %"
    plain="$plain $p"
    xdotool mousemove $(at $((872 + 8)) $((284 + 8))) click 1
    sleep 0.5
    read -r a x < <(measure xdotool mousemove $(at $((873 + 52)) $((148 + 20))) click 1)
    echo "scale $scale round $round: with the acceleration view program $(share "$a") % of a core, X server $(share "$x") %"
    accel="$accel $a"
    if [ "$round" = 1 ] && [ -x "$bare" ]; then
      # Peak memory over the round (two playbacks, the acceleration view shown),
      # beside a bare Qt window of the same size on the same X server.
      local peak barePeak bw
      peak=$(hwm "$app")
      QT_SCALE_FACTOR="$scale" "$bare" 1000 544 >/dev/null 2>&1 &
      bw=$!
      sleep 1.5
      barePeak=$(hwm "$bw")
      kill $bw 2>/dev/null || true
      wait $bw 2>/dev/null || true
      awk -v l="scale $scale: peak memory (VmHWM)" -v a="$peak" -v b="$barePeak" \
          'BEGIN { printf "%-48s program %5.1f MB, bare window %5.1f MB (ratio %.2f)\n", l, a / 1024, b / 1024, a / b }'
    fi
    kill $app 2>/dev/null || true
    wait $app 2>/dev/null || true
    if [ -x "$floor" ]; then
      QT_SCALE_FACTOR="$scale" "$floor" 12 >/dev/null 2>&1 &
      local fl=$! f0 fx0 f1 fx1
      sleep 1
      f0=$(cpu "$fl"); fx0=$(cpu "$xvfb")
      sleep 10
      f1=$(cpu "$fl"); fx1=$(cpu "$xvfb")
      echo "scale $scale round $round: bare window, same boxes    program $(share $((f1 - f0))) % of a core, X server $(share $((fx1 - fx0))) %"
      floors="$floors $((f1 - f0))"
      wait $fl 2>/dev/null || true
    fi
  done
  local mp ma mr mf
  mp=$(echo "$plain" | median); ma=$(echo "$accel" | median); mr=$(echo "$recorded" | median); mf=$(echo "$floors" | median)
  awk -v s="$scale" -v p="$mp" -v a="$ma" -v r="$mr" -v f="$mf" -v t="$tck" -v n="$rounds" 'BEGIN {
    printf "scale %s, medians of %d rounds: playback %.1f %%, with the acceleration view %.1f %%, recording %.1f %%, floor %.1f %% (ratios %.2f, %.2f, %.2f)\n",
           s, n, 100 * p / t / 10, 100 * a / t / 10, 100 * r / t / 10, 100 * f / t / 10, f ? p / f : 0, f ? a / f : 0, f ? r / f : 0 }'
  kill $xvfb 2>/dev/null || true
  wait $xvfb 2>/dev/null || true
  trap - EXIT
}

session 1 1280x1024
session 2 2560x1600
