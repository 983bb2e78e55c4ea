/*
 * Reads standard MIDI files, mends those cut short, and writes format 0 files. All reading goes
 * through lees, which checks the header, lets laatsteHeleGebeurtenis walk each track, and rebuilds
 * the file from the whole events it found. leesMidi hands on just that result; klanken and
 * leesMidiInhoud also take the events collected on the way. leesMidiInhoud refuses a file with any
 * error or deviation, then builds the tempo map that seconden counts with. schrijfMidi goes the
 * other way, from events to bytes.
 */
#include "sound/MidiBestand.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tralalino {

namespace {

// The caller makes sure that four bytes stand at p. Each goes through uint8_t first, because a
// signed char above 0x7f would spread its sign over the higher bits.
uint32_t be32(const QByteArray& d, qsizetype p) {
    auto b = [&](qsizetype i) { return uint32_t(uint8_t(d[p + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

void zetBe32(QByteArray& d, qsizetype p, uint32_t w) {
    for (int i = 0; i < 4; ++i)
        d[p + i] = char(w >> (24 - 8 * i));
}

// A variable-length number; false when it runs past the end or over the four bytes allowed.
bool leesVlq(const QByteArray& d, qsizetype& p, qsizetype eind, uint32_t& waarde) {
    // Each byte adds seven bits, and its top bit says that another follows: 0x81 0x48 gives 1 *
    // 128 + 72 = 200. On failure p may already have moved, so callers fall back on an offset they
    // kept.
    waarde = 0;
    for (int i = 0; i < 4; ++i) {
        if (p >= eind)
            return false;
        const uint8_t b = uint8_t(d[p++]);
        waarde = waarde << 7 | (b & 0x7f);
        if (!(b & 0x80))
            return true;
    }
    // The fourth byte still announced another.
    return false;
}

// Takes groups of seven bits from the low end and appends them in reverse: 200 yields 0x48, then
// 0x81, and is written as 0x81 0x48. Values up to 0x0fffffff fit the four bytes that leesVlq
// accepts.
void schrijfVlq(QByteArray& d, uint32_t waarde) {
    char omgekeerd[5];
    int n = 0;
    omgekeerd[n++] = char(waarde & 0x7f);
    while (waarde >>= 7)
        omgekeerd[n++] = char(0x80 | (waarde & 0x7f));
    while (n)
        d.append(omgekeerd[--n]);
}

// Walks the events of one track. Returns the offset just after the last whole event, and
// whether the track was whole (ended by its end-of-track event or its chunk length) and ends
// with its end-of-track event. Each whole event is added to `gebeurtenissen` when given.
qsizetype laatsteHeleGebeurtenis(const QByteArray& d, qsizetype begin, qsizetype eind, bool& heel,
                                 bool& metEinde, QList<MidiGebeurtenis>* gebeurtenissen) {
    qsizetype p = begin;
    // p runs ahead inside an event; goed moves up once the event proves whole. Every early return
    // gives goed and leaves heel false, so a half event is cut off together with its delta time.
    qsizetype goed = begin;
    uint8_t lopend = 0;
    quint64 tik = 0;
    heel = false;
    metEinde = false;
    while (p < eind) {
        uint32_t delta = 0;
        if (!leesVlq(d, p, eind, delta) || p >= eind)
            return goed;
        const qsizetype gebeurtenis = p;
        uint8_t status = uint8_t(d[p]);
        // A byte below 0x80 is no status but the first data byte under the running status, so p
        // stays on it. After 90 3C 40, the bytes 3E 40 following a delta time mean 90 3E 40.
        // Without an earlier channel status such a byte cannot be read.
        if (status & 0x80) {
            ++p;
        } else if (lopend) {
            status = lopend;
        } else {
            return goed;
        }
        uint32_t lengte = 0;
        bool einde = false;
        if (status == 0xff) {
            if (p >= eind)
                return goed;
            const uint8_t soort = uint8_t(d[p++]);
            // Compares with the bytes left before p moves, so p cannot pass the end of the track.
            if (!leesVlq(d, p, eind, lengte) || eind - p < qsizetype(lengte))
                return goed;
            p += lengte;
            einde = soort == 0x2f;
        } else if (status == 0xf0 || status == 0xf7) {
            if (!leesVlq(d, p, eind, lengte) || eind - p < qsizetype(lengte))
                return goed;
            p += lengte;
            // A system exclusive event ends the running status; the next channel event must bring
            // its own status byte.
            lopend = 0;
        } else if (status >= 0xf0) {
            // The other statuses from 0xf1 to 0xfe have no length to skip by, so the walk stops
            // here.
            return goed;
        } else {
            // Program change (0xc0) and channel pressure (0xd0) carry one data byte, the other
            // channel events two.
            const int bytes = (status & 0xf0) == 0xc0 || (status & 0xf0) == 0xd0 ? 1 : 2;
            if (eind - p < bytes)
                return goed;
            // A data byte has its top bit clear; one with it set means that the event was broken
            // off or damaged.
            for (int i = 0; i < bytes; ++i)
                if (uint8_t(d[p + i]) & 0x80)
                    return goed;
            p += bytes;
            lopend = status;
        }
        tik += delta;
        if (gebeurtenissen) {
            QByteArray bytes = d.mid(gebeurtenis, p - gebeurtenis);
            if (!(uint8_t(bytes[0]) & 0x80)) // running status: the status byte written out
                bytes.prepend(char(status));
            gebeurtenissen->append({tik, bytes});
        }
        goed = p;
        // Whatever follows the end-of-track event within the chunk is left out.
        if (einde) {
            heel = true;
            metEinde = true;
            return p;
        }
    }
    // The bytes ran out exactly between two events. The caller still has to check whether the
    // chunk itself was cut there, since eind may be the end of the file.
    heel = true;
    return goed;
}

// An early return leaves bruikbaar false. A mended file comes back with bruikbaar true and fout
// filled, so the two must be read separately. uitSporen may be null; otherwise it gets the events
// of each track, also those of a broken one.
MidiBestand lees(const QByteArray& d, QList<MidiSpoor>* uitSporen) {
    MidiBestand uit;
    // 14 bytes are the chunk's name and length (8) and the smallest header (6).
    if (d.size() < 14 || !d.startsWith("MThd") || be32(d, 4) < 6) {
        uit.fout = QStringLiteral("geen MIDI-bestand");
        return uit;
    }
    // Where the first chunk after the header starts: 14 for the usual six bytes. A longer header
    // is kept whole and noted as a deviation.
    const qsizetype kop = 8 + qsizetype(be32(d, 4));
    const int formaat = uint8_t(d[8]) << 8 | uint8_t(d[9]);
    const int sporen = uint8_t(d[10]) << 8 | uint8_t(d[11]);
    // With the top bit set this field holds an SMPTE division, otherwise ticks per quarter note.
    const int deling = uint8_t(d[12]) << 8 | uint8_t(d[13]);
    if (kop > d.size()) {
        uit.fout = QStringLiteral("MIDI-bestand afgebroken in de kop");
        return uit;
    }
    // Keeps the first deviation; later ones do not overwrite it.
    auto wijktAf = [&](const QString& hoe) {
        if (uit.afwijking.isEmpty())
            uit.afwijking = hoe;
    };
    if (kop != 14)
        wijktAf(QStringLiteral("een kop van %1 bytes").arg(kop - 8));
    if (formaat > 1)
        wijktAf(QStringLiteral("formaat %1").arg(formaat));
    // The synthesizer's player counts in ticks per quarter note only.
    if (deling & 0x8000) {
        uit.fout = QStringLiteral("SMPTE-tijdsindeling in plaats van tikken per kwartnoot; de "
                                  "synthesizer speelt dat niet");
        return uit;
    }
    if (deling == 0) {
        uit.fout = QStringLiteral("0 tikken per kwartnoot");
        return uit;
    }
    // The file is rebuilt from its header and its tracks; other chunks are left out.
    QByteArray gemaakt = d.left(kop);
    int heleSporen = 0;
    qsizetype p = kop;
    // Foreign chunks do not count towards the number of tracks in the header. An error ends the
    // loop, so nothing after a broken track is read.
    while (heleSporen < sporen && uit.fout.isEmpty()) {
        // A skipped chunk may claim more bytes than the file has and put p past the end; the
        // difference is then negative and ends up here too.
        if (d.size() - p < 8) {
            uit.fout = QStringLiteral("MIDI-bestand afgebroken: %1 van %2 sporen")
                           .arg(heleSporen)
                           .arg(sporen);
            break;
        }
        const qsizetype lengte = qsizetype(be32(d, p + 4));
        const qsizetype begin = p + 8;
        if (d.mid(p, 4) != "MTrk") {
            wijktAf(QStringLiteral("een blok dat geen spoor is"));
            p = begin + lengte;
            continue;
        }
        const qsizetype eind = qMin(begin + lengte, d.size());
        bool heel = false;
        bool metEinde = false;
        MidiSpoor gelezen;
        const qsizetype tot = laatsteHeleGebeurtenis(d, begin, eind, heel, metEinde,
                                                     uitSporen ? &gelezen.gebeurtenissen : nullptr);
        QByteArray spoor = d.mid(begin, tot - begin);
        // The second test catches a cut that falls between two events: a chunk of 100 bytes with
        // 60 present can look whole to the walk.
        if (!heel || begin + lengte > d.size()) {
            uit.fout = QStringLiteral("MIDI-bestand afgebroken in spoor %1").arg(heleSporen + 1);
            // A track cut after its end event keeps that one: a second would be read as junk.
            if (!metEinde)
                spoor.append("\x00\xff\x2f\x00", 4);
        } else if (!metEinde) {
            wijktAf(QStringLiteral("spoor %1 zonder einde").arg(heleSporen + 1));
        }
        // The sizes are given because the literals contain zero bytes, at which a plain string
        // would stop. The length is that of the mended track, not the one the file claimed.
        QByteArray chunk("MTrk\0\0\0\0", 8);
        zetBe32(chunk, 4, uint32_t(spoor.size()));
        gemaakt += chunk + spoor;
        ++heleSporen;
        if (uitSporen)
            uitSporen->append(std::move(gelezen));
        p = begin + lengte;
    }
    // Replaces any earlier message: the header announced no tracks, or none was found.
    if (heleSporen == 0) {
        uit.fout = QStringLiteral("MIDI-bestand zonder sporen");
        return uit;
    }
    if (heleSporen > MeesteSporen) {
        uit.fout = QStringLiteral("%1 sporen; de synthesizer speelt er hoogstens %2")
                       .arg(heleSporen)
                       .arg(MeesteSporen);
        return uit;
    }
    // The header must name the tracks really present: if it promised 5 and the file broke off
    // after 3, it now says 3.
    gemaakt[10] = char(heleSporen >> 8);
    gemaakt[11] = char(heleSporen);
    uit.bruikbaar = true;
    uit.data = gemaakt;
    return uit;
}

} // namespace

MidiBestand leesMidi(const QByteArray& d) {
    return lees(d, nullptr);
}

QList<std::pair<int, int>> klanken(const QByteArray& bestand) {
    constexpr int Trommelbank = 128;
    QList<MidiSpoor> sporen;
    // The result is not looked at; the events arrive in sporen, whose elements the pointers below
    // refer to, so sporen must stay unchanged until the end.
    lees(bestand, &sporen);
    std::vector<const MidiGebeurtenis*> alle;
    for (const MidiSpoor& spoor : sporen)
        for (const MidiGebeurtenis& g : spoor.gebeurtenissen)
            if (g.isKanaal())
                alle.push_back(&g);
    // Stable, so that a bank choice and the program change after it keep their order when they
    // share a tick.
    std::stable_sort(alle.begin(), alle.end(),
                     [](const auto* a, const auto* b) { return a->tik < b->tik; });
    int bank[16] = {};
    std::pair<int, int> klank[16];
    // Index 9 is channel 10, the drums.
    for (int k = 0; k < 16; ++k)
        klank[k] = {k == 9 ? Trommelbank : 0, 0};
    QList<std::pair<int, int>> uit;
    auto neem = [&](const std::pair<int, int>& k) {
        if (!uit.contains(k))
            uit.append(k);
    };
    for (const MidiGebeurtenis* g : alle) {
        const int k = g->kanaal();
        const int soort = g->status() & 0xf0;
        // The bank is merely remembered here and takes effect at the next program change:
        // controller 0 with value 8, then program 24, gives (8, 24).
        if (soort == 0xb0 && g->bytes.size() > 2 && g->bytes[1] == 0)
            bank[k] = quint8(g->bytes[2]);
        if (soort == 0xc0 && g->bytes.size() > 1) {
            klank[k] = {k == 9 ? Trommelbank : bank[k], quint8(g->bytes[1])};
            neem(klank[k]);
        }
        // Covers a channel that plays without any program change: (0, 0), or (128, 0) for the
        // drums.
        if (g->isNootAan())
            neem(klank[k]);
    }
    return uit;
}

bool MidiGebeurtenis::isNootAan() const {
    return bytes.size() == 3 && (status() & 0xf0) == 0x90 && bytes[2] != 0;
}

bool MidiGebeurtenis::isNootUit() const {
    return bytes.size() == 3 &&
           ((status() & 0xf0) == 0x80 || ((status() & 0xf0) == 0x90 && bytes[2] == 0));
}

int MidiGebeurtenis::metaSoort() const {
    return status() == 0xff && bytes.size() > 1 ? quint8(bytes[1]) : -1;
}

QByteArray MidiGebeurtenis::metaData() const {
    // Skips the status byte and the type. The result is empty for an event that is not a meta
    // event as well as for one without data.
    qsizetype p = 2;
    uint32_t lengte = 0;
    if (metaSoort() < 0 || !leesVlq(bytes, p, bytes.size(), lengte))
        return {};
    return bytes.mid(p, lengte);
}

// fout must point to a string; it is written on each call and is empty on success.
std::optional<MidiInhoud> leesMidiInhoud(const QByteArray& bestand, QString* fout) {
    MidiInhoud inhoud;
    const MidiBestand midi = lees(bestand, &inhoud.sporen);
    *fout = !midi.fout.isEmpty() ? midi.fout : midi.afwijking;
    // A deviation is refused as well, although leesMidi would call the file usable.
    if (!fout->isEmpty())
        return std::nullopt;
    inhoud.formaat = uint8_t(bestand[8]) << 8 | uint8_t(bestand[9]);
    inhoud.deling = uint8_t(bestand[12]) << 8 | uint8_t(bestand[13]);

    // A tempo event (type 0x51) holds three bytes, the microseconds per quarter note: 07 A1 20 is
    // 500000, or 120 beats a minute. Changes from all tracks are gathered, since the map applies
    // to the whole file.
    QList<std::pair<quint64, quint32>> wissels;
    for (const MidiSpoor& s : inhoud.sporen)
        for (const MidiGebeurtenis& g : s.gebeurtenissen)
            if (const QByteArray t = g.metaData(); g.metaSoort() == 0x51 && t.size() == 3)
                wissels.append(
                    {g.tik, quint32(uint8_t(t[0]) << 16 | uint8_t(t[1]) << 8 | uint8_t(t[2]))});
    std::stable_sort(wissels.begin(), wissels.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [tik, micro] : wissels) {
        // Each entry builds on the one before. With 480 ticks per quarter note and 500000
        // microseconds, a change at tick 960 starts at 960 * 500000 / 1e6 / 480 = 1.0 second. A
        // change at the same tick replaces the entry, so one at tick 0 takes the place of the
        // default. The sorting keeps the unsigned difference from wrapping.
        const MidiInhoud::Tempo& vorig = inhoud.tempi.back();
        if (tik == vorig.tik)
            inhoud.tempi.back().microPerKwart = micro;
        else
            inhoud.tempi.append({tik,
                                 vorig.seconden + double(tik - vorig.tik) * vorig.microPerKwart /
                                                      1e6 / inhoud.deling,
                                 micro});
    }
    return inhoud;
}

double MidiInhoud::seconden(quint64 tik) const {
    // The map has an entry at tick 0, so there is one to start from; the loop ends on the last
    // entry at or before tik. If 250000 microseconds apply from tick 960 at 1.0 second, tick 1440
    // lies at 1.25 seconds.
    const Tempo* t = &tempi.front();
    for (const Tempo& k : tempi)
        if (k.tik <= tik)
            t = &k;
    return t->seconden + double(tik - t->tik) * t->microPerKwart / 1e6 / deling;
}

// Ticks do not fall within a track, so the last event of each is enough.
quint64 MidiInhoud::laatsteTik() const {
    quint64 laatste = 0;
    for (const MidiSpoor& s : sporen)
        if (!s.gebeurtenissen.isEmpty())
            laatste = std::max(laatste, s.gebeurtenissen.back().tik);
    return laatste;
}

// Looks at all events, because other events may follow the last note of a track.
quint64 MidiInhoud::laatsteNoot() const {
    quint64 laatste = 0;
    for (const MidiSpoor& s : sporen)
        for (const MidiGebeurtenis& g : s.gebeurtenissen)
            if (g.isNootAan() || g.isNootUit())
                laatste = std::max(laatste, g.tik);
    return laatste;
}

int MidiInhoud::noten() const {
    int aantal = 0;
    for (const MidiSpoor& s : sporen)
        for (const MidiGebeurtenis& g : s.gebeurtenissen)
            aantal += g.isNootAan();
    return aantal;
}

// The list is taken by value, so sorting leaves the caller's own order alone. Each event must
// bring its status byte, since the bytes go out as they are.
QByteArray schrijfMidi(QList<MidiGebeurtenis> gebeurtenissen, int deling) {
    std::stable_sort(
        gebeurtenissen.begin(), gebeurtenissen.end(),
        [](const MidiGebeurtenis& a, const MidiGebeurtenis& b) { return a.tik < b.tik; });
    QByteArray spoor;
    quint64 vorige = 0;
    for (const MidiGebeurtenis& g : gebeurtenissen) {
        // The file stores distances: ticks 0, 480 and 480 become 0, 480 and 0.
        schrijfVlq(spoor, uint32_t(g.tik - vorige));
        vorige = g.tik;
        spoor += g.bytes;
    }
    // Looks at the last event after sorting, so an end-of-track event has to come out last to
    // count.
    if (gebeurtenissen.isEmpty() || gebeurtenissen.back().metaSoort() != 0x2f)
        spoor.append("\x00\xff\x2f\x00", 4);
    // 14 bytes of header (format 0, one track) and the 8 that open the track chunk. The division
    // goes in at 12 and the track's length at 18.
    QByteArray d("MThd\0\0\0\x06\0\0\0\x01\0\0MTrk\0\0\0\0", 22);
    d[12] = char(deling >> 8);
    d[13] = char(deling);
    zetBe32(d, 18, uint32_t(spoor.size()));
    return d + spoor;
}

} // namespace tralalino
