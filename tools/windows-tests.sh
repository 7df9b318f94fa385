#!/bin/sh
# The Windows build's tests under wine: the unit tests and self-test through ctest, then the
# executable as users start it. Wine creates every socket in its server process, so the server is
# started here, inside whatever network namespace this script runs in; its helper processes are
# started before ctest with their output elsewhere, since a helper holding ctest's pipe open
# keeps ctest waiting after the last test. A server of this prefix still running elsewhere would
# be joined instead (and its sockets would live in its network namespace), so it is ended and
# waited for first. Two runs at once in one checkout share the prefix, and so one server: run
# them one after the other.
build=${1:?usage: windows-tests.sh BUILD_FOLDER}
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null
wineserver -p >/dev/null 2>&1 </dev/null
wine wineboot >/dev/null 2>&1 </dev/null
(cd "$build" && ctest --output-on-failure) &&
  KUZEYFENI_EXE="$(cd "$build" && pwd)/kuzeyfeni.exe" \
  node --test --test-concurrency=1 tests/launcher/windows.test.js
rc=$?
wineserver -k
wineserver -w
exit $rc
