/*
 * Parses a standard MIDI file byte by byte, takes the melody with its syllables and the
 * accompaniment from it, and writes events back as a file with one track. Midibestand::lees turns
 * delta times into absolute ticks and builds the tempo map as its last step; seconden depends on
 * that map, and leesMelodie and begeleiding depend on seconden. begeleiding leaves out the notes
 * of the track that leesMelodie chose. schrijfMidi goes the other way, from seconds to ticks at
 * one fixed tempo and then to delta times.
 */
#include "Midibestand.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace {

// A read position within one track, from begin up to but not including einde. Reading past the end
// throws, so a damaged track cannot run into the next one. It keeps a reference to the file's
// bytes, which must outlive it.
class Lezer {
public:
    Lezer(const std::vector<uint8_t>& d, size_t begin, size_t einde)
        : data(d), pos(begin), eind(einde) {}
    bool klaar() const { return pos >= eind; }
    uint8_t byte() {
        if (pos >= eind)
            throw std::runtime_error("MIDI: unexpected end of track");
        return data[pos++];
    }
    // Seven bits a byte, highest group first; a set top bit means that another byte follows. 0x81
    // 0x48 gives (1 << 7) | 0x48 = 200. Four bytes, so 28 bits, is the most that is accepted.
    uint32_t vlq() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const uint8_t b = byte();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return v;
        }
        throw std::runtime_error("MIDI: variable-length number too long");
    }
    std::vector<uint8_t> bytes(size_t n) {
        if (pos + n > eind)
            throw std::runtime_error("MIDI: event runs past its track");
        std::vector<uint8_t> v(data.begin() + pos, data.begin() + pos + n);
        pos += n;
        return v;
    }

private:
    const std::vector<uint8_t>& data;
    size_t pos;
    size_t eind;
};

// Reads n bytes as a big-endian number: 0x01 0xE0 gives 480. Callers check the size beforehand;
// d.at throws std::out_of_range otherwise.
uint32_t be(const std::vector<uint8_t>& d, size_t p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | d.at(p + i);
    return v;
}

// Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other channel
// messages two. The mask removes the channel number. A wrong count here would shift the reading of
// all that follows in the track.
int dataBytes(uint8_t status) {
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
        return 1;
    default:
        return 2;
    }
}

// A note-on with velocity 0 is a note-off by the MIDI standard, so it is refused here and accepted
// by isNootUit. The size is tested first, which makes empty and shorter events simply false.
bool isNootAan(const std::vector<uint8_t>& b) {
    return b.size() == 3 && (b[0] & 0xF0) == 0x90 && b[2] > 0;
}
bool isNootUit(const std::vector<uint8_t>& b) {
    return b.size() == 3 && ((b[0] & 0xF0) == 0x80 || ((b[0] & 0xF0) == 0x90 && b[2] == 0));
}

// Karaoke text of abc2midi and others: "@..." is a header, "%" a comment; the rest is lyrics.
bool isLiedtekst(const MidiGebeurtenis& g) {
    const int type = g.metaType();
    if (type != 0x01 && type != 0x05)
        return false;
    const std::string t = g.metaTekst();
    if (t.empty() || t[0] == '@' || t[0] == '%')
        return false;
    // Track labels written as text events; only an exact match is refused, so a lyric that merely
    // contains such words stays.
    return t != "notes/lyric track" && t != "note track" && t != "gchord track";
}

// Collects groups of seven bits from low to high and writes them in reverse. 200 fills buf with
// 0x48, 0x81 and comes out as 0x81 0x48; 0 still gives one byte. Five bytes hold any 32-bit value.
void schrijfVlq(std::vector<uint8_t>& uit, uint32_t v) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while (v >>= 7)
        buf[n++] = 0x80 | (v & 0x7F);
    while (n)
        uit.push_back(buf[--n]);
}

} // namespace

