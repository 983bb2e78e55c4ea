#!/bin/bash
# One stanza of an ABC song source, ready for abc2midi.
#
#   strofe.sh BRON.abc             prints the number of stanzas
#   strofe.sh BRON.abc K PATROON   prints the source with the w: lines of stanza K (1-based)
#                                  and an accompaniment in the gchord pattern PATROON
#   strofe.sh BRON.abc 0 PATROON   prints the introduction: the last music line, no words
#                                  (nothing after the header in a tune with several voices)
#
# Under each music line stands one w: line per stanza. A music line with fewer w: lines than
# the stanza number (a refrain written once) is sung with its first; W: lines are not sung.
# Comments go: abc2midi would pass them on as text among the syllables.
set -euo pipefail
bron=$1
if [ $# -eq 1 ]; then
    tr -d '\r' <"$bron" | awk '/^w:/ { n++; if (n > max) max = n; next }
                               /^%/ { next }
                               { n = 0 }
                               END { print max + 0 }'
    exit 0
fi
tr -d '\r' <"$bron" | awk -v k="$2" -v patroon="$3" '
    function spoel() {
        if (n == 0) return
        print (n >= k ? w[k] : w[1])
        n = 0
    }
    BEGIN { kop = 1 }
    kop && /^K:/ {
        print "%%MIDI gchord " patroon
        print "%%MIDI chordprog 0"
        print "%%MIDI bassprog 32"
        print "%%MIDI chordvol 50"
        print "%%MIDI bassvol 65"
        print; kop = 0; next
    }
    kop { print; next }
    k == 0 && (/^V:/ || /\[V:/) { stemmen = 1 }
    k == 0 && NF && !/^[A-Za-z]:/ && !/^%/ { laatste = $0 }
    k == 0 { next }
    /^w:/ { w[++n] = $0; next }
    /^%%/ { print; next }
    /^%/ { next }
    /^W:/ { next }
    { spoel(); print }
    END {
        if (k > 0) spoel()
        else if (!stemmen && laatste != "") print laatste
    }
'
