#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing (as root), or says what to install.
set -euo pipefail
pkgs=(qt6-base-dev libxlsxwriter-dev libzip-dev libfreexl-dev libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
      fonts-noto-cjk qt6-translations-l10n ninja-build cmake g++ clang libclang-rt-14-dev clang-format-14 pkg-config python3
      desktop-file-utils appstream dpkg-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  # ccache only speeds up rebuilds and lld only links faster: a machine whose package list lacks them still
  # gets everything else.
  apt-get install -y -qq --no-install-recommends ccache >/dev/null 2>&1 || echo "ccache not installed (optional)"
  apt-get install -y -qq --no-install-recommends lld >/dev/null 2>&1 || echo "lld not installed (optional)"
else
  echo "Please install these packages first (as root):"
  echo "  apt-get install ${missing[*]}"
  exit 1
fi