std::string MidiGebeurtenis::metaTekst() const {
    if (!isMeta() || bytes.size() < 2)
        return {};
    // The first two bytes are 0xFF and the type; the length was not stored, so the text starts
    // right after them.
    return std::string(bytes.begin() + 2, bytes.end());
}

Midibestand Midibestand::lees(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + pad);
    const std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    // Fourteen bytes is the smallest header: name, length and three 16-bit fields. Checking this
    // first keeps the reads below within the data.
    if (d.size() < 14 || std::string(d.begin(), d.begin() + 4) != "MThd")
        throw std::runtime_error(pad + " is not a MIDI file");
    Midibestand m;
    const uint32_t kopLengte = be(d, 4, 4);
    const int aantal = be(d, 10, 2);
    m.divisie = be(d, 12, 2);
    // With the top bit set the field counts ticks by film frames, while the tempo sums here need
    // ticks a quarter note.
    if (m.divisie & 0x8000)
        throw std::runtime_error(pad + ": SMPTE time division is not supported");
    // Follows the length in the header instead of assuming 14, so a longer header is skipped
    // correctly.
    size_t p = 8 + kopLengte;
    for (int s = 0; s < aantal && p + 8 <= d.size(); ++s) {
        const uint32_t lengte = be(d, p + 4, 4);
        const bool isSpoor = std::string(d.begin() + p, d.begin() + p + 4) == "MTrk";
        const size_t begin = p + 8;
        // A last track that is cut short is read as far as the file goes; an event broken off
        // there still throws in Lezer.
        const size_t einde = std::min(d.size(), begin + lengte);
        // Moves on before the test below, so that an unknown chunk is stepped over as a whole.
        p = begin + lengte;
        if (!isSpoor)
            continue;
        MidiSpoor spoor;
        Lezer l(d, begin, einde);
        uint32_t tick = 0;
        // Running status starts anew in each track.
        uint8_t lopend = 0;
        while (!l.klaar()) {
            // Added before the kind of event is known: events that are dropped below still move
            // the time of the later ones.
            tick += l.vlq();
            MidiGebeurtenis g;
            g.tick = tick;
            uint8_t status = l.byte();
            if (status == 0xFF) {
                const uint8_t type = l.byte();
                const auto inhoud = l.bytes(l.vlq());
                g.bytes = {0xFF, type};
                g.bytes.insert(g.bytes.end(), inhoud.begin(), inhoud.end());
                // The end mark is not stored, so laatsteTick ignores a rest before it. Bytes after
                // it in the track are left unread.
                if (type == 0x2F)
                    break;
            } else if (status == 0xF0 || status == 0xF7) {
                l.bytes(l.vlq());
                continue;
            } else {
                uint8_t eerste;
                // A byte below 0x80 is no status but the first data byte under running status.
                // After 90 3C 64, the bytes 3E 64 are read as 90 3E 64.
                if (status & 0x80) {
                    lopend = status;
                    eerste = l.byte();
                } else {
                    if (!lopend)
                        throw std::runtime_error(pad + ": running status without status");
                    eerste = status;
                    status = lopend;
                }
                g.bytes = {status, eerste};
                if (dataBytes(status) == 2)
                    g.bytes.push_back(l.byte());
            }
            spoor.gebeurtenissen.push_back(std::move(g));
        }
        m.sporen.push_back(std::move(spoor));
    }
    // Only now, because tempo changes may be in any track.
    m.maakTempokaart();
    return m;
}

