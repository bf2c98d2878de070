# Shared by ./play, ./test and .ci/run, which source it from the project's root.

# Installs what this machine lacks of packages.txt.
install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the likes of packages.txt by hand if the build fails." >&2
    return
  fi
  local wanted installed missing sudo=()
  wanted=$(sed 's/#.*//' packages.txt | xargs -n1 | sort -u)
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo here: install these as root, then try again." >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# One compiler for each core, as far as there is a gigabyte of memory for each.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) }' /proc/meminfo)
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# configure PRESET [CMAKE OPTIONS]
configure() {
  cmake --preset "$@" >/dev/null
}

# build PRESET [TARGET...] builds those targets, or everything.
build() {
  configure "$1"
  local preset=$1
  shift
  cmake --build --preset "$preset" --parallel "$(job_count)" --target "${@:-all}"
}
