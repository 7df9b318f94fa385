#!/usr/bin/env bash
# The account service's /api/sync beside pgbench on the same throw-away PostgreSQL cluster, in one
# run, so the figures compare with what the database itself allows on this machine:
#   - service: wrk drives /api/sync with 10 changed keys of 2 KB for a random one of 1,000
#     accounts (bench/service-sync.lua);
#   - pgbench "same work": one transaction with the statements the service sends for such a sync
#     (token check, account lock, stored times, stamp, upsert, size, answer), values as 2 KB literals;
#   - pgbench "upsert": one transaction that only upserts the 10 rows.
# Beside each rate it prints the CPU time per transaction of the service process and of the
# database (the postmaster, its live backends and the ones it has reaped), since on this machine
# the service, the database and the load generators share the same cores.
# Both sides keep the same number of transactions in flight (WORKERS: the service's request
# threads and database connections, wrk's connections, pgbench's clients). The machine is shared:
# the three run in turn for ROUNDS rounds and the median of each figure is kept.
#
# Settings: KUZEYFENI_HIZMET_BIN (build/service/kuzeyfeni-hizmet), WORKERS (8), DURATION (8 s
# per round), ROUNDS (3), ACCOUNTS (1000).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${KF_BENCH_CLUSTER:-}" ]; then
  exec env KF_BENCH_CLUSTER=1 "$repo/service/tools/with-postgres.sh" bash "$0" "$@"
fi

