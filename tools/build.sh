# shellcheck shell=bash
# What ./play and ./test share. They set $root to the top of the project.

# Installs those of the packages named on standard input that are missing.
install_missing() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of tools/packages.txt yourself." >&2
    return
  fi
  for package in $(sed -e 's/#.*//' -e '/^\[/d'); do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing missing packages: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Configures a build folder with the given CMake options.
configure() {
  cmake -S "${root:?}" -B "$root/$1" -G Ninja --log-level=WARNING "${@:2}" >/dev/null
}
