#!/usr/bin/env bash
# The bash completion of the programs: what TAB offers after a command line, and
# that it offers every option the program's --help names.
#   vervollstaendigung_test.sh COMPLETION_FILE NAME=PROGRAM...
set -uo pipefail
datei=$1; shift
source /usr/share/bash-completion/bash_completion || { echo "bash-completion is missing"; exit 1; }
source "$datei"
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cd "$ordner" && mkdir ordner && touch a.htt b.t42 c.ts d.tti e.txt f.sqlite
fehler=0

# angeboten "COMMAND LINE" : the words TAB offers at its end, sorted, one line.
angeboten() {
    local zeile=$1
    COMP_LINE=$zeile COMP_POINT=${#zeile}
    read -ra COMP_WORDS <<<"$zeile"
    [[ $zeile == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    local funktion
    funktion=$(complete -p "${COMP_WORDS[0]}" | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
    "$funktion" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

pruefen() {  # pruefen "COMMAND LINE" "EXPECTED"
    local ist
    ist=$(angeboten "$1")
    if [[ $ist != "$2" ]]; then
        echo "FAIL: '$1' offers '$ist', expected '$2'"
        fehler=1
    fi
}

# Subcommands and the values of options.
pruefen "orvendo-catalog " "check diff history search services update"
pruefen "orvendo-catalog se" "search services"
pruefen "orvendo-render a.htt --level " "1.0 1.5 2.5 3.5"
pruefen "orvendo-dump --level 2" "2.5"
pruefen "orvendo-import --format " "t42 ts tti"
pruefen "orvendo-import --ov" "--overwrite"
pruefen "orvendo-catalog search f.sqlite --p" "--page"
pruefen "orvendo-catalog services f.sqlite --" "--help --rename"
# The kinds of file each argument wants, with the folders to look in.
pruefen "orvendo " "a.htt b.t42 c.ts d.tti ordner"
pruefen "orvendo-dump " "a.htt ordner"
pruefen "orvendo-import " "b.t42 c.ts d.tti ordner"
pruefen "orvendo-render a.htt -o " "e.txt ordner"
pruefen "orvendo-render a.htt --archive " "ordner"
pruefen "orvendo-catalog update " "f.sqlite ordner"
pruefen "orvendo-catalog update f.sqlite " "ordner"
pruefen "orvendo-catalog diff f.sqlite " "a.htt ordner"

# Every long option of a program's help is offered after "--" (for the catalogue,
# after "--" of one of its subcommands).
for paar in "$@"; do
    name=${paar%%=*} programm=${paar#*=}
    hilfe=$("$programm" --help) || { echo "FAIL: $name --help"; fehler=1; continue; }
    if [[ $name == orvendo-catalog ]]; then
        alle=$(angeboten "$name --"; echo -n " "
            for b in search history services diff check update; do angeboten "$name $b f.sqlite --"; echo -n " "; done)
    else
        alle=$(angeboten "$name --")
    fi
    for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$hilfe" | sort -u); do
        [[ " $alle " == *" $option "* ]] || { echo "FAIL: $name offers no $option"; fehler=1; }
    done
done
[ $fehler -eq 0 ] && echo "completion: all cases pass"
exit $fehler