void Midibestand::maakTempokaart() {
    std::vector<std::pair<uint32_t, uint32_t>> wissels;
    for (const auto& s : sporen)
        for (const auto& g : s.gebeurtenissen)
            if (g.metaType() == 0x51 && g.bytes.size() == 5)
                wissels.push_back({g.tick, be(g.bytes, 2, 3)});
    std::stable_sort(wissels.begin(), wissels.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // 120 beats a minute holds until the file says otherwise. This entry also means that tempi is
    // never empty, on which seconden relies.
    tempi = {{0, 0.0, 500000}};
    for (const auto& [tick, micro] : wissels) {
        const Tempo& vorig = tempi.back();
        // Adds the time spent at the previous tempo. At 480 ticks a quarter, a change at tick 960
        // falls at 960 * 500000 / 1e6 / 480 = 1 second.
        const double sec =
            vorig.secondenOpTick + double(tick - vorig.tick) * vorig.microPerKwart / 1e6 / divisie;
        // Of several changes at one tick the last one counts, and a change at tick 0 replaces the
        // default.
        if (tick == vorig.tick)
            tempi.back().microPerKwart = micro;
        else
            tempi.push_back({tick, sec, micro});
    }
}

// Uses the last tempo entry at or before the tick, which requires tempi in ascending order. With a
// change to 1000000 at tick 960, second 1, tick 1440 falls at 1 + 1 = 2 seconds.
double Midibestand::seconden(uint32_t tick) const {
    const Tempo* t = &tempi.front();
    for (const auto& k : tempi)
        if (k.tick <= tick)
            t = &k;
    return t->secondenOpTick + double(tick - t->tick) * t->microPerKwart / 1e6 / divisie;
}

uint32_t Midibestand::laatsteTick() const {
    uint32_t laatste = 0;
    for (const auto& s : sporen)
        if (!s.gebeurtenissen.empty())
            laatste = std::max(laatste, s.gebeurtenissen.back().tick);
    return laatste;
}

Melodie leesMelodie(const Midibestand& midi) {
    Melodie mel;
    int eersteMetNoten = -1;
    // Stops at the first track with both notes and lyrics; eersteMetNoten remembers the choice for
    // a file without such a track.
    for (size_t s = 0; s < midi.sporen.size() && mel.spoor < 0; ++s) {
        bool noten = false, tekst = false;
        for (const auto& g : midi.sporen[s].gebeurtenissen) {
            noten = noten || isNootAan(g.bytes);
            tekst = tekst || isLiedtekst(g);
        }
        if (noten && eersteMetNoten < 0)
            eersteMetNoten = int(s);
        if (noten && tekst)
            mel.spoor = int(s);
    }
    if (mel.spoor < 0)
        mel.spoor = eersteMetNoten;
    if (mel.spoor < 0)
        return mel;

    struct Ruw {
        uint32_t aan, uit;
        int toon;
    };
    std::vector<Ruw> ruw;
    std::map<int, size_t> open; // key -> index in ruw
    std::multimap<uint32_t, std::string> teksten;
    for (const auto& g : midi.sporen[mel.spoor].gebeurtenissen) {
        if (isNootAan(g.bytes)) {
            if (mel.kanaal < 0)
                mel.kanaal = g.bytes[0] & 0x0F;
            // A repeated key without a note-off between ends the earlier note at the new start;
            // open then points to the new note.
            if (open.count(g.bytes[1]))
                ruw[open[g.bytes[1]]].uit = g.tick;
            open[g.bytes[1]] = ruw.size();
            ruw.push_back({g.tick, g.tick, g.bytes[1]});
        } else if (isNootUit(g.bytes)) {
            auto it = open.find(g.bytes[1]);
            if (it != open.end()) {
                ruw[it->second].uit = g.tick;
                open.erase(it);
            }
        } else if (isLiedtekst(g)) {
            teksten.insert({g.tick, g.metaTekst()});
        }
    }
    // A chord in the melody voice: the highest note carries the tune.
    std::stable_sort(ruw.begin(), ruw.end(), [](const Ruw& a, const Ruw& b) {
        // The higher key comes first at equal starts, so that the loop below can keep the first of
        // each chord and skip the others.
        return a.aan != b.aan ? a.aan < b.aan : a.toon > b.toon;
    });
    std::vector<Ruw> enkel;
    for (const auto& r : ruw) {
        if (!enkel.empty() && enkel.back().aan == r.aan)
            continue;
        // Cuts a note that still sounds when the next begins, so that no two melody notes overlap.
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
        // Texts before this tick go to the current note, including those before the very first
        // note; the last note takes all that remain.
        const uint32_t grens = i + 1 < enkel.size() ? enkel[i + 1].aan : UINT32_MAX;
        for (; tekst != teksten.end() && tekst->first < grens; ++tekst) {
            std::string t = tekst->second;
            bool regel = false;
            while (!t.empty() && (t[0] == '/' || t[0] == '\\')) {
                regel = true;
                t.erase(0, 1);
            }
            const bool woord = !t.empty() && t[0] == ' ';
            while (!t.empty() && (t[0] == ' ' || t[0] == '-'))
                t.erase(0, 1);
            // Text that held only spaces or hyphens has no syllable to show and must not reset the
            // flags of the note.
            if (t.empty() && !regel)
                continue;
            // The first syllable sets the flags; later ones are joined to it: "zie" and " de" give
            // "zie de", "ko" and "men" give "komen".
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
    if (!mel.noten.empty() && !mel.noten.front().lettergreep.empty())
        mel.noten.front().nieuwWoord = mel.noten.front().nieuweRegel = true;
    return mel;
}

std::vector<KlinkendeGebeurtenis> begeleiding(const Midibestand& midi, const Melodie& melodie) {
    std::vector<KlinkendeGebeurtenis> uit;
    for (size_t s = 0; s < midi.sporen.size(); ++s) {
        for (const auto& g : midi.sporen[s].gebeurtenissen) {
            // Meta events, tempo changes among them, are left out: the times are already in
            // seconds.
            if (g.isMeta() || g.bytes.empty())
                continue;
            const bool noot = isNootAan(g.bytes) || isNootUit(g.bytes);
            if (noot && int(s) == melodie.spoor)
                continue;
            uit.push_back({midi.seconden(g.tick), g.bytes});
        }
    }
    return uit;
}

void schrijfMidi(const std::string& pad, std::vector<KlinkendeGebeurtenis> gebeurtenissen) {
    // 500000 us a quarter at 480 ticks: 960 ticks a second.
    constexpr double ticksPerSeconde = 960.0;
    std::stable_sort(gebeurtenissen.begin(), gebeurtenissen.end(),
                     [](const auto& a, const auto& b) { return a.tijd < b.tijd; });
    std::vector<uint8_t> spoor;
    uint32_t vorige = 0;
    for (const auto& g : gebeurtenissen) {
        // Rounds to the nearest tick, with negative times at 0: 0.25 s gives 240.
        const uint32_t tick = uint32_t(std::max(0.0, g.tijd) * ticksPerSeconde + 0.5);
        // Each event stores the distance to the one before; std::min keeps the unsigned difference
        // from going below zero.
        schrijfVlq(spoor, tick - std::min(tick, vorige));
        vorige = std::max(tick, vorige);
        spoor.insert(spoor.end(), g.bytes.begin(), g.bytes.end());
    }
    // The end mark that every track needs, at distance 0 from the last event.
    spoor.insert(spoor.end(), {0x00, 0xFF, 0x2F, 0x00});

    std::ofstream uit(pad, std::ios::binary);
    if (!uit)
        throw std::runtime_error("cannot write " + pad);
    // Header length 6, format 0, one track, and 0x01E0 = 480 ticks a quarter. This must agree with
    // ticksPerSeconde; no tempo is written, so players use the standard 120 beats a minute.
    const uint8_t kop[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0};
    uit.write(reinterpret_cast<const char*>(kop), sizeof kop);
    // The length counts the end mark too, so it can be taken only once the track is complete.
    const uint32_t n = spoor.size();
    const uint8_t spoorKop[] = {
        'M', 'T', 'r', 'k', uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
    uit.write(reinterpret_cast<const char*>(spoorKop), sizeof spoorKop);
    uit.write(reinterpret_cast<const char*>(spoor.data()), spoor.size());
}
