#!/usr/bin/env bash
# Installs the build into a DESTDIR under a scratch folder and checks each
# file with the tool a desktop reads it with:
#   check-install.sh BUILD_DIR APP_ID MIME_TYPE VERSION
set -uo pipefail
build=$1 id=$2 type=$3 version=$4

for tool in desktop-file-validate appstreamcli update-mime-database xdg-mime mimetype groff xmllint; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (run scripts/install-deps)"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
share=$root/usr/share
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! DESTDIR=$root cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
installed=$(cd "$root" && find . -type f | sort | tr '\n' ' ')

# The program runs from where it was installed.
[ -x "$root/usr/bin/plinthar" ] || fail "bin/plinthar is not installed"
[ "$("$root/usr/bin/plinthar" --version)" = "Plinthar, Version $version" ] || fail "the installed program does not run"
# A staged install leaves the system's caches alone: no cache of its own is built.
[ ! -e "$share/mime/mime.cache" ] || fail "the install built a MIME cache inside DESTDIR"

# The desktop entry: valid without a word, starting the installed program
# with the drawing, its icon and type named by the desktop id.
entry=$share/applications/$id.desktop
if [ -f "$entry" ]; then
  # Hints and warnings count too: the tool exits 0 on them.
  out=$(desktop-file-validate "$entry" 2>&1)
  [ $? -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate: $out"
  grep -qx 'Exec=plinthar %f' "$entry" || fail "the entry does not start plinthar with the file"
  grep -qx "Icon=$id" "$entry" || fail "the entry's icon is not $id"
  grep -qx "MimeType=$type;" "$entry" || fail "the entry does not open $type"
else
  fail "no desktop entry $entry"
fi

# The icons: the scalable one and each PNG at its own size.
svg=$share/icons/hicolor/scalable/apps/$id.svg
if [ -f "$svg" ]; then
  xmllint --noout "$svg" || fail "$svg is not well-formed XML"
  grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "$svg is not an SVG"
else
  fail "no scalable icon"
fi
for size in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -f "$png" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  # The PNG signature, then IHDR's width and height as 32-bit big-endian numbers.
  signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
  [ "$signature" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width $height" = "$size $size" ] || fail "$png is ${width}x${height}, not ${size}x${size}"
done

# The metainfo: valid for AppStream, nothing above a pedantic hint, and
# launching the desktop entry above.
metainfo=$share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
  out=$(appstreamcli validate --no-net --strict --explain "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id.desktop"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo does not name release $version"
else
  fail "no metainfo $metainfo"
fi

# The drawing type, in a data folder of its own: a drawing is known by its
# first line whatever its name; text that merely holds the key is not.
if [ -f "$share/mime/packages/$id.xml" ]; then
  update-mime-database "$share/mime" || fail "update-mime-database"
  mkdir -p "$scratch/home" "$scratch/files"
  files=$scratch/files
  printf 'LayerName\r\nLayer 0\r\nLevel\r\n0\r\n' > "$files/wall"
  printf 'LayerName\r\nGround\r\nLevel\r\n0\r\nBricktype:\r\n3\r\n' > "$files/wall.txt"
  printf 'LayerName\nGround\nLevel\n0\n' > "$files/unix-lines"
  printf 'notes\r\nLayerName\r\nGround\r\n' > "$files/later.txt"
  printf 'LayerName:\r\nGround\r\n' > "$files/colon"
  printf 'layername\r\nGround\r\n' > "$files/lower"
  printf 'LayerNames\r\n' > "$files/longer"
  query() {
    env -u XDG_CONFIG_HOME XDG_DATA_HOME="$scratch/home" XDG_DATA_DIRS="$share:/usr/share" \
      XDG_CURRENT_DESKTOP=X-Generic xdg-mime query filetype "$1"
  }
  for name in wall wall.txt unix-lines; do
    got=$(query "$files/$name")
    [ "$got" = "$type" ] || fail "xdg-mime names $name $got, not $type"
  done
  for name in later.txt colon lower longer; do
    got=$(query "$files/$name")
    [ "$got" != "$type" ] && [ -n "$got" ] || fail "xdg-mime names $name \"$got\""
  done
else
  fail "no MIME package $share/mime/packages/$id.xml"
fi

# The manual page: formats without a warning.
page=$share/man/man1/plinthar.1
if [ -f "$page" ]; then
  out=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$out" ] || fail "groff warns: $out"
  grep -q "^\.TH PLINTHAR 1 .*Plinthar $version" "$page" || fail "the manual page does not name version $version"
else
  fail "no manual page"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "installed and validated: $installed"
