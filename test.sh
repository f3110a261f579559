#!/usr/bin/env bash
# Builds and tests everything, or only the stages named: ./test.sh linux windows
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
trap 'scripts/wine.sh --stop' EXIT

stages=("$@")
((${#stages[@]})) || stages=(lint linux asan tsan windows fuzz)

for stage in "${stages[@]}"; do
  echo "=== $stage"
  if [[ "$stage" == lint ]]; then
    scripts/lint.sh
    continue
  fi
  tests=ON
  [[ "$stage" != fuzz ]] || tests=OFF # Its tests are the fuzz targets.
  cmake --preset "$stage" -DTELVA_TESTS="$tests" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build --preset "$stage"
  ctest --preset "$stage" --parallel "$(nproc)"
done
echo "All stages passed in $SECONDS s."
