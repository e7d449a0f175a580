#!/usr/bin/env bash
# What the browser test needs besides the browser build: Debian's chromium and playwright-core
# from npm, kept in the cache outside the checkout. No browser is downloaded: playwright drives
# Debian's. Fails with a word on what is missing; the test then skips itself.
set -euo pipefail
cd "$(dirname "$0")/.."
cache=${STARDOOR_CACHE:-$HOME/.cache/stardoor}
version=1.57.0
command -v chromium >/dev/null || tools/install.sh chromium || {
  echo "chromium cannot be installed here: the browser test will be skipped" >&2
  exit 1
}
if [ ! -f "$cache/node/node_modules/playwright-core/package.json" ] ||
  ! grep -q "\"version\": \"$version\"" "$cache/node/node_modules/playwright-core/package.json"; then
  mkdir -p "$cache/node"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --silent --no-audit --no-fund --no-save \
    --prefix "$cache/node" "playwright-core@$version" >/dev/null || {
    echo "playwright-core cannot be installed here: the browser test will be skipped" >&2
    exit 1
  }
fi
