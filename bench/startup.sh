#!/usr/bin/env bash
# Launch time until the main window of the program is mapped, under Xvfb:
# Corvane against Geany and Code::Blocks (installed here if missing). Each
# program gets its own settings folder and one unmeasured first start (which
# may show first-use dialogs); then the median of RUNS launches is printed.
#   bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS="${1:-7}"
./scripts/install-deps.sh geany codeblocks >/dev/null
[[ -x build/bin/corvane ]] || ./scripts/build.sh >/dev/null

cat > "${TMPDIR:-/tmp}/corvane-startup-measure.sh" <<'INNER'
launch() {  # HOME-DIR WINDOW-NAME-REGEX COMMAND... ; prints ms until that window is mapped
  local home="$1" pattern="$2"; shift 2
  local start end pid
  start=$(date +%s%N)
  HOME="$home" XDG_CONFIG_HOME="$home/.config" "$@" >/dev/null 2>&1 &
  pid=$!
  local deadline=$(( start + 30000000000 ))
  until xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1; do
    sleep 0.002
    if (( $(date +%s%N) > deadline )); then break; fi
  done
  end=$(date +%s%N)
  sleep 1  # let a first start finish writing its settings
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  echo $(( (end - start) / 1000000 ))
}
# Code::Blocks asks about its compilers at its first start and about its
# changed layout when it quits; Return takes each dialog's default button.
# Without a window manager the keyboard follows the pointer.
answer_dialogs() {
  for dialog in $(xdotool search --onlyvisible --name "auto-detection|Tip of the Day|Layout changed" 2>/dev/null); do
    xdotool mousemove --window "$dialog" 20 20 key Return 2>/dev/null || true
  done
}
first_start() {  # HOME-DIR WINDOW-NAME-REGEX COMMAND... ; answers first-use dialogs, quits cleanly
  local home="$1" pattern="$2"; shift 2
  HOME="$home" XDG_CONFIG_HOME="$home/.config" "$@" >/dev/null 2>&1 &
  local pid=$! main=""
  for _ in $(seq 300); do
    answer_dialogs
    main=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1) && [[ -n "$main" ]] && break
    sleep 0.1
  done
  sleep 1
  [[ -n "$main" ]] && xdotool mousemove --window "$main" 200 200 key ctrl+q 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    answer_dialogs
    sleep 0.1
  done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
}
# The programs take turns, run after run, so that a change in the machine's
# load during the measurement falls on all of them alike.
programs=(
  "corvane|^\\[Corvane\\]|./build/bin/corvane --nosplash"
  "geany|Geany|geany --new-instance"
  "codeblocks|Code::Blocks|codeblocks --no-splash-screen --no-check-associations --no-dde --no-ipc"
)
declare -A homes times
for entry in "${programs[@]}"; do
  IFS='|' read -r name pattern command <<<"$entry"
  homes[$name]="$(mktemp -d)"
  # shellcheck disable=SC2086  # the command is split into its words on purpose
  first_start "${homes[$name]}" "$pattern" $command
done
for _ in $(seq "$RUNS"); do
  for entry in "${programs[@]}"; do
    IFS='|' read -r name pattern command <<<"$entry"
    # shellcheck disable=SC2086
    times[$name]+="$(launch "${homes[$name]}" "$pattern" $command) "
  done
done
for entry in "${programs[@]}"; do
  name="${entry%%|*}"
  rm -rf "${homes[$name]}"
  echo "$name $(tr ' ' '\n' <<<"${times[$name]}" | sed '/^$/d' | sort -n | sed -n "$(( (RUNS + 1) / 2 ))p")"
done
INNER

export GDK_GL=disable RUNS
xvfb-run -a -s "-screen 0 1400x900x24 -noreset" bash "${TMPDIR:-/tmp}/corvane-startup-measure.sh" |
  awk '{ ms[$1] = $2; print $1 ": " $2 " ms (median)" }
       END { printf "ratio corvane/geany: %.2f, corvane/codeblocks: %.2f\n",
             ms["corvane"] / ms["geany"], ms["corvane"] / ms["codeblocks"] }'
