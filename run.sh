#!/usr/bin/env bash
# Builds the library for Linux and runs the example host, on the given picture or on one of its own.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/scripts/packages.sh"

install_packages "${BUILD_PACKAGES[@]}"
(cd "$root" && cmake --preset linux >/dev/null && cmake --build --preset linux --target contact_sheet)
"$root/build/linux/examples/contact_sheet" "$root/build/linux/contact-sheet.png" "$@"
