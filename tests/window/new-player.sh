#!/usr/bin/env bash
# A new player in the real window: the game runs under a virtual X server from an empty data folder and is played
# with real mouse clicks and key presses at the places the player sees the buttons (1280x720). It takes the consent,
# the onboarding and the daily reward to the menu, plays into the city, skips the intro with Escape and walks with W,
# closes the window as a window manager's close button does, and starts again on the same data: no consent, no
# onboarding, the reward kept and not granted twice. The sound goes to a file, which must hold sound and never reach
# full scale. With --tour it also visits the power showcase, drives, and starts a mission from the phone.
#
#   tests/window/new-player.sh GAME CLOSE_WINDOW OUT_DIR [--tour]
#
# GAME is the built beat-eleven, CLOSE_WINDOW the built close-window; the screenshots, logs, saved data and the
# recorded sound are left in OUT_DIR. Needs Xvfb, xdotool, ImageMagick and sox (tools/install-packages).
set -euo pipefail

if (($# < 3)); then
  echo "usage: $0 GAME CLOSE_WINDOW OUT_DIR [--tour]" >&2
  exit 2
fi
game=$1
close_window=$2
out=$3
tour=0
[[ ${4:-} == --tour ]] && tour=1

for tool in Xvfb xdotool import convert compare sox; do
  command -v "$tool" >/dev/null || {
    echo "new-player: $tool is missing; tools/install-packages installs it" >&2
    exit 1
  }
done

rm -rf "$out"
mkdir -p "$out/data"
data=$out/data
save=$data/save.json

xvfb_pid=
game_pid=
cleanup() {
  if [[ -n $game_pid ]]; then kill "$game_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# A display of its own, free whatever else runs on the machine.
Xvfb -displayfd 5 -screen 0 1280x720x24 -nolisten tcp 5>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
  [[ -s $out/display ]] && break
  sleep 0.1
done
[[ -s $out/display ]] || {
  echo "new-player: the virtual X server did not start; see $out/xvfb.log" >&2
  exit 1
}
DISPLAY=:$(head -1 "$out/display")
export DISPLAY

# The sound device writes what it plays to a file, one for each start: 16-bit, and without the limiter, so that a mix
# too loud for the output shows as samples at full scale.
record_sound() {  # record_sound RUN
  cat >"$out/sound-$1.conf" <<EOF
[general]
drivers = wave
channels = stereo
sample-type = int16
frequency = 22050
output-limiter = false
[wave]
file = $out/sound-$1.wav
EOF
  export ALSOFT_CONF=$out/sound-$1.conf
}

step=0
run=0
log=

fail() {
  echo "new-player: $*" >&2
  import -window root "$out/failed.png" 2>/dev/null || true
  echo "  the screen: $out/failed.png; the game's log: $log" >&2
  exit 1
}

shot() {
  step=$((step + 1))
  import -window root "$out/$(printf '%02d' "$step")-$1.png"
}

# The colour of a pixel on screen now, as "R G B"; `seen` reads another from the same capture.
pixel() {
  import -window root "$out/now.png"
  seen "$1" "$2"
}
seen() {
  convert "$out/now.png" -format "%[fx:int(255*p{$1,$2}.r+0.5)] %[fx:int(255*p{$1,$2}.g+0.5)] %[fx:int(255*p{$1,$2}.b+0.5)]" info:
}

near() {  # near "R G B" "R G B": within a few steps on each channel
  local a b
  read -ra a <<<"$1"
  read -ra b <<<"$2"
  for i in 0 1 2; do
    local d=$((a[i] - b[i]))
    ((d < 0)) && d=$((-d))
    ((d <= 12)) || return 1
  done
}

# Every full-screen ad wears a yellow "Ad" badge in its top left corner and its close button in the other.
ad_badge="255 217 51"
ad_showing() { near "$(pixel 35 35)" "$ad_badge" && near "$(seen 104 64)" "$ad_badge"; }
close_ad() {
  # The close button answers once the ad's countdown is over.
  for _ in $(seq 40); do
    ad_showing || return 0
    xdotool mousemove 1213 67 click 1
    sleep 0.5
  done
  fail "a full-screen ad would not close"
}

# Waits for a colour at a place, closing the ads that come up meanwhile.
until_colour() {  # until_colour X Y "R G B" SECONDS WHAT
  local end=$((SECONDS + $4))
  while ((SECONDS < end)); do
    if ad_showing; then
      close_ad
      continue
    fi
    near "$(seen "$1" "$2")" "$3" && return 0
    alive || fail "the game ended while waiting for $5"
    sleep 0.3
  done
  fail "no $5 within $4 s (at $1,$2 is $(pixel "$1" "$2"), wanted $3)"
}

has_log() { grep -qF -- "$1" "$log"; }
until_log() {  # until_log TEXT SECONDS
  local end=$((SECONDS + $2))
  while ((SECONDS < end)); do
    has_log "$1" && return 0
    ad_showing && close_ad
    alive || fail "the game ended while waiting for the line \"$1\""
    sleep 0.3
  done
  fail "the game's log has no line \"$1\" within $2 s"
}

click() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.4
}
# Clicks until the game's log says the click landed: a button may take a moment to come into reach.
click_until() {  # click_until X Y TEXT SECONDS
  local end=$((SECONDS + $4))
  while ((SECONDS < end)); do
    has_log "$3" && return 0
    ad_showing && close_ad
    click "$1" "$2"
    sleep 0.6
  done
  has_log "$3" || fail "clicking at $1,$2 brought no line \"$3\" within $4 s"
}
# Lets time pass, closing the ads that come up meanwhile.
wait_closing_ads() {  # wait_closing_ads SECONDS
  local end=$((SECONDS + $1))
  while ((SECONDS < end)); do
    ad_showing && close_ad
    sleep 0.3
  done
}
hold_key() {  # hold_key KEY SECONDS
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}
# How many pixels two screenshots differ in, ignoring small shifts of colour.
differ() { compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 | sed 's/[^0-9].*//' || true; }

alive() { kill -0 "$game_pid" 2>/dev/null; }
launch() {
  run=$((run + 1))
  log=$out/game-$run.log
  record_sound "$run"
  "$game" --data "$data" --size 1280x720 --seed 11 >"$log" 2>&1 &
  game_pid=$!
  until_log 'scene "Startup"' 30
}
# The window's close button: the game saves and ends on its own.
close_the_window() {
  "$close_window" "Beat Eleven" || fail "no window to close"
  local code=0
  for _ in $(seq 150); do
    alive || break
    sleep 0.1
  done
  alive && fail "the game was still running 15 s after its window was asked to close"
  wait "$game_pid" || code=$?
  game_pid=
  ((code == 0)) || fail "the game ended with code $code when its window closed"
  has_log "saved and closed" || fail "the game did not say that it saved"
}
saved() {  # saved KEY VALUE: the saved data holds that value
  grep -qE "\"$1\": \"?$2\"?,?\$" "$save" || fail "the saved data has no \"$1\": $2 (it has: $(grep -E "\"$1\"" "$save" || echo nothing))"
}

