#!/usr/bin/env bash
# Checks the format of every source file, and runs clang-tidy over what the Linux build ships.
set -euo pipefail
cd "$(dirname "$0")/.."

find . -path ./build -prune -o \( -name '*.cc' -o -name '*.h' -o -name '*.c' \) -print0 |
  xargs -0 clang-format-14 --dry-run -Werror

# A kernel file has one compile command for each instruction set. Checking one of them is enough.
cmake --preset linux >/dev/null
mkdir -p build/lint
cmake -DFROM=build/linux/compile_commands.json -DTO=build/lint/compile_commands.json -P cmake/LintCommands.cmake

find src support examples -name '*.cc' ! -name '*_windows.cc' -print0 |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy-14 -p build/lint --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
  sed '/^[0-9]* warnings\? generated\.$/d'
