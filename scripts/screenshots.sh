#!/usr/bin/env bash
# Takes the pictures of the game's own scenes (docs/screenshots/) in a 1280 x 720
# Xvfb screen: boot, the first-run language panel, the menu as a booted player meets it and its
# day tiles, day 1's conversation in English, Japanese and Turkish, the tour, the office in
# Japanese, the pause menu with its medium rectangle in English, Japanese and Turkish, the
# walking view with its objective line in German, day 1's level-complete panel, an interview of
# a boss day (day 2) and of a department day (day 4) with the sheet the boss reads, day 8's
# first introduction and day 10's applause, day 15's speech and day 20's conference, and the
# ending after it: the team in German as the autoplay player reaches it through day 20's Next
# (the ending's second shot, 49.6 s to 56.6 s game time, is there at 59 s with day 20's
# interstitial), and its credits in Japanese.
#     scripts/screenshots.sh [PRESET]     (default: release)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target twentydays >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The times are the window's, which count the seconds a full-screen ad stands on screen (3 s)
# while the game's clock stands still: day 1's interstitial at 37 s game time hides the game
# until 40 s, so the tour's first department, the design team (its view 41 s game time until
# the fade at 49.9 s), is there at 52.6 s. Japanese has no voices, so its tour goes faster:
# marketing's view (61.1 s until the fade at 70.25 s, its line typed by 68.35 s, the second
# interstitial at 67.2 s) is there at 75.5 s.
# The autoplay player's day 1 sits through three interstitials (37, 67 and 97 s): its
# level-complete card (108.5 s to 109 s, when the player taps Next) is there at 117.8 s.
# From the boot screen: the tap to continue, the app-open ad (3 s on screen, which the script's
# times do not count and the picture's moment does), English, then the menu.
printf '10.5 tap tapToContinueBtn\n12 tap languageBtn[1]\n' >"$work/booted.txt"
printf '10.5 tap tapToContinueBtn\n12 tap languageBtn[1]\n+1 tap playBtn\n' >"$work/days.txt"
printf '1.5 tap pauseBtn\n' >"$work/pause.txt"
printf '8.5 tap startPanellvl8Btn\n+0.5 walkto bossZonelvl8\n' >"$work/day8.txt"
printf '4.5 tap startPanellvl10Btn\n' >"$work/day10.txt"
printf '3.5 tap skipBtn\n+1 tap congratsBtn\n+0.5 joystick 0 1 1.5\n+1.5 joystick 1 0 0.6\n' >"$work/walk.txt"
# Day 2: the CV panel closed, the interview started; day 4: the forms handed out, reviewed at the
# desk and the candidates sent in (the moment counts the ad break's interstitial at 36 s).
printf '9 tap cvTxtBtn\n+0.6 tap startInterviewBtn\n' >"$work/day2.txt"
printf '15.6 tap startBtn4\n16 walkto candid1zone\n24 walkto candid3zone\n28 walkto candid2zone\n32 walkto candid4zone\n36 walkto hrsitZone\n44 tap objBtn4\n+0.6 tap nxtBtncg\n+0.6 tap nxtBtncg\n+0.6 tap nxtBtncg\n+0.6 tap proceedBtn\n+0.6 tap confirmBtn4\n' >"$work/day4.txt"

# name | seconds | arguments
shots=(
  "boot|1|"
  "menu-languages|3|--start MainMenu"
  "menu|16|--script $work/booted.txt"
  "menu-days|18|--script $work/days.txt"
  "day1-conversation|7|--start GamePlay --day 1"
  "day1-japanese|6|--start GamePlay --day 1 --pref languageset=5"
  "day1-turkish|8|--start GamePlay --day 1 --pref languageset=9"
  "day1-tour|52.6|--start GamePlay --day 1"
  "office-department|75.5|--start GamePlay --day 1 --pref languageset=5"
  "pause-mrec|7|--start GamePlay --day 1 --script $work/pause.txt"
  "pause-japanese|7|--start GamePlay --day 1 --pref languageset=5 --script $work/pause.txt"
  "pause-turkish|7|--start GamePlay --day 1 --pref languageset=9 --script $work/pause.txt"
  "day1-walking|8.5|--start GamePlay --day 1 --pref languageset=3 --script $work/walk.txt"
  "day1-complete|117.8|--start GamePlay --day 1 --bot --seed 7"
  "day2-interview|14.2|--start GamePlay --day 2 --script $work/day2.txt"
  "day4-interview|54|--start GamePlay --day 4 --fps 20 --script $work/day4.txt"
  "day8-introduction|55|--start GamePlay --day 8 --script $work/day8.txt"
  "day10-applause|30|--start GamePlay --day 10 --script $work/day10.txt"
  "day15-speech|12|--start GamePlay --day 15 --bot --seed 7"
  "day20-conference|26.5|--start GamePlay --day 20 --bot --seed 7"
  "ending-german|59|--start GamePlay --day 20 --bot --seed 7 --pref languageset=3"
  "ending-credits-japanese|30|--start Ending --pref languageset=5"
)
for shot in "${shots[@]}"; do
  IFS='|' read -r name at args <<<"$shot"
  # shellcheck disable=SC2086 # the arguments are words
  SDL_AUDIODRIVER=dummy scripts/xvfb-screen.sh 1280x720x24 "build/$preset/twentydays" --fresh --save "$work/save-$name" \
    $args --screenshot "docs/screenshots/$name.png" --at "$at"
  echo "docs/screenshots/$name.png"
done
