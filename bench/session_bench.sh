#!/usr/bin/env bash
# Whole-session benchmark: one scripted session of questions and searches
# (100,000 by default, half of each) through the built program, beside cat
# copying a file of the same size as the program's output. Reports wall and
# CPU time, answers per second, peak memory and, if strace is installed, how
# many write calls each made: every flushing line end is one write by design,
# so one write per output line is the floor to compare with.
#
#   bench/session_bench.sh [program] [answers]     # default: build/korvanta 100000
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exe="${1:-$root/build/korvanta}"
answers="${2:-100000}"
[[ -x "$exe" ]] || { echo "no program at $exe; build it first (see README)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "needs GNU time (apt-get install time)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The session, written in UTF-8 and handed to the program in GBK as a
# console would: questions that hit several rules and the fallback, then
# keyword searches with many hits, a few hits and none, then leave.
awk -v n="$answers" 'BEGIN {
  split("游戏玩着玩着就崩了|打不开游戏|按F5没反应|弹框 First Response|内存不足怎么办|随便问问", q, "|");
  split("police|LSPDFR|Radio|整合包|UI|没有这个", k, "|");
  questions = int(n / 2); searches = n - questions;
  print "1";
  for (i = 0; i < questions; i++) print q[i % 6 + 1];
  print "退出";
  print "2";
  for (i = 0; i < searches; i++) { print "2"; print k[i % 6 + 1]; }
  print "3";
  print "3";
}' | iconv -f UTF-8 -t GBK > "$work/session.in"

# Prints "wall user sys peakKiB" from a GNU time -v report.
figures() {
  awk -F': ' '
    /Elapsed \(wall clock\)/ { n = split($2, p, ":"); wall = 0; for (i = 1; i <= n; i++) wall = wall * 60 + p[i] }
    /User time/ { user = $2 }
    /System time/ { sys = $2 }
    /Maximum resident set size/ { rss = $2 }
    END { printf "%.2f %.2f %.2f %d\n", wall, user, sys, rss }' "$1"
}

/usr/bin/time -v -o "$work/korvanta.time" "$exe" < "$work/session.in" > "$work/session.out"
/usr/bin/time -v -o "$work/cat.time" cat "$work/session.out" > "$work/copy.out"

in_bytes=$(stat -c %s "$work/session.in")
out_bytes=$(stat -c %s "$work/session.out")
out_lines=$(tr -cd '\n' < "$work/session.out" | wc -c)

printf 'session: %d answers (%d questions, %d searches); input %d bytes; output %d bytes, %d lines\n' \
  "$answers" $((answers / 2)) $((answers - answers / 2)) "$in_bytes" "$out_bytes" "$out_lines"
printf '%-18s %8s %8s %8s %14s %12s %10s\n' "" "wall s" "user s" "sys s" "peak RSS KiB" "answers/s" "MB/s"
for who in korvanta cat; do
  read -r wall user sys rss < <(figures "$work/$who.time")
  awk -v who="$who" -v wall="$wall" -v user="$user" -v sys="$sys" -v rss="$rss" \
      -v n="$answers" -v bytes="$out_bytes" 'BEGIN {
    w = wall > 0 ? wall : 0.01;
    rate = who == "korvanta" ? sprintf("%.0f", n / w) : "-";
    printf "%-18s %8.2f %8.2f %8.2f %14d %12s %10.1f\n", who, wall, user, sys, rss, rate, bytes / w / 1e6 }'
done

# Write calls, counted in a separate run since tracing slows it down.
if command -v strace > /dev/null; then
  writes() {
    strace -f -c -e trace=write -o "$work/strace.txt" "$@" > /dev/null
    awk '$NF == "write" { print $4 }' "$work/strace.txt"
  }
  prog_writes=$(writes "$exe" < "$work/session.in")
  cat_writes=$(writes cat "$work/session.out")
  awk -v w="$prog_writes" -v c="$cat_writes" -v l="$out_lines" -v n="$answers" 'BEGIN {
    printf "write calls: korvanta %d for %d output lines (%.3f per line, %.1f per answer); cat %d\n",
      w, l, w / l, w / n, c }'
else
  echo "write calls: not counted (strace is not installed)"
fi
