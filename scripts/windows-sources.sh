# Sourced by the scripts that build for Windows: Debian's source packages through a private apt
# configuration (the system's own lists stay as they are), kept in $cache/sources.
#   fetch_source PACKAGE   → the path of its .dsc (downloaded once)
cache=${PERUMOA_CACHE:-$HOME/.cache/perumoa}
mkdir -p "$cache"

apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
cat >"$apt_dir/sources.list" <<'LIST'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
LIST
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir" -o "APT::Get::Only-Source=true"
  -o "APT::Sandbox::User=root")

sources=$cache/sources
mkdir -p "$sources"
fetch_source() { # package → its .dsc
  local package=$1 dsc
  dsc=$(ls "$sources/${package}"_*.dsc 2>/dev/null | head -n 1 || true)
  if [[ -z $dsc ]]; then
    apt-get "${apt_opts[@]}" update -qq >&2
    (cd "$sources" && apt-get "${apt_opts[@]}" source --download-only -qq "$package" >&2)
    dsc=$(ls "$sources/${package}"_*.dsc | head -n 1)
  fi
  echo "$dsc"
}
