#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary root and checks that a Linux desktop finds everything it expects,
# and that the documents Debian asks for are there and say what the sources say.
set -euo pipefail
# Alike whatever locale the caller has, or none.
export LC_ALL=C.UTF-8
unset LANGUAGE
usage='usage: install.sh BUILD-DIR SOURCE-DIR BINDIR'
build=${1:?$usage}
source=${2:?$usage}
bindir=${3:?$usage}
packaging=$source/packaging
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

desktop-file-validate "$packaging/org.example.moxikin2.desktop"

cmake --install "$build" --prefix "$root/usr" >/dev/null
program=usr/$bindir/moxikin2
doc=usr/share/doc/moxikin2
expect=(
    "$program"
    usr/share/applications/org.example.moxikin2.desktop
    usr/share/metainfo/org.example.moxikin2.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/org.example.moxikin2.svg
    "$doc/copyright"
    "$doc/changelog.gz"
    usr/share/man/man6/moxikin2.6.gz
)
for size in 16 22 24 32 48 64 128 256; do
    expect+=("usr/share/icons/hicolor/${size}x${size}/apps/org.example.moxikin2.png")
done
for file in "${expect[@]}"; do
    [[ -s $root/$file ]] || { echo "missing after install: $file"; exit 1; }
done
[[ -x $root/$program ]] || { echo "moxikin2 is not executable"; exit 1; }
for size in 16 22 24 32 48 64 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.example.moxikin2.png" \
        | grep -q "$size x $size" || { echo "icon ${size}x${size} has the wrong size"; exit 1; }
done
desktop="$root/usr/share/applications/org.example.moxikin2.desktop"
desktop-file-validate "$desktop"
metainfo="$root/usr/share/metainfo/org.example.moxikin2.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo"

# The metainfo shows pictures of docs/screenshots, as the home page publishes them.
home=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
mapfile -t pictures < <(sed -n 's|.*<image type="source"[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")
((${#pictures[@]} > 0)) || { echo "the metainfo shows no screenshot"; exit 1; }
for url in "${pictures[@]}"; do
    if [[ $url != "${home%/}/screenshots/${url##*/}" || ! -s $source/docs/screenshots/${url##*/} ]]; then
        echo "the metainfo's screenshot $url is no picture of docs/screenshots on the home page"
        exit 1
    fi
done

# Each language the game speaks names and describes it on the desktop and in software centres.
for catalogue in "$source"/translations/moxikin2_*.ts; do
    code=${catalogue##*/moxikin2_}
    code=${code%.ts}
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$code\]=." "$desktop" || { echo "the desktop entry lacks ${key}[$code]"; exit 1; }
    done
    for element in summary p caption; do
        grep -q "<$element xml:lang=\"$code\">" "$metainfo" ||
            { echo "the metainfo has no $element in $code"; exit 1; }
    done
done

# The desktop entry names the program by its file name: the PATH of a Debian session,
# which has the games' folders, finds the installed program under it.
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
found=$(PATH="$root/usr/local/bin:$root/usr/bin:$root/bin:$root/usr/local/games:$root/usr/games" &&
    command -v "$command" || true)
if [[ $found != "$root/$program" ]]; then
    echo "the desktop entry's Exec=$command finds '${found#"$root"}', not /$program"
    exit 1
fi

# The installed program answers --version where no display is; the changelog's latest entry
# is that version, in Debian's form.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/$program" --version | head -1)
[[ $version =~ ^moxikin2\ ([0-9.]+)$ ]] || { echo "unexpected --version: $version"; exit 1; }
version=${BASH_REMATCH[1]}
gzip -t "$root/$doc/changelog.gz"
gzip -dc "$root/$doc/changelog.gz" >"$root/changelog"
logged=$(dpkg-parsechangelog -l "$root/changelog" -S Version)
[[ $logged == "$version" ]] || { echo "the changelog's latest entry is $logged, not $version"; exit 1; }

# The manual page reads without a warning of man and groff, and tells both options.
manual=$root/usr/share/man/man6/moxikin2.6.gz
gzip -t "$manual"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
[[ -z $warnings ]] || { echo "the manual page has warnings:"; echo "$warnings"; exit 1; }
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$manual" 2>/dev/null)
for option in -h --help -v --version; do
    grep -q -- "$option" <<<"$text" || { echo "the manual page lacks $option"; exit 1; }
done
# It names every key of the choices file.
mapfile -t keys < <(sed -n 's/.*QLatin1StringView("\([A-Za-z]*\)").*/\1/p' "$source/src/record/playerchoices.h")
((${#keys[@]} > 0)) || { echo "no choice found in src/record/playerchoices.h"; exit 1; }
for key in "${keys[@]}"; do
    grep -qw -- "$key" <<<"$text" || { echo "the manual page lacks the choice $key"; exit 1; }
done

# The copyright file is in Debian's machine-readable form, and gives every picture, font and
# icon a Files paragraph of its own whose licences are those assets/LICENSES.md names.
copyright=$root/$doc/copyright
head -1 "$copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    { echo "the copyright file is not in the machine-readable form"; exit 1; }
mapfile -t rules < <(awk '
    function flush(  n, i, p) {
        n = split(files, p, " ")
        for (i = 1; i <= n; ++i) print p[i] "\t" license
        files = ""; license = ""; field = ""
    }
    /^[ \t]*$/ { flush(); next }
    /^[^ \t]/ {
        field = $1; sub(/^[^:]*:[ \t]*/, "")
        if (field == "Files:") files = $0; else if (field == "License:") license = $0
        next
    }
    field == "Files:" { files = files " " $0 }
    END { flush() }
' "$copyright")
declare -A debian=([Apache-2.0]=Apache-2.0 [GPL-3.0-or-later]=GPL-3+ [OFL-1.1]=OFL-1.1)
checked=0
while IFS= read -r asset; do
    rule=
    for candidate in "${rules[@]}"; do
        # The last paragraph that matches decides; * matches a slash too.
        # shellcheck disable=SC2053
        [[ $asset == ${candidate%%$'\t'*} ]] && rule=$candidate
    done
    if [[ -z $rule || ${rule%%$'\t'*} == '*' ]]; then
        echo "the copyright file names no source for $asset"
        exit 1
    fi
    given=$(sed 's/ and /\n/g' <<<"${rule#*$'\t'}" | sort | xargs)
    row=$(grep -F "| \`$asset\` |" "$source/assets/LICENSES.md" || true)
    if [[ -n $row ]]; then
        named=$(awk -F'|' '{ print $(NF - 1) }' <<<"$row" | grep -oE 'Apache-2\.0|GPL-3\.0-or-later|OFL-1\.1' |
            while read -r id; do echo "${debian[$id]}"; done | sort -u | xargs)
        if [[ $given != "$named" ]]; then
            echo "$asset: the copyright file says $given, assets/LICENSES.md says $named"
            exit 1
        fi
    elif [[ $asset == assets/* ]]; then
        echo "$asset: not in assets/LICENSES.md"
        exit 1
    fi
    checked=$((checked + 1))
done < <(cd "$source" && find assets/pictures assets/fonts packaging/icons -type f \
    \( -name '*.png' -o -name '*.svg' -o -name '*.otf' -o -name '*.ttf' \) | sort)
echo "install tree complete; the copyright file names all $checked pictures, fonts and icons"