bin=${KUZEYFENI_HIZMET_BIN:-$repo/build/service/kuzeyfeni-hizmet}
workers=${WORKERS:-8}
duration=${DURATION:-8}
rounds=${ROUNDS:-3}
accounts=${ACCOUNTS:-1000}
for tool in wrk pgbench psql; do
  command -v "$tool" >/dev/null || PATH=$PATH:/usr/lib/postgresql/$PGVERSION/bin
  command -v "$tool" >/dev/null || { echo "$tool is missing (make bench-service installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
service_pid=
cleanup() { [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

"$bin" --port=0 --workers="$workers" >"$work/service.out" 2>"$work/service.err" &
service_pid=$!
for _ in $(seq 50); do grep -q '^listening on' "$work/service.out" && break; sleep 0.1; done
url=$(sed -n 's/^listening on //p' "$work/service.out")
[ -n "$url" ] || { cat "$work/service.err" >&2; exit 1; }

# Accounts and tokens straight into the tables: hashing 1,000 passwords would only time Argon2id.
psql -qAt -v ON_ERROR_STOP=1 -v n="$accounts" <<'SQL' >/dev/null
INSERT INTO accounts (email, password_hash)
  SELECT 'bench-' || i || '@bench.example', 'not-a-password' FROM generate_series(1, :n) i;
INSERT INTO tokens (digest, account_id)
  SELECT encode(sha256(convert_to('bench-token-' || id, 'UTF8')), 'hex'), id FROM accounts
  WHERE email LIKE 'bench-%';
SQL
read -r first last < <(psql -qAt -F ' ' -c "SELECT min(id), max(id) FROM accounts WHERE email LIKE 'bench-%'")

value=$(printf 'ç%.0s' $(seq 1024))
keys=$(for i in $(seq 0 9); do printf "'zv_bench_%d'," "$i"; done | sed 's/,$//')
rows=$(for i in $(seq 0 9); do printf "('zv_bench_%d','%s')," "$i" "$value"; done | sed 's/,$//')
upsert="INSERT INTO entries (account_id, app, key, value, client_time, seq)
  SELECT :aid, 'zv', k, v, (extract(epoch FROM clock_timestamp()) * 1000)::bigint, s
  FROM (VALUES $rows) AS x(k, v), (SELECT last_seq AS s FROM accounts WHERE id = :aid) a
  ON CONFLICT (account_id, app, key) DO UPDATE
  SET value = excluded.value, client_time = excluded.client_time, seq = excluded.seq;"
cat >"$work/same-work.sql" <<SQL
\set aid random($first, $last)
BEGIN;
SELECT account_id FROM tokens WHERE digest = encode(sha256(convert_to('bench-token-' || :aid, 'UTF8')), 'hex') AND last_used >= now() - interval '30 days';
SELECT last_seq FROM accounts WHERE id = :aid FOR NO KEY UPDATE;
SELECT key, client_time FROM entries WHERE account_id = :aid AND app = 'zv' AND key IN ($keys);
UPDATE accounts SET last_seq = last_seq + 1 WHERE id = :aid;
$upsert
SELECT coalesce(sum(octet_length(key) + coalesce(octet_length(value), 0)), 0) FROM entries WHERE account_id = :aid;
SELECT key, value, client_time FROM entries WHERE account_id = :aid AND app = 'zv' AND seq > 9007199254740991;
END;
SQL
cat >"$work/upsert.sql" <<SQL
\set aid random($first, $last)
BEGIN;
$upsert
END;
SQL

postmaster=$(head -1 "$(psql -qAt -c 'SHOW data_directory')/postmaster.pid")
ticks() {  # CPU clock ticks used so far by a process (and the children it has reaped)
  awk '{print $14 + $15 + $16 + $17}' "/proc/$1/stat" 2>/dev/null || echo 0
}
database_ticks() {
  local sum
  sum=$(ticks "$postmaster")
  for child in $(pgrep -P "$postmaster"); do sum=$((sum + $(ticks "$child"))); done
  echo "$sum"
}
hz=$(getconf CLK_TCK)
cpu_ms() {  # ticks, transactions → ms of CPU per transaction
  awk -v t="$1" -v n="$2" -v hz="$hz" 'BEGIN {printf "%.2f", (n > 0 ? t * 1000 / hz / n : 0)}'
}

run_wrk() {  # prints "per-second p99-ms failures service-cpu-ms database-cpu-ms"
  local s0 d0 result
  s0=$(ticks "$service_pid")
  d0=$(database_ticks)
  result=$(wrk -t2 -c"$workers" -d"$1"s -s "$repo/bench/service-sync.lua" "$url" -- "$first" "$last" |
    sed -n 's/^RESULT //p')
  local count
  count=$(awk -v r="${result%% *}" -v d="$1" 'BEGIN {print int(r * d)}')
  echo "$result $(cpu_ms $(($(ticks "$service_pid") - s0)) "$count") $(cpu_ms $(($(database_ticks) - d0)) "$count")"
}
run_pgbench() {  # prints "per-second p99-ms failures - database-cpu-ms"
  rm -f "$work"/pgb.*
  local out d0
  d0=$(database_ticks)
  out=$(cd "$work" && pgbench -n -c"$workers" -j2 -T"$2" -f "$1" -l --log-prefix=pgb 2>&1)
  local database=$(($(database_ticks) - d0)) count
  count=$(cat "$work"/pgb.* | wc -l)
  local tps failures p99
  tps=$(sed -n 's/^tps = \([0-9.]*\) (without initial connection time)/\1/p' <<<"$out")
  failures=$(sed -n 's/^number of failed transactions: \([0-9]*\).*/\1/p' <<<"$out")
  p99=$(cat "$work"/pgb.* | awk '{print $3}' | sort -n |
        awk '{v[NR]=$1} END {i=int(NR*0.99); if (i<1) i=1; printf "%.2f", v[i]/1000}')
  echo "$tps $p99 ${failures:-0} - $(cpu_ms "$database" "$count")"
}
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

echo "service $url, $workers request threads; $accounts accounts; $(nproc) cores shared with wrk and pgbench"
run_wrk 3 >/dev/null  # warm-up: connections, rows, caches
for round in $(seq "$rounds"); do
  run_wrk "$duration" >>"$work/service.txt"
  run_pgbench "$work/same-work.sql" "$duration" >>"$work/same-work.txt"
  run_pgbench "$work/upsert.sql" "$duration" >>"$work/upsert.txt"
done

for name in service same-work upsert; do
  rate=$(awk '{print $1}' "$work/$name.txt" | median)
  p99=$(awk '{print $2}' "$work/$name.txt" | median)
  failures=$(awk '{s+=$3} END {print s}' "$work/$name.txt")
  service_cpu=$(awk '{print $4}' "$work/$name.txt" | median)
  database_cpu=$(awk '{print $5}' "$work/$name.txt" | median)
  printf '%-10s %9.1f per s   p99 %7.2f ms   failed %s   CPU ms each: service %s, database %s\n' \
    "$name" "$rate" "$p99" "$failures" "$service_cpu" "$database_cpu"
  declare "rate_${name//-/_}=$rate"
done
awk -v s="$rate_service" -v w="$rate_same_work" -v u="$rate_upsert" \
  'BEGIN {printf "service / pgbench same work: %.2f   service / pgbench upsert: %.2f\n", s / w, s / u}'
