#!/bin/sh
# Runs a command in a network namespace of its own with only a loopback interface, so tests that
# need the launcher's fixed ports neither meet nor disturb anything else on this machine.
# Where namespaces are not allowed, the command runs as it is.
#
# --online adds a pair of virtual interfaces joined only to each other, with a documentation
# address (192.0.2.0/24): a browser then counts itself online (as it is on a user's machine), yet
# nothing can leave the namespace. The pair gets no IPv6 link-local addresses: the kernel would add
# them a second or two later, and a browser that has started by then takes that for a network
# change and fails the page's requests in flight (net::ERR_NETWORK_CHANGED).
online=
if [ "$1" = "--online" ]; then online=1; shift; fi
if unshare -n true 2>/dev/null; then
  if [ -n "$online" ]; then
    exec unshare -n sh -c 'ip link set lo up &&
      ip link add kf0 type veth peer name kf1 && ip link set kf0 addrgenmode none && ip link set kf1 addrgenmode none &&
      ip addr add 192.0.2.1/24 dev kf0 &&
      ip link set kf1 up && ip link set kf0 up && exec "$@"' sh "$@"
  fi
  exec unshare -n sh -c 'ip link set lo up && exec "$@"' sh "$@"
fi
echo "note: no network namespace available; the launcher's ports must be free" >&2
exec "$@"
