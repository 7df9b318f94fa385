#!/bin/sh
# Runs a command against a throw-away PostgreSQL cluster: Debian's pg_virtualenv creates one on
# a free port, exports PGHOST, PGPORT, PGUSER, PGPASSWORD and PGDATABASE for the command, and
# drops the cluster when the command ends. -t keeps the cluster in a temporary folder even for
# root (as on CI), so nothing is left in /etc/postgresql and two runs never share a cluster.
#
# The cluster's Unix socket, its lock file and no PID file outside its data folder live in a
# temporary folder of this run, not in the machine-wide /var/run/postgresql: inside a network
# namespace of its own (tools/isolated-network.sh) every run finds the same TCP port free, and two
# runs at once would otherwise meet there on one socket name and refuse to start.
set -e
command -v pg_virtualenv >/dev/null || { echo "pg_virtualenv missing: run make deps-service" >&2; exit 1; }
sock=$(mktemp -d -t kuzeyfeni-pg.XXXXXX)
trap 'rm -rf "$sock"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
# As root the server runs as postgres, which must be able to make its socket there.
[ "$(id -u)" != 0 ] || chown postgres:postgres "$sock"
pg_virtualenv -t -c "-s $sock" "$@"
