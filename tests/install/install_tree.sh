#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the tree: exactly the files a
# user needs, programs that find nothing in the build tree, and the desktop files, file
# types and AppStream data as their own tools read them.
#   install_tree.sh CMAKE BUILD_DIR SOURCE_DIR BINDIR PROGRAM_DIR APPSTREAM_ID
set -u
cmake=$1 build=$2 source=$3 bindir=$4 programs=$5 id=$6
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}
# A command that must succeed and say nothing.
quiet() {
    local out
    out=$("$@" 2>&1) || fail "$*: exit status $?"
    [ -z "$out" ] || fail "$*: $out"
}

root=$tmp/root
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log"; echo "FAILED: cmake --install"; exit 1; }
usr=$root/usr
share=$usr/share

# The tree, file by file: no tests, benchmarks, fuzz targets or layout tools.
{
    echo "usr/$bindir/vokari"
    echo "usr/$bindir/vokari-konvert"
    for f in voxlern gapedit gapquiz voxfile wordhunt picshow libbalken.so libvox_audio.so libvox_print.so make_demo; do
        echo "usr/$programs/$f"
    done
    echo usr/share/applications/vokari.desktop
    echo usr/share/applications/vokari-lueckeneditor.desktop
    echo usr/share/mime/packages/vokari.xml
    echo "usr/share/metainfo/$id.metainfo.xml"
    echo usr/share/man/man1/vokari.1.gz
    echo usr/share/man/man1/vokari-konvert.1.gz
    echo usr/share/doc/vokari/copyright
    echo usr/share/doc/vokari/changelog.gz
    for size in scalable 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
        ext=png
        [ $size = scalable ] && ext=svg
        for icon in apps/vokari apps/vokari-lueckeneditor; do
            echo "usr/share/icons/hicolor/$size/$icon.$ext"
        done
        for type in lektion lueckentext luecken-loesungen dos-lektion; do
            echo "usr/share/icons/hicolor/$size/mimetypes/application-x-vokari-$type.$ext"
        done
    done
} | sort >"$tmp/expected"
(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$tmp/installed"
diff -u "$tmp/expected" "$tmp/installed" >"$tmp/tree.diff" ||
    fail "installed files differ from the expected ones: $(cat "$tmp/tree.diff")"

# Programs and the libraries: executable, and no search path into the build tree.
for f in "$usr/$bindir/vokari" "$usr/$programs"/*; do
    case $f in
    *.so) file -b "$f" | grep -q '^ELF.*shared object' || fail "$f is no shared library" ;;
    *vokari) [ -x "$f" ] || fail "$f is not executable" ;;
    *) [ -x "$f" ] && file -b "$f" | grep -q '^ELF' || fail "$f is no program" ;;
    esac
done
# The converter: a program of its own in the path, that answers without a display.
konvert=$usr/$bindir/vokari-konvert
[ -x "$konvert" ] && file -b "$konvert" | grep -q '^ELF' || fail "$konvert is no program"
"$konvert" --hilfe | grep -q '^Aufruf: vokari-konvert' || fail "vokari-konvert --hilfe says no usage"
printf 'Haus;house\nBaum;tree\n' >"$tmp/liste.csv"
"$konvert" "$tmp/liste.csv" "$tmp/LISTE" >/dev/null && [ -f "$tmp/LISTE.vwd" ] ||
    fail "vokari-konvert wrote no lesson"
"$konvert" "$tmp/fehlt.csv" "$tmp/X" 2>/dev/null && fail "vokari-konvert accepted a missing file"
for f in "$usr/$programs"/* "$konvert"; do
    paths=$(readelf -d "$f" | grep -E 'RPATH|RUNPATH')
    [ -z "$paths" ] || fail "$f carries a library search path: $paths"
done
# Sound and printing come with their modules on first use, not with a program's start.
for f in "$usr/$programs"/*; do
    case $f in *.so) continue ;; esac
    late=$(readelf -d "$f" | grep -E 'NEEDED.*(Multimedia|PrintSupport)')
    [ -z "$late" ] || fail "$f loads at its start what its modules bring: $late"
done

# Menu entries.
for f in "$share"/applications/*.desktop; do
    quiet desktop-file-validate "$f"
done
grep -qx 'Exec=vokari' "$share/applications/vokari.desktop" || fail "the hub's entry does not start vokari"
grep -qx 'Exec=vokari --lueckeneditor %f' "$share/applications/vokari-lueckeneditor.desktop" ||
    fail "the cloze editor's entry does not start it through vokari"

# Icons: every name the entries and the file types use, each PNG of its size.
for name in $(sed -n 's/^Icon=//p' "$share"/applications/*.desktop); do
    [ -f "$share/icons/hicolor/scalable/apps/$name.svg" ] || fail "icon $name is missing"
done
for svg in "$share"/icons/hicolor/scalable/*/*.svg; do
    quiet xmllint --noout "$svg"
done
for png in "$share"/icons/hicolor/[0-9]*/*/*.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    file -b "$png" | grep -q "PNG image data, ${size%x*} x ${size#*x}," ||
        fail "$png is no PNG of $size: $(file -b "$png")"
done

# File types, as the desktop sees them once the package's triggers have run.
quiet xmllint --noout "$share/mime/packages/vokari.xml"
xdg() { env -i PATH="$PATH" HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/share" XDG_DATA_DIRS="$share" "$@"; }
# With the system's types beside ours, as on a desktop.
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/"
quiet xdg update-mime-database "$share/mime"
rm "$share/mime/packages/freedesktop.org.xml"
quiet xdg update-desktop-database "$share/applications"
mkdir -p "$tmp/home/share" "$tmp/files"
while read -r name type; do
    printf 'x' >"$tmp/files/$name"
    got=$(xdg mimetype --brief "$tmp/files/$name")
    [ "$got" = "$type" ] || fail "$name is $got, not $type"
    icon=${type//\//-}
    [ "$type" = application/x-vokari-dos-hinweise ] && icon=application-x-vokari-dos-lektion
    [ -f "$share/icons/hicolor/scalable/mimetypes/$icon.svg" ] || fail "no icon for $type"
done <<'TYPES'
ENGLISCH.VWD application/x-vokari-lektion
hund.vwl application/x-vokari-lueckentext
HUND.VLD application/x-vokari-luecken-loesungen
ALT.VDA application/x-vokari-dos-lektion
alt.vgr application/x-vokari-dos-lektion
ALT.VHW application/x-vokari-dos-hinweise
alt.ghw application/x-vokari-dos-hinweise
TYPES
grep -q '<comment xml:lang="de">Vokari-Lückentext</comment>' "$share/mime/packages/vokari.xml" ||
    fail "the cloze text type has no German comment"
handler=$(xdg xdg-mime query default application/x-vokari-lueckentext)
[ "$handler" = vokari-lueckeneditor.desktop ] || fail "cloze texts open with '$handler'"
# Only cloze texts have a program that opens them.
handled=$(grep -h '^MimeType=' "$share"/applications/*.desktop)
[ "$handled" = "MimeType=application/x-vokari-lueckentext;" ] || fail "associated types: $handled"

# AppStream data, and the screenshots it names are files of the repository.
metainfo=$share/metainfo/$id.metainfo.xml
findings=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) ||
    fail "appstreamcli validate: $findings"
echo "$findings" | grep -q '^[EWIP]: ' && fail "appstreamcli validate: $findings"
shots=$(sed -n 's|.*<image>.*/\(packaging/screenshots/[^<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$shots" ] || fail "the metainfo names no screenshot"
for shot in $shots; do
    [ -f "$source/$shot" ] || fail "screenshot $shot is not in the repository"
done
grep -q '<launchable type="desktop-id">vokari.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not name the hub's entry"

# The launcher in the installed tree prepares a user's directory with the installed
# make_demo and starts the hub there (a stand-in, the real one needs a display).
printf '#!/bin/sh\npwd > "$HOME/hub-ran"\n' >"$usr/$programs/voxlern"
mkdir -p "$tmp/user"
env -i PATH="$PATH" HOME="$tmp/user" "$usr/$bindir/vokari" >"$tmp/launcher.log" 2>&1 ||
    fail "the installed launcher failed: $(cat "$tmp/launcher.log")"
[ "$(cat "$tmp/user/hub-ran" 2>/dev/null)" = "$tmp/user/.local/share/vokari" ] ||
    fail "the installed launcher did not start the hub in the user's program directory"
[ -f "$tmp/user/.local/share/vokari/Beispiele/ENGLISCH.VWD" ] ||
    fail "the installed launcher wrote no sample lessons"

[ $failures -eq 0 ] || exit 1
echo "installed tree checked"
