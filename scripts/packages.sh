# shellcheck shell=bash
# The Debian 12 packages behind each command, and the function that installs the missing ones.

BUILD_PACKAGES=(g++ cmake ninja-build libhwy-dev libjpeg62-turbo-dev libpng-dev)
TEST_PACKAGES=(googletest g++-mingw-w64-x86-64-posix wine wine64
               clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14)
BENCH_PACKAGES=(libbenchmark-dev libopencv-imgproc-dev libopencv-imgcodecs-dev libyuv-dev)

install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
