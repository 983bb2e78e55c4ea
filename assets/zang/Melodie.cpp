/*
 * Turns a MIDI file into a melody with its syllables and an accompaniment without that melody, and
 * writes the accompaniment to a new file. The parsed MidiInhoud feeds both leesMelodie and
 * begeleiding; begeleiding also needs the Melodie, because its track number decides which notes
 * are left out. Ticks become seconds through midi.seconden on the way out, so schrijfBegeleiding
 * can use one fixed tempo. Input that cannot be read and output that cannot be written end in
 * std::runtime_error.
 */
#include "Melodie.h"

#include <QFile>

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

using tralalino::MidiGebeurtenis;
using tralalino::MidiInhoud;

namespace {

std::string metaTekst(const MidiGebeurtenis& g) {
    const QByteArray t = g.metaData();
    // The explicit length keeps the text whole even if it holds a zero byte.
    return std::string(t.constData(), size_t(t.size()));
}

// Karaoke text of abc2midi and others: "@..." is a header, "%" a comment; the rest is lyrics.
bool isLiedtekst(const MidiGebeurtenis& g) {
    const int type = g.metaSoort();
    // 0x01 is a text event and 0x05 a lyric event; karaoke files use either for their syllables.
    if (type != 0x01 && type != 0x05)
        return false;
    const std::string t = metaTekst(g);
    if (t.empty() || t[0] == '@' || t[0] == '%')
        return false;
    // These labels are text events too; without this test they would be taken as syllables and
    // could make a track count as one with lyrics.
    return t != "notes/lyric track" && t != "note track" && t != "gchord track";
}

} // namespace

MidiInhoud leesMidibestand(const std::string& pad) {
    QFile bestand(QString::fromStdString(pad));
    if (!bestand.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + pad);
    QString fout;
    auto midi = tralalino::leesMidiInhoud(bestand.readAll(), &fout);
    if (!midi)
        throw std::runtime_error(pad + ": " + fout.toStdString());
    return *midi;
}

double muziekSeconden(const MidiInhoud& midi) {
    // The last event may be in any track, so all are searched; a file without events gives tick 0.
    quint64 laatste = 0;
    for (const auto& s : midi.sporen)
        for (const auto& g : s.gebeurtenissen)
            if (g.metaSoort() != 0x2f)
                laatste = std::max(laatste, g.tik);
    return midi.seconden(laatste);
}

