#!/usr/bin/env bash
# Runs the game natively under a Wayland compositor (weston's headless backend, through
# Qt's Wayland plugin) and checks that
#   - the real windows of a short game paint there exactly as on a virtual X display: the
#     picture-taker's pictures are compared pixel for pixel;
#   - whole games play through: every test program that drives the real windows runs
#     there, games at full speed included.
# Usage: scripts/wayland-check.sh [build-dir]     exit 0 when every check passed
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wayland-session.sh
build="${1:-build}"
scripts/install-packages.sh weston qt6-wayland xvfb xauth imagemagick fonts-liberation2 >/dev/null
[ -x "$build/tools/tarvana_screenshots" ] && [ -d "$build/tests" ] || scripts/setup.sh "$build" >/dev/null
build="$(cd "$build" && pwd)"

shots="$(mktemp -d)"
trap 'stop_weston; rm -rf "$shots"' EXIT
start_weston
echo "weston $(weston --version | sed 's/^weston //'), Qt $(dpkg-query -W -f='${Version}' libqt6core6)"

failed=0
# The same pictures under X and under Wayland.
mkdir -p "$shots/x" "$shots/wayland"
(cd "$build" && QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
   ./tools/tarvana_screenshots "$shots/x" >/dev/null 2>&1)
(cd "$build" && wayland ./tools/tarvana_screenshots "$shots/wayland" >/dev/null 2>&1)
for x in "$shots"/x/*.png; do
  name="$(basename "$x")"
  w="$shots/wayland/$name"
  if [ ! -f "$w" ]; then echo "FAIL  $name: not taken under Wayland"; failed=1; continue; fi
  diff_px="$(compare -metric AE "$x" "$w" null: 2>&1 || true)"
  if [ "$diff_px" = "0" ]; then echo "ok    $name: the same pixels"
  else echo "FAIL  $name: $diff_px pixels differ"; failed=1; fi
done

# Every window test. weston's headless backend has no input seat: a window there never
# gets the keyboard focus, and Qt 6.4's Wayland plugin crashes on a key event for a text
# field without one. The cases that need the focus stay out; each line says why.
declare -A without=(
  [test_app_monkey]="*"                                   # types into the name fields
  [test_settings_settings]="*NameChecks*:*PingPong*:*FourteenCharacters*:*TabEnters*"
  [test_game_form_kit]="*TabEnters*"                      # Tab through radio groups
  [test_app_uvod]="*EnterOnAFresh*"                       # Enter on the focused button
  [test_combat_fire_button]="*ClicksAndKeys*:*TwoHumans*" # Alt+P needs the active window
  # The shot follows the active window's focus; the weapon box is changed by a key.
  [test_app_accessibility]="*ShotKeepsTheFocusOff*:*WeaponBoxTellsWhoseItIs*"
)
for program in "$build"/tests/test_*; do
  name="$(basename "$program")"
  [ -x "$program" ] && [ -f "$program" ] || continue
  [[ "$name" == *_rules || "$name" == *_windowless ]] && continue   # no window at all
  filter="${without[$name]:-}"
  [ "$filter" = "*" ] && { echo "skip  $name: needs a keyboard"; continue; }
  # A compositor that went away during the program before would fail this one at its
  # first window: say so, and give this one a new compositor.
  if ! weston_alive; then stop_weston; start_weston; echo "      weston started again for $name"; fi
  start=$(date +%s)
  status=0
  (cd "$build" && wayland timeout 600 "$program" --gtest_brief=1 \
     ${filter:+--gtest_filter="-$filter"} >"$shots/$name.log" 2>&1) || status=$?
  if [ $status -eq 0 ]; then
    echo "ok    $name ($(( $(date +%s) - start )) s)${filter:+, without $filter}"
    continue
  fi
  failed=1
  # A failed case names itself; a program that crashed, hung or found no compositor
  # names nothing, so its last lines and how it ended stand instead.
  echo "FAIL  $name (exit status $status after $(( $(date +%s) - start )) s)"
  grep -m 5 -E "Failure|FAILED" "$shots/$name.log" \
    || { echo "      its last lines:"; tail -n 15 "$shots/$name.log" | sed 's/^/      /'; }
done
exit $failed
