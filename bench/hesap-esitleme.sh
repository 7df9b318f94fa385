#!/usr/bin/env bash
# One synchronisation run of the page with 200 changed keys each way (page → service → page),
# through the real launcher and the real account service on a throw-away PostgreSQL cluster, in a
# network namespace of its own (the launcher's fixed ports). See bench/hesap-esitleme.js.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
export KUZEYFENI_BIN=${KUZEYFENI_BIN:-$repo/build/native/kuzeyfeni}
export KUZEYFENI_HIZMET_BIN=${KUZEYFENI_HIZMET_BIN:-$repo/build/service/kuzeyfeni-hizmet}
exec "$repo/tools/isolated-network.sh" --online "$repo/service/tools/with-postgres.sh" node "$repo/bench/hesap-esitleme.js"
