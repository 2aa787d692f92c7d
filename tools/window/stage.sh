# Eyes, ears and a hand for the real game on a virtual screen. Sourced by scripts/check-window.
#
# The game tells nothing about itself, so an understudy goes the same way beside it: the driver, which knows where
# each button is and what it looks like. Nothing here waits for a set time; it waits for what it sees or hears.

readonly patience=300                       # Seconds. Only a failure ever takes that long.
readonly bytes_a_second=$((44100 * 2 * 2))  # Of the recording: two channels of 16 bits.

# An empty link fails at once, so the game asks nothing of any server.
export ZESTWICK_CLOCK_URL= ZESTWICK_INDEX_URL= ZESTWICK_PROMOTION_URL= ZESTWICK_COUNTRY_URL=

scratch=$(mktemp -d)
saved_game=$scratch/zestwick
recording=$scratch/sound.raw
game=
trap '[[ -z $game ]] || { disown "$game"; kill -KILL "$game"; } 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
  cat "$scratch/console"
  [[ -z $game ]] || import -window root build/check-window.png
  echo "check-window: $1 (the screen is in build/check-window.png)"
  exit 1
}

# expect WHAT COMMAND...: tries the command until it succeeds.
expect() {
  local deadline=$((SECONDS + patience))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "waited in vain for $1"
    sleep 0.1
  done
}

# The game

has_window() { window=$(xdotool search --onlyvisible --name '^Zestwick$'); }
has_left() { ! kill -0 "$game" 2>/dev/null; }

# start_game [NAME=VALUE]...
start_game() {
  rm -f "$recording"
  env XDG_DATA_HOME="$scratch" XDG_CACHE_HOME="$scratch" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$recording" "$@" \
    build/zestwick 2>"$scratch/console" &
  game=$!
  expect "a window" has_window
}

quit_game() {
  kill -TERM "$game"
  expect "the game to leave on SIGTERM" has_left
  wait "$game" || fail "the game left with code $?"
  game=
  [[ ! -s $scratch/console ]] || fail "the game wrote to the console"
}

# while_held COMMAND...: however long it takes, the game counts no more than a third of a second.
while_held() {
  local status=0
  kill -STOP "$game"
  "$@" || status=$?
  kill -CONT "$game"
  return $status
}

# saved KEY: its value in the saved game, which can only be read while the game is not running.
saved() { build/zestwick-drive --data "$saved_game" <<<"get $1" | jq -r .value; }

# The understudy

# Both start again as a player who has never played.
become_new_player() {
  if [[ -v understudy ]]; then
    kill "$understudy_PID"
    wait "$understudy_PID" || true
  fi
  rm -rf "$saved_game" "$scratch/understudy"
  coproc understudy { exec build/zestwick-drive --data "$scratch/understudy" --date "$(date '+%F %T')"; }
}

# rehearse COMMAND...: leaves the last answer in $answer.
rehearse() {
  local command
  for command; do
    echo "$command" >&"${understudy[1]}"
    read -r answer <&"${understudy[0]}"
    [[ $answer == *'"ok":true'* ]] || fail "the understudy could not $command: $answer"
  done
}

declare -A point patch
# study NAME...: notes where these tap targets are on the understudy's screen, and what their middles look like.
study() {
  local name x y w h
  rehearse "shot $scratch/understudy.png" look
  for name; do
    read -r x y w h < <(jq -r --arg name "/$name" \
      '[.targets[] | select(.path | endswith($name))][-1] // empty | "\(.x) \(.y) \(.w) \(.h)"' <<<"$answer") ||
      fail "the understudy sees no $name"
    point[$name]="$x $y"
    patch[$name]=$((w * 4 / 5))x$((h * 3 / 5))+$((x - w * 2 / 5))+$((y - h * 3 / 10))
    convert "$scratch/understudy.png" -crop "${patch[$name]}" +repage -alpha off "$scratch/$name.png"
  done
}

# Eyes and hand

# sees NAME: whether the window shows it as it was last studied. A pulsing button does so now and then.
sees() {
  import -silent -window "$window" -crop "${patch[$1]}" +repage png:- |
    convert - -alpha off "$scratch/$1.png" -scale 25% -compose difference -composite \
      -format '%[fx:mean < 0.03]' info: | grep -qx 1
}

# shows_art WxH+X+Y: whether that part of the window has the many colours of a picture.
shows_art() { (($(import -silent -window "$window" -crop "$1" -format %k info:) > 200)); }

# await NAME: until it shows, on both screens.
await() {
  rehearse "until $1" "wait 3"
  study "$1"
  expect "$1" sees "$1"
  # A popup that has all but faded still takes the taps, so a second look follows when it is gone.
  sleep 0.5
  expect "$1" sees "$1"
}

press() {
  await "$1"
  xdotool mousemove --window "$window" ${point[$1]} click 1
  rehearse "tap $1"
}

# Ears

recorded() { stat -c %s "$recording"; }
has_recorded() { (($(recorded) >= $1)); }
# is_silent_from OFFSET
is_silent_from() { (($(tail -c "+$(($1 + 1))" "$recording" | tr -d '\0' | wc -c) == 0)); }
sounds_from() { ! is_silent_from "$1"; }

# record SECONDS: leaves the offset of their start in $mark.
record() {
  mark=$(recorded)
  expect "the recording to go on" has_recorded $((mark + $1 * bytes_a_second))
}

hears_silence() { record 2 && is_silent_from "$mark"; }

# Effects come and go; music sounds in every one of several seconds.
hears_music() { record 1 && sounds_from "$mark" && record 1 && sounds_from "$mark" && record 1 && sounds_from "$mark"; }
