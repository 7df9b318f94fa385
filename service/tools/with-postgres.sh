#!/bin/sh
# Runs a command against a throw-away PostgreSQL cluster: Debian's pg_virtualenv creates one on
# a free port, exports PGHOST, PGPORT, PGUSER, PGPASSWORD and PGDATABASE for the command, and
# drops the cluster when the command ends. -t keeps the cluster in a temporary folder even for
# root (as on CI), so nothing is left in /etc/postgresql and two runs never share a cluster.
set -e
command -v pg_virtualenv >/dev/null || { echo "pg_virtualenv missing: run make deps-service" >&2; exit 1; }
exec pg_virtualenv -t "$@"
