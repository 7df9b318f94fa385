#!/usr/bin/env bash
# The launcher's server against nginx on loopback, measured with wrk, side by side in one run:
#   - the application page (/) from the files built into the launcher,
#   - the application page from an update folder (the launcher then reads surum.txt and checks
#     index.html and paket.js on every request, which is part of what is measured),
#   - a 1 MB file of random bytes from that update folder,
#   - the memory peak of a fresh launcher while 64 connections fetch an 8.5 MB page from the
#     update folder (the size the application page once had), beside nginx's workers' peak.
# All three serve the page folder as the launcher carries it: the page build's output (bundled
# scripts and style sheets), found beside the executable in sayfa/. The update folder and nginx get
# a copy of that folder, and the same 1 MB file.
#
# The machine is shared: each case warms both servers up, then runs wrk on them in turn for
# WRK_ROUNDS rounds and keeps the median of each figure, so a burst of other work skews one round
# of both rather than all of one server.
#
# Settings from the environment: KUZEYFENI_BIN (default build/native/kuzeyfeni),
# KUZEYFENI_PAGE (the carried page's folder, default sayfa/ beside KUZEYFENI_BIN),
# WRK_THREADS (2), WRK_CONNECTIONS (16), WRK_DURATION (5s per round), WRK_ROUNDS (3),
# WRK_WARMUP (3s).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
bin=${KUZEYFENI_BIN:-$repo/build/native/kuzeyfeni}
carried_page=${KUZEYFENI_PAGE:-$(dirname "$bin")/sayfa}
threads=${WRK_THREADS:-2}
connections=${WRK_CONNECTIONS:-16}
duration=${WRK_DURATION:-5s}
rounds=${WRK_ROUNDS:-3}
warmup=${WRK_WARMUP:-3s}
cores=$(nproc)
big_file=bir-mb.bin
big_page=buyuk-sayfa.html

for tool in wrk nginx curl node; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (make bench installs it)" >&2; exit 1; }
done
[ -x "$bin" ] || { echo "no launcher at $bin (make bench builds it)" >&2; exit 1; }
[ -f "$carried_page/index.html" ] || {
  echo "no carried page at $carried_page (the launcher's build makes it; KUZEYFENI_PAGE names another)" >&2
  exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/kuzeyfeni-bench-XXXXXX")
pids=()

stop_process() {  # pid: asks it to end, then ends it after 3 s
  kill -TERM "$1" 2>/dev/null || true
  for _ in $(seq 30); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

stop_all() {
  local pid
  for pid in "${pids[@]}"; do stop_process "$pid"; done
  rm -rf "$work"
}
trap stop_all EXIT
trap 'exit 130' INT TERM

# ---- folders ----

# nginx's workers run as an unprivileged user when we are root: everything they serve must be
# readable by anyone.
chmod 755 "$work"
head -c $((1024 * 1024)) /dev/urandom >"$work/$big_file"

# The folder as the launcher carries it: the page build's output.
served="$work/served"
cp -R "$carried_page" "$served"
cp "$work/$big_file" "$served/"
{ cat "$served/index.html"; printf '<!--'; head -c $((8704 * 1024)) /dev/zero | tr '\0' 'x'; printf -- '-->\n'; } \
  >"$work/$big_page"
cp "$work/$big_page" "$served/"

update_data="$work/update/Pergelim/Kuzeyfeni"
mkdir -p "$update_data" "$work/embedded" "$work/nginx"
cp -R "$served" "$update_data/www"
printf '9.9\n' >"$update_data/surum.txt"
cp -R "$served" "$work/nginx/www"
chmod -R a+rX "$work/nginx"

# ---- servers ----

# The starters set $address and are called without $( ): a subshell would lose the process ids.
start_launcher() {  # LOCALAPPDATA, log file
  local data=$1 log=$2
  address=
  LOCALAPPDATA=$data "$bin" sunucu >"$log" 2>&1 </dev/null &
  pids+=($!)
  for _ in $(seq 100); do
    address=$(head -n 1 "$log" | grep -Eo '^http://127\.0\.0\.1:[0-9]+/$' || true)
    [ -n "$address" ] && return
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  echo "the launcher printed no address (are ports 47431-47435 all taken?): $(cat "$log")" >&2
  return 1
}

free_port() {
  node -e 'const s = require("net").createServer().listen(0, "127.0.0.1", () => {
    console.log(s.address().port); s.close(); });'
}

start_nginx() {
  local port prefix=$work/nginx
  port=$(free_port)
  mkdir -p "$prefix/temp"
  cat >"$prefix/nginx.conf" <<EOF
worker_processes $cores;
daemon off;
pid $prefix/nginx.pid;
error_log $prefix/error.log warn;
events { worker_connections 1024; }
http {
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log off;
  sendfile on;
  client_body_temp_path $prefix/temp/body;
  proxy_temp_path $prefix/temp/proxy;
  fastcgi_temp_path $prefix/temp/fastcgi;
  uwsgi_temp_path $prefix/temp/uwsgi;
  scgi_temp_path $prefix/temp/scgi;
  server {
    listen 127.0.0.1:$port;
    root $prefix/www;
    index index.html;
  }
}
EOF
  nginx -p "$prefix" -e "$prefix/error.log" -c "$prefix/nginx.conf" </dev/null >"$prefix/out.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    address=http://127.0.0.1:$port/
    curl -s -o /dev/null "$address" && return
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  echo "nginx did not start: $(cat "$prefix/out.log" "$prefix/error.log" 2>/dev/null)" >&2
  return 1
}

# ---- the bytes each server sends must be the files themselves ----

