#!/bin/sh
# The Windows build's tests under wine: the unit tests and self-test through ctest, then the
# executable as users start it. Wine creates every socket in its server process, so the server is
# started here, inside whatever network namespace this script runs in; its helper processes are
# started before ctest with their output elsewhere, since a helper holding ctest's pipe open
# keeps ctest waiting after the last test.
build=${1:?usage: windows-tests.sh BUILD_FOLDER}
wineserver -k 2>/dev/null
wineserver -p >/dev/null 2>&1 </dev/null
wine wineboot >/dev/null 2>&1 </dev/null
(cd "$build" && ctest --output-on-failure) &&
  KUZEYFENI_EXE="$(cd "$build" && pwd)/kuzeyfeni.exe" \
  node --test --test-concurrency=1 tests/launcher/windows.test.js
rc=$?
wineserver -k
exit $rc
