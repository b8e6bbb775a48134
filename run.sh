#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages.sh" play
"$root/tools/build.sh" release build
exec "$root/build/bin/vrillo" "$@"
