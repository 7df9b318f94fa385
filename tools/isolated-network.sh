#!/bin/sh
# Runs a command in a network namespace of its own with only a loopback interface, so tests that
# need the launcher's fixed ports neither meet nor disturb anything else on this machine.
# Where namespaces are not allowed, the command runs as it is.
if unshare -n true 2>/dev/null; then
  exec unshare -n sh -c 'ip link set lo up && exec "$@"' sh "$@"
fi
echo "note: no network namespace available; the launcher's ports must be free" >&2
exec "$@"
