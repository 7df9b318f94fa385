#!/bin/bash
# Prints the path of a fontconfig file that sees this machine's fonts and configuration plus those
# of the Debian font packages named, unpacked under build/fonts/ (downloaded with apt-get download,
# never installed). With FONTCONFIG_FILE set to it, the browser and LibreOffice choose fonts as on
# a machine that has those packages installed:
#   FONTCONFIG_FILE=$(tools/extra-fonts.sh fonts-urw-base35 gsfonts) node --test ...
set -e
if [ $# -lt 1 ]; then echo "usage: $0 DEBIAN-FONT-PACKAGE..." >&2; exit 2; fi
root=$(cd "$(dirname "$0")/.." && pwd)/build/fonts
dir=$root/$(echo "$*" | tr ' ' '+')
if [ ! -f "$dir/fonts.conf" ]; then
  rm -rf "$dir"
  mkdir -p "$dir/debs" "$dir/conf.d" "$dir/cache"
  (cd "$dir/debs" && apt-get download "$@" >/dev/null 2>&1) || { echo "cannot download $*" >&2; exit 1; }
  cp -P /etc/fonts/conf.d/*.conf "$dir/conf.d/"
  dirs=
  for deb in "$dir"/debs/*.deb; do
    x=$dir/x/$(basename "$deb" .deb)
    mkdir -p "$x" && dpkg-deb -x "$deb" "$x"
    # The package's links in /etc/fonts/conf.d point to its files in /usr/share; here to the unpacked ones.
    for f in "$x"/etc/fonts/conf.d/*.conf; do
      [ -e "$f" ] || [ -L "$f" ] || continue
      t=$(readlink "$f" || true)
      if [ -n "$t" ]; then ln -sf "$x$t" "$dir/conf.d/$(basename "$f")"; else cp "$f" "$dir/conf.d/"; fi
    done
    [ -d "$x/usr/share/fonts" ] && dirs="$dirs<dir>$x/usr/share/fonts</dir>"
  done
  sed -e "s#<include ignore_missing=\"yes\">conf.d</include>#<include ignore_missing=\"yes\">$dir/conf.d</include>#" \
      -e "s#<dir>/usr/share/fonts</dir>#<dir>/usr/share/fonts</dir>$dirs#" \
      -e "s#<cachedir>/var/cache/fontconfig</cachedir>#<cachedir>$dir/cache</cachedir>#" \
      /etc/fonts/fonts.conf > "$dir/fonts.conf.new"
  FONTCONFIG_FILE=$dir/fonts.conf.new fc-cache >/dev/null 2>&1 || true
  mv "$dir/fonts.conf.new" "$dir/fonts.conf"
fi
echo "$dir/fonts.conf"