# Colours that mark the screens, at 1280x720.
green="43 182 115" # the accept, play and watch buttons
gold="245 197 66"  # a reward still to claim
spent="109 92 46"  # the claim button once today's reward is taken

# --- The first start: consent, loading, onboarding, daily reward, menu.
launch
until_colour 900 507 "$green" 20 "consent screen"
shot consent
click 813 507
until_log 'scene "Menu"' 40
shot menu-intro
click_until 724 270 "Selected Country: Brazil" 20
shot onboarding-country
click_until 640 553 "Country Confirmed: Brazil" 5
click_until 893 270 "Selected Avatar: Chief" 5
shot onboarding-avatar
click 640 553
until_colour 900 560 "$gold" 20 "daily reward to claim"
shot daily-reward
click 979 560
until_colour 1180 590 "$green" 5 "offer to double the reward"
shot daily-double
click 846 560
until_colour 900 560 "$spent" 20 "daily reward taken"
shot daily-claimed
click 1203 142
until_colour 1180 333 "$green" 20 "menu's play button"
shot menu

if ((tour)); then
  # The power showcase: the free handcuffs shown, then on to the city from there.
  click_until 1066 193 'scene "Showcase"' 5
  sleep 2
  shot showcase
  click 1036 580
  sleep 3
  shot showcase-handcuffs
  click 1106 443
