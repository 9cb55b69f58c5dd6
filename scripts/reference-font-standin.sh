#!/usr/bin/env bash
# Prints the path of a fontconfig configuration that adds a stand-in for the
# reference font (PostScript name KozMinPr6N-Regular) to the system's fonts,
# or nothing when fontconfig already finds the reference font.
#
# The stand-in is a copy of Harano Aji Mincho Regular (SIL OFL 1.1, from
# Debian's texlive-lang-japanese, installed here when missing), cut to the
# 23,058 glyphs of Adobe-Japan1-6 and renamed by tools/make_standin_font.py.
# It is made once, into <build folder>/standin-font. Everything but the path
# goes to standard error.
#
# Usage: scripts/reference-font-standin.sh <build folder>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="$(cd "${1:?usage: $0 <build folder>}" && pwd)"

ps_name=KozMinPr6N-Regular
if [ -n "$(fc-list ":postscriptname=$ps_name" file)" ]; then
  exit 0
fi

source_font=/usr/share/texlive/texmf-dist/fonts/opentype/public/haranoaji/HaranoAjiMincho-Regular.otf
folder="$build/standin-font"
font="$folder/$ps_name.otf"
conf="$folder/fonts.conf"

if [ ! -f "$font" ]; then
  if [ ! -f "$source_font" ]; then
    "$here/ensure-deps.sh" <(printf 'texlive-lang-japanese\n') >&2
  fi
  echo "Making a stand-in for $ps_name from Harano Aji Mincho (once)..." >&2
  mkdir -p "$folder"
  /usr/bin/python3 "$root/tools/make_standin_font.py" "$source_font" "$font" >&2
fi

cat > "$conf.part" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- The system's fonts and the stand-in for the reference font. -->
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$folder</dir>
</fontconfig>
CONF
mv "$conf.part" "$conf"
echo "$conf"
