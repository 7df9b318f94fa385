#!/bin/sh
# Starts the service against the database of the environment (see with-postgres.sh) on a free
# port of 127.0.0.1 and serves the data files of $KF_DATA (default: build/service/data).
set -e
binary=$1
data=${KF_DATA:-build/service/data}
mkdir -p "$data"
echo "Data files (meb-guncel.json, mevzuat.json) are served from $data; Ctrl+C stops the service."
exec "$binary" --port="${KF_PORT:-0}" --data="$data"
