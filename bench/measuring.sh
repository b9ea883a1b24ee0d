# What the benchmark scripts share; sourced by measure.sh, measure_wine.sh
# and measure_web.sh.
#   cpu_ticks PID        user + system clock ticks the process has used
#   rss_kib PID          its resident memory, KiB
#   median               the median of the numbers on standard input
#   measure_in_turn N    N rounds of measure NAME TITLE PROGRAM CLICK for
#                        each "NAME|TITLE|PROGRAM|CLICK" in programs[], in
#                        turn, so a slow spell of the machine falls on all
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

measure_in_turn() {
  local round entry name title program click
  for ((round = 1; round <= $1; round++)); do
    for entry in "${programs[@]}"; do
      IFS='|' read -r name title program click <<<"$entry"
      measure "$name" "$title" "$program" "$click"
    done
  done
}