check_file() {  # url, the file its answer must equal
  local got size
  size=$(stat -c %s "$2")
  got=$(curl -s -o "$work/answer" -w '%{http_code} %{size_download}' "$1")
  if [ "$got" != "200 $size" ] || ! cmp -s "$work/answer" "$2"; then
    echo "$1 answered '$got' (status, bytes), not the $size bytes of $2" >&2
    return 1
  fi
  echo "  $1 -> 200, $size bytes, same as $(basename "$2")"
}

# ---- measuring ----

# Runs wrk once against one URL and prints "requests/s p99-in-ms"; fails on socket errors or
# answers other than 2xx/3xx, which would make the figures meaningless.
measure() {
  local url=$1 out rps p99
  out=$(wrk -t"$threads" -c"$connections" -d"$duration" --latency "$url")
  if grep -Eq 'Non-2xx|Socket errors' <<<"$out"; then
    echo "wrk reported errors for $url:" >&2
    echo "$out" >&2
    return 1
  fi
  rps=$(awk '/^Requests\/sec:/ { print $2 }' <<<"$out")
  p99=$(awk '$1 == "99%" {
      v = $2; unit = v; sub(/^[0-9.]+/, "", unit); sub(/[a-z]+$/, "", v)
      f = unit == "us" ? 0.001 : unit == "ms" ? 1 : unit == "s" ? 1000 : unit == "m" ? 60000 : -1
      if (f < 0) exit 1
      printf "%.3f", v * f }' <<<"$out")
  [ -n "$rps" ] && [ -n "$p99" ] || { echo "cannot read wrk's output for $url:" >&2; echo "$out" >&2; return 1; }
  echo "$rps $p99"
}

median_of() {  # field number, then lines of measure's output
  local field=$1
  shift
  printf '%s\n' "$@" | cut -d' ' -f"$field" | sort -g |
    awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

rows=()
compare() {  # label, launcher URL, nginx URL
  local label=$1 ours=() theirs=() round
  echo "Measuring: $label" >&2
  wrk -t"$threads" -c"$connections" -d"$warmup" "$2" >/dev/null
  wrk -t"$threads" -c"$connections" -d"$warmup" "$3" >/dev/null
  for round in $(seq "$rounds"); do
    ours+=("$(measure "$2")")
    theirs+=("$(measure "$3")")
  done
  rows+=("$label|$(median_of 1 "${ours[@]}")|$(median_of 1 "${theirs[@]}")|$(median_of 2 "${ours[@]}")|$(median_of 2 "${theirs[@]}")")
}

# One launcher at a time: it takes one of only five ports, which other runs on this machine
# (tests, make serve) need too.
start_nginx
nginx_url=$address
echo "Bytes served (curl):"
check_file "$nginx_url" "$carried_page/index.html"
check_file "${nginx_url}$big_file" "$work/$big_file"

start_launcher "$work/embedded" "$work/embedded.log"
check_file "$address" "$carried_page/index.html"
for script in "$carried_page"/js/*.js; do
  [ -f "$script" ] || continue
  check_file "${address}js/$(basename "$script")" "$script"
done
compare "application page (embedded)" "$address" "$nginx_url"
stop_process "${pids[-1]}"
unset 'pids[-1]'  # its id may belong to another process by the time the script ends

start_launcher "$work/update" "$work/update.log"
check_file "$address" "$carried_page/index.html"
check_file "${address}$big_file" "$work/$big_file"
compare "application page (update folder)" "$address" "$nginx_url"
compare "1 MB file (update folder)" "${address}$big_file" "${nginx_url}$big_file"

# Peak resident memory (VmHWM, kB) of a process since it started; for nginx, its largest worker.
peak_kb() {
  awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}
nginx_workers_peak_kb() {
  local pid peak=0 kb
  for pid in $(pgrep -P "$1"); do
    kb=$(peak_kb "$pid" 2>/dev/null || echo 0)
    [ "${kb:-0}" -gt "$peak" ] && peak=$kb
  done
  echo "$peak"
}

stop_process "${pids[-1]}"
unset 'pids[-1]'
nginx_pid=${pids[0]}
start_launcher "$work/update" "$work/update-memory.log"
check_file "${address}$big_page" "$work/$big_page"
echo "Measuring: memory, 8.5 MB page to 64 connections" >&2
measure_memory() {  # url
  wrk -t"$threads" -c64 -d"$duration" "$1" >/dev/null
}
measure_memory "${address}$big_page"
measure_memory "${nginx_url}$big_page"
launcher_peak=$(peak_kb "${pids[-1]}")
nginx_peak=$(nginx_workers_peak_kb "$nginx_pid")

echo
echo "wrk -t$threads -c$connections -d$duration --latency on 127.0.0.1, median of $rounds rounds taken in" \
  "turn after a $warmup warm-up;"
echo "$cores cores shared by wrk and the server; nginx worker_processes $cores"
printf '%-34s %13s %13s %7s %12s %12s %7s\n' "case" "launcher r/s" "nginx r/s" "ratio" \
  "launcher p99" "nginx p99" "ratio"
for row in "${rows[@]}"; do
  IFS='|' read -r label our_rps their_rps our_p99 their_p99 <<<"$row"
  awk -v l="$label" -v a="$our_rps" -v b="$their_rps" -v c="$our_p99" -v d="$their_p99" 'BEGIN {
    printf "%-34s %13.0f %13.0f %7.2f %10.2fms %10.2fms %7.2f\n", l, a, b, a / b, c, d, (d > 0 ? c / d : 0) }'
done
echo "ratio = launcher / nginx (requests/s: higher is better; p99 latency: lower is better)"
echo "memory peak (VmHWM), $(( $(stat -c %s "$work/$big_page") / 1024 )) kB page to 64 connections for $duration:" \
  "launcher $((launcher_peak / 1024)) MB (whole process), nginx $((nginx_peak / 1024)) MB (largest worker)"
