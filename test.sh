#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest: ./test.sh -R host
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh play test
tools/build.sh test build
exec ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
