#!/usr/bin/env bash
# Times the Linux library beside OpenCV and libyuv. For some rows only: ./bench.sh --benchmark_filter=median
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/scripts/packages.sh"

install_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
(cd "$root" && cmake --preset linux -DTELVA_BENCH=ON >/dev/null &&
  cmake --build --preset linux --target telva_bench >&2)
"$root/build/linux/bench/telva_bench" "$@"
