#!/usr/bin/env bash
# Checks the includes under src/ (or under the folder given):
#   - they point only towards the front of the order below, so that the games stand on the campaigns' frame and the
#     frame knows no game;
#   - one game family never includes another, games/common aside;
#   - the town's map (hub/map: its space, camera, ground, files and buttons) is the floor of the hub, and includes
#     nothing else of it but the hub's record, hub/progress.hpp;
#   - no library's header is seen above engine/, but fmt, JSON and, in the options, CLI11.
set -euo pipefail
cd "${1:-$(dirname "$0")/../../src}"

{ grep -rnE '^\s*#\s*include' --include='*.cpp' --include='*.hpp' . || true; } | awk -F: '
  BEGIN {
    count = split("platform engine core interface services hub campaigns games app", order, " ")
    for (i = 1; i <= count; i++) rank[order[i]] = i
  }
  function complain(why) {
    print "src/" file ":" $2 ": " header ": " why
    failed = 1
  }
  {
    file = substr($1, 3)
    match($3, /[<"][^>"]*[>"]/)
    header = substr($3, RSTART + 1, RLENGTH - 2)
    own = substr($3, RSTART, 1) == "\""
    split(file, from, "/")
    split(header, to, "/")

    if (!(from[1] in rank)) complain("the folder " from[1] " has no place in the order")
    else if (own && (!(to[1] in rank) || header ~ /\.\./)) complain("includes are written from src/")
    else if (to[1] in rank) {
      if (rank[to[1]] > rank[from[1]]) complain(from[1] " may not use " to[1])
      else if (from[1] == "games" && to[1] == "games" && to[2] != from[2] && to[2] != "common")
        complain("what two game families share belongs in games/common")
      else if (from[1] == "hub" && from[2] == "map" && to[1] == "hub" && to[2] != "map" && header != "hub/progress.hpp")
        complain("hub/map is the floor of the hub: it stands under the rest of it")
    }
    else if (header == "nlohmann/json.hpp" && file ~ /\.hpp$/) complain("a header may only include json_fwd.hpp")
    else if (rank[from[1]] > rank["engine"] && header ~ /[.\/]/ && header !~ /^(fmt|nlohmann)\// &&
             !(file == "app/options.cpp" && to[1] == "CLI"))
      complain("a library belongs behind engine/ or platform/")
  }
  END { exit failed }
' >&2
