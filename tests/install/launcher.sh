#!/usr/bin/env bash
# The launcher vokari with stand-ins for the hub and the cloze editor: the user's
# program directory written at the first start and never overwritten, the programs
# started in it with the arguments the hub would pass.
#   launcher.sh LAUNCHER MAKE_DEMO BINDIR PROGRAM_DIR
set -u
launcher=$1 make_demo=$2 bindir=$3 programs=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# The installed layout: the launcher in bin, the programs in their own folder.
mkdir -p "$tmp/usr/$bindir" "$tmp/usr/$programs"
cp "$launcher" "$tmp/usr/$bindir/vokari"
cp "$make_demo" "$tmp/usr/$programs/make_demo"
for program in voxlern gapedit; do
    # Like the real programs, the stand-ins work only beside a voxlern.cfg.
    cat >"$tmp/usr/$programs/$program" <<STANDIN
#!/bin/sh
ls | grep -qix voxlern.cfg || exit 7
{ pwd; for a in "\$@"; do echo "\$a"; done; } > "$tmp/$program.ran"
STANDIN
done
chmod +x "$tmp/usr/$programs"/*
# A link to the launcher, as a user might make one, finds the programs all the same.
ln -s "$tmp/usr/$bindir/vokari" "$tmp/vokari-link"

# vokari [ARGS...] with HOME=$tmp/home and the given XDG_DATA_HOME (may be empty).
run() {
    local xdg=$1
    shift
    rm -f "$tmp/voxlern.ran" "$tmp/gapedit.ran"
    env -i PATH="$PATH" HOME="$tmp/home" ${xdg:+XDG_DATA_HOME="$xdg"} \
        "$tmp/vokari-link" "$@" >"$tmp/out" 2>"$tmp/err"
}
ran() { # program, then the lines it must have written: its directory, its arguments
    local program=$1
    shift
    printf '%s\n' "$@" >"$tmp/expected"
    cmp -s "$tmp/expected" "$tmp/$program.ran" ||
        fail "$program: expected run: $*; got: $(cat "$tmp/$program.ran" 2>/dev/null)"
}
line() { sed -n "$2p" "$1" | tr -d '\r'; }

mkdir -p "$tmp/home"
dir=$tmp/home/.local/share/vokari

# First start: the configuration, keys and game settings in the program directory,
# the samples in Beispiele, which the configuration names as the start directory.
run "" || fail "first start: exit status $?: $(cat "$tmp/err")"
ran voxlern "$dir"
for f in voxlern.cfg VOXLERN.SDZ wordhunt.cnf Beispiele/ENGLISCH.VWD Beispiele/TIERE.VWD \
    Beispiele/HILFE.VWD Beispiele/voxlern.syn Beispiele/Hund.vwl Beispiele/Hund.vld \
    Beispiele/hund.bmp; do
    [ -s "$dir/$f" ] || fail "first start wrote no $f"
done
for f in voxlern.syn Hund.vwl ENGLISCH.VWD; do
    [ -e "$dir/$f" ] && fail "$f lies in the program directory, not in Beispiele"
done
[ "$(line "$dir/voxlern.cfg" 16)" = Beispiele ] ||
    fail "start directory: '$(line "$dir/voxlern.cfg" 16)'"
[ "$(line "$dir/wordhunt.cnf" 4)" = "$dir/Beispiele" ] ||
    fail "game directory: '$(line "$dir/wordhunt.cnf" 4)'"
[ -z "$(cat "$tmp/out" "$tmp/err")" ] || fail "first start printed: $(cat "$tmp/out" "$tmp/err")"

# Second start: what the user changed or deleted stays so.
printf 'Meine Einstellungen\r\n' >"$dir/voxlern.cfg"
printf 'geändert' >"$dir/Beispiele/ENGLISCH.VWD"
rm "$dir/Beispiele/TIERE.VWD" "$dir/VOXLERN.SDZ"
run "" || fail "second start: exit status $?"
ran voxlern "$dir"
[ "$(cat "$dir/voxlern.cfg")" = $'Meine Einstellungen\r' ] || fail "second start overwrote voxlern.cfg"
[ "$(cat "$dir/Beispiele/ENGLISCH.VWD")" = geändert ] || fail "second start overwrote a lesson"
[ -e "$dir/Beispiele/TIERE.VWD" ] && fail "second start brought a deleted lesson back"
[ -e "$dir/VOXLERN.SDZ" ] && fail "second start wrote VOXLERN.SDZ again"

# A configuration named in capitals counts; without any, what is missing is written
# and the user's files stay.
mv "$dir/voxlern.cfg" "$dir/VOXLERN.CFG"
run "" || fail "start with VOXLERN.CFG: exit status $?"
[ -e "$dir/voxlern.cfg" ] && fail "a second voxlern.cfg was written beside VOXLERN.CFG"
rm "$dir/VOXLERN.CFG"
run "" || fail "start without configuration: exit status $?"
[ -s "$dir/voxlern.cfg" ] || fail "the deleted configuration was not written again"
[ -s "$dir/Beispiele/TIERE.VWD" ] || fail "the missing lesson was not written again"
[ "$(cat "$dir/Beispiele/ENGLISCH.VWD")" = geändert ] || fail "a changed lesson was overwritten"
ran voxlern "$dir"

# XDG_DATA_HOME names the place when it is absolute; a relative one does not count.
run "$tmp/daten" || fail "start with XDG_DATA_HOME: exit status $?"
ran voxlern "$tmp/daten/vokari"
[ -s "$tmp/daten/vokari/Beispiele/Hund.vwl" ] || fail "XDG_DATA_HOME: no samples"
run "daten" || fail "start with a relative XDG_DATA_HOME: exit status $?"
ran voxlern "$dir"

# The cloze editor on a file: the file and the program directory, as the hub passes
# them, in the program directory; a relative name counts from where vokari was called.
mkdir -p "$tmp/texte"
(cd "$tmp/texte" && run "" --lueckeneditor "Mein Text.vwl") ||
    fail "--lueckeneditor: exit status $?: $(cat "$tmp/err")"
ran gapedit "$dir" "$tmp/texte/Mein Text.vwl" "$dir/"
[ -e "$tmp/voxlern.ran" ] && fail "--lueckeneditor started the hub"
run "$tmp/neu" --lueckeneditor /tmp/x.vwl || fail "--lueckeneditor, first start: exit status $?"
ran gapedit "$tmp/neu/vokari" /tmp/x.vwl "$tmp/neu/vokari/"

# Wrong calls start nothing; the help is German.
for args in "--lueckeneditor" "--lueckeneditor a.vwl b.vwl" "--unbekannt" "x.vwl"; do
    # shellcheck disable=SC2086
    run "" $args
    status=$?
    [ $status -eq 2 ] || fail "vokari $args: exit status $status"
    [ -e "$tmp/voxlern.ran" ] || [ -e "$tmp/gapedit.ran" ] && fail "vokari $args started a program"
    grep -q '^vokari: ' "$tmp/err" || fail "vokari $args: no message"
done
for option in --hilfe --help -h; do
    run "" "$option" || fail "vokari $option: exit status $?"
    grep -q '^Aufruf: vokari' "$tmp/out" || fail "vokari $option: no usage"
    grep -q 'Programmverzeichnis' "$tmp/out" || fail "vokari $option: the program directory is not explained"
    [ -e "$tmp/voxlern.ran" ] && fail "vokari $option started the hub"
done

# Without the programs' folder: a message, no program.
mv "$tmp/usr/$programs" "$tmp/weg"
run ""
status=$?
[ $status -eq 1 ] || fail "without the programs: exit status $status"
grep -q 'Die Programme des Vokari fehlen' "$tmp/err" || fail "without the programs: $(cat "$tmp/err")"
mv "$tmp/weg" "$tmp/usr/$programs"

# A program directory that cannot be made: a message, no program.
run /dev/null/nirgends
status=$?
[ $status -eq 1 ] || fail "unwritable directory: exit status $status"
grep -q 'konnte nicht eingerichtet werden' "$tmp/err" || fail "unwritable directory: $(cat "$tmp/err")"
[ -e "$tmp/voxlern.ran" ] && fail "the hub was started without a program directory"

[ $failures -eq 0 ] || exit 1
echo "launcher checked"