else
  click 1066 333
fi
until_log 'scene "GamePlay"' 30
wait_closing_ads 6
shot intro
# Escape skips the intro.
xdotool key Escape
wait_closing_ads 3
shot on-foot
# Walking: W moves the officer, and the picture with him, far more than standing still does.
import -window root "$out/still-a.png"
sleep 2
import -window root "$out/still-b.png"
hold_key w 2.5
import -window root "$out/walked.png"
still=$(differ "$out/still-a.png" "$out/still-b.png")
walked=$(differ "$out/still-b.png" "$out/walked.png")
echo "walking: $walked pixels changed, standing still: $still"
((walked > 4 * still + 20000)) || fail "W did not walk ($walked pixels changed, $still standing still)"
shot walked

if ((tour)); then
  # Driving: a cruiser from the vehicle bar, then W is the gas.
  click 1219 326
  shot car-bar
  click 847 290
  sleep 2
  click 1219 326
  import -window root "$out/parked.png"
  hold_key w 3
  import -window root "$out/driven.png"
  driven=$(differ "$out/parked.png" "$out/driven.png")
  echo "driving: $driven pixels changed"
  ((driven > 4 * still + 20000)) || fail "W did not drive ($driven pixels changed)"
  shot driven
  # A mission from the phone: Tab opens it, and the first day starts with its film.
  xdotool key Tab
  sleep 1
  shot phone
  click 436 150
  shot phone-missions
  click 429 252
  sleep 8
  shot mission
fi
sleep 1
close_the_window
saved Policy 1
saved CountryPanel 1
saved AvatarPanel 1
saved Avatar Chief
saved DayRewardCollected 1
saved Coins 100

# --- The second start on the same data: straight to the menu, the reward already taken.
launch
until_log 'scene "Menu"' 40
if has_log "Selected Country"; then fail "the onboarding came again"; fi
until_colour 900 560 "$spent" 20 "daily reward shown as taken"
shot second-start-daily
click 1203 142
until_colour 1180 333 "$green" 20 "menu's play button"
shot second-start-menu
close_the_window
saved Coins 100
saved DayRewardCollected 1

# --- The sound of each start: there, and never at full scale.
for r in 1 2; do
  wav=$out/sound-$r.wav
  [[ -s $wav ]] || fail "no sound was recorded in start $r"
  sox "$wav" -n stats 2>"$out/sound-$r.txt" || fail "sox cannot read the sound of start $r"
  peak=$(awk '/^Pk lev dB/ {print $4}' "$out/sound-$r.txt")
  rms=$(awk '/^RMS lev dB/ {print $4}' "$out/sound-$r.txt")
  length=$(awk '/^Length s/ {print $3}' "$out/sound-$r.txt")
  echo "sound of start $r: $length s recorded, peak $peak dB, RMS $rms dB"
  # The menu may be quiet; the city never is.
  ((r == 2)) || awk -v r="$rms" 'BEGIN { exit !(r != "-inf" && r > -60) }' || fail "the sound of start $r is silent (RMS $rms dB)"
  awk -v p="$peak" 'BEGIN { exit !(p < -0.1) }' || fail "the sound of start $r clips (peak $peak dB)"
done
echo "new-player: all held; the screenshots are in $out"
