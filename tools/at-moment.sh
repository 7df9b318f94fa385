#!/bin/sh
# Runs a command with the clock of every process it starts (Node, the launcher, the browser,
# LibreOffice) set to a local moment of a time zone, running on from there (libfaketime, from
# Debian's faketime package):
#   tools/at-moment.sh '2026-12-31 23:30:00' Europe/Istanbul node --test tests/unit/
# Timers keep the real monotonic clock. The account service and PostgreSQL keep the real time
# too, as a server does.
set -e
if [ $# -lt 3 ]; then echo "usage: $0 'YYYY-MM-DD hh:mm:ss' ZONE command..." >&2; exit 2; fi
at=$1 zone=$2
shift 2
lib=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -n 1)
if [ -z "$lib" ]; then echo "libfaketime is missing (Debian package faketime)" >&2; exit 2; fi
TZ=$zone FAKETIME="@$at" FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_SKIP_CMDS=postgres,pg_ctl,pg_ctlcluster,initdb,kuzeyfeni-hizmet
LD_PRELOAD="$lib${LD_PRELOAD:+:$LD_PRELOAD}"
export TZ FAKETIME FAKETIME_DONT_FAKE_MONOTONIC FAKETIME_SKIP_CMDS LD_PRELOAD
exec "$@"
