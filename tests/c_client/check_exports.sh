#!/bin/sh
# Fails unless the shared library defines exactly the two service functions as
# dynamic functions and carries the SONAME that clients link against.
#   check_exports.sh LIBRARY
set -eu
lib=${1:?usage: check_exports.sh LIBRARY}

# Function symbols only (the version node is an absolute symbol), version suffix cut.
functions=$(nm -D --defined-only "$lib" |
  awk '$2 ~ /^[TtWi]$/ { name = $3; sub(/@.*/, "", name); print name }' | LC_ALL=C sort)
expected=$(printf '%s\n' CreateDataRecoveryService FreeiDeviceBackupService)
if [ "$functions" != "$expected" ]; then
  echo "unexpected dynamic functions in $lib:" >&2
  echo "$functions" >&2
  exit 1
fi

soname=$(readelf -d "$lib" | sed -n 's/.*(SONAME).*\[\(.*\)\].*/\1/p')
if [ "$soname" != "libKV_IB.so.1" ]; then
  echo "SONAME of $lib is '$soname', not libKV_IB.so.1" >&2
  exit 1
fi