Melodie leesMelodie(const MidiInhoud& midi) {
    Melodie mel;
    int eersteMetNoten = -1;
    for (qsizetype s = 0; s < midi.sporen.size() && mel.spoor < 0; ++s) {
        bool noten = false, tekst = false;
        for (const auto& g : midi.sporen[s].gebeurtenissen) {
            noten = noten || g.isNootAan();
            tekst = tekst || isLiedtekst(g);
        }
        if (noten && eersteMetNoten < 0)
            eersteMetNoten = int(s);
        if (noten && tekst)
            mel.spoor = int(s);
    }
    if (mel.spoor < 0)
        mel.spoor = eersteMetNoten;
    // Without a note anywhere spoor stays -1, which matches no track in begeleiding, so nothing is
    // left out there.
    if (mel.spoor < 0)
        return mel;

    struct Ruw {
        quint64 aan, uit;
        int toon;
    };
    std::vector<Ruw> ruw;
    std::map<int, size_t> open; // key -> index in ruw
    std::multimap<quint64, std::string> teksten;
    for (const auto& g : midi.sporen[mel.spoor].gebeurtenissen) {
        if (g.isNootAan()) {
            if (mel.kanaal < 0)
                mel.kanaal = g.kanaal();
            // A key struck again while it sounds ends its earlier note here, and the next note-off
            // belongs to the new one. A note that never gets an end keeps uit equal to aan.
            if (open.count(g.toon()))
                ruw[open[g.toon()]].uit = g.tik;
            open[g.toon()] = ruw.size();
            ruw.push_back({g.tik, g.tik, g.toon()});
        } else if (g.isNootUit()) {
            auto it = open.find(g.toon());
            if (it != open.end()) {
                ruw[it->second].uit = g.tik;
                open.erase(it);
            }
        } else if (isLiedtekst(g)) {
            teksten.insert({g.tik, metaTekst(g)});
        }
    }
    // After notes without words abc2midi writes the words of the coming line all at once, then
    // again syllable by syllable from its first note: a line's start after others at one tick
    // drops those.
    for (auto tik = teksten.begin(); tik != teksten.end();) {
        // Texts at one tick keep their file order in the multimap. The search starts at the second
        // text, so a mark on the first alone drops nothing; otherwise the last mark counts: "la",
        // " la", "/zie" leaves only "/zie".
        const auto [van, tot] = teksten.equal_range(tik->first);
        auto regelbegin = tot;
        for (auto t = std::next(van); t != tot; ++t)
            if (!t->second.empty() && (t->second[0] == '/' || t->second[0] == '\\'))
                regelbegin = t;
        if (regelbegin != tot)
            teksten.erase(van, regelbegin);
        tik = tot;
    }
    // A chord in the melody voice: the highest note carries the tune.
    std::stable_sort(ruw.begin(), ruw.end(), [](const Ruw& a, const Ruw& b) {
        return a.aan != b.aan ? a.aan < b.aan : a.toon > b.toon;
    });
    std::vector<Ruw> enkel;
    for (const auto& r : ruw) {
        // Of keys 60 and 64 that both start at tick 480, the sort puts 64 first, so 60 is dropped
        // here.
        if (!enkel.empty() && enkel.back().aan == r.aan)
            continue;
        // Makes the melody one voice: a note from 480 to 960 is cut to 720 when the next starts
        // there.
        if (!enkel.empty() && enkel.back().uit > r.aan)
            enkel.back().uit = r.aan;
        enkel.push_back(r);
    }

    // Syllables belong to the note that starts at their tick; stray ones join the next note.
    auto tekst = teksten.begin();
    for (size_t i = 0; i < enkel.size(); ++i) {
        Noot n;
        n.begin = midi.seconden(enkel[i].aan);
        n.einde = midi.seconden(enkel[i].uit);
        n.toon = enkel[i].toon;
        // Note i takes the texts before the start of the next note: with notes at 480 and 960, a
        // text at 700 goes to the first. The last note has no limit, so closing texts are kept.
        const quint64 grens =
            i + 1 < enkel.size() ? enkel[i + 1].aan : std::numeric_limits<quint64>::max();
        for (; tekst != teksten.end() && tekst->first < grens; ++tekst) {
            std::string t = tekst->second;
            bool regel = false;
            while (!t.empty() && (t[0] == '/' || t[0] == '\\')) {
                regel = true;
                t.erase(0, 1);
            }
            // Tested between the two strippings: the line mark must be gone and the space still
            // there. "/ zie" is thus a new line and a new word, with the syllable "zie".
            const bool woord = !t.empty() && t[0] == ' ';
            while (!t.empty() && (t[0] == ' ' || t[0] == '-'))
                t.erase(0, 1);
            if (t.empty() && !regel)
                continue;
            if (n.lettergreep.empty()) {
                n.nieuweRegel = regel;
                n.nieuwWoord = woord || regel;
                n.lettergreep = t;
            } else {
                // More syllables than notes: they share this note.
                n.lettergreep += (woord || regel ? " " : "") + t;
            }
        }
        mel.noten.push_back(std::move(n));
    }
    // The first sung note opens a line even if the file carries no line marks.
    if (!mel.noten.empty() && !mel.noten.front().lettergreep.empty())
        mel.noten.front().nieuwWoord = mel.noten.front().nieuweRegel = true;
    return mel;
}

std::vector<KlinkendeGebeurtenis> begeleiding(const MidiInhoud& midi, const Melodie& melodie) {
    std::vector<KlinkendeGebeurtenis> uit;
    for (qsizetype s = 0; s < midi.sporen.size(); ++s) {
        for (const auto& g : midi.sporen[s].gebeurtenissen) {
            if (!g.isKanaal())
                continue;
            // Only the notes of the melody track go; its program and controller changes stay,
            // since other tracks may use the same channel.
            const bool noot = g.isNootAan() || g.isNootUit();
            if (noot && int(s) == melodie.spoor)
                continue;
            uit.push_back({midi.seconden(g.tik), g.bytes});
        }
    }
    return uit;
}

void schrijfBegeleiding(const std::string& pad, std::vector<KlinkendeGebeurtenis> gebeurtenissen) {
    // 500000 us a quarter at 480 ticks: 960 ticks a second.
    constexpr double ticksPerSeconde = 960.0;
    // begeleiding delivers track after track, so the events are merged by time here. Stable, so
    // that a program change stays before a note at the same moment.
    std::stable_sort(gebeurtenissen.begin(), gebeurtenissen.end(),
                     [](const auto& a, const auto& b) { return a.tijd < b.tijd; });
    QList<MidiGebeurtenis> lijst;
    // Negative times become 0 before the cast to an unsigned type, and 0.5 rounds to the nearest
    // tick: 1.5 s gives 1440.
    for (const auto& g : gebeurtenissen)
        lijst.append({quint64(std::max(0.0, g.tijd) * ticksPerSeconde + 0.5), g.bytes});
    QFile uit(QString::fromStdString(pad));
    const QByteArray data = tralalino::schrijfMidi(lijst, 480);
    if (!uit.open(QIODevice::WriteOnly) || uit.write(data) != data.size())
        throw std::runtime_error("cannot write " + pad);
}
