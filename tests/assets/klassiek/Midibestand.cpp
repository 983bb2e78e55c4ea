/*
 * Checks the header of a Standard MIDI File, walks its tracks one after the other and gathers
 * notes, sounds and tempo changes in a Midibestand. A Lezer bounds each track, so a truncated
 * event ends in an error text instead of a read past its data. Ticks become seconds after the last
 * track, since a tempo event in any track holds for the whole file. Bank and program are kept per
 * channel across tracks; tick and running status start anew in each.
 */
#include "Midibestand.h"

#include <algorithm>
#include <map>

namespace {

// Keeps a reference, not a copy: the byte array must outlive the reader. tot is the first position
// outside the track.
class Lezer {
public:
    Lezer(const QByteArray& d, qsizetype van, qsizetype tot) : m_d(d), m_pos(van), m_tot(tot) {}

    bool klaar() const { return m_pos >= m_tot; }
    bool byte(quint8* b) {
        if (m_pos >= m_tot)
            return false;
        *b = quint8(m_d[m_pos++]);
        return true;
    }
    // Seven bits per byte, highest first; a set top bit means another follows. 0x81 0x48 gives (1
    // << 7) | 0x48 = 200.
    bool vlq(quint32* v) {
        *v = 0;
        for (int i = 0; i < 4; ++i) {
            quint8 b;
            if (!byte(&b))
                return false;
            *v = (*v << 7) | (b & 0x7f);
            if (!(b & 0x80))
                return true;
        }
        return false; // longer than the four bytes the format allows
    }
    // Compares with what is left before moving, so a failed skip leaves the position where it was.
    bool sla(quint32 n) {
        if (m_tot - m_pos < qsizetype(n))
            return false;
        m_pos += n;
        return true;
    }
    qsizetype pos() const { return m_pos; }

private:
    const QByteArray& m_d;
    qsizetype m_pos, m_tot;
};

// Big-endian number of n bytes, at most four. It checks no bounds: callers first make sure that p
// + n lies within d.
quint32 be(const QByteArray& d, qsizetype p, int n) {
    quint32 v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | quint8(d[p + i]);
    return v;
}

} // namespace

std::optional<Midibestand> leesMidi(const QByteArray& d, QString* fout) {
    auto fouts = [&](const QString& t) {
        *fout = t;
        return std::nullopt;
    };
    // Tag, length and six data bytes make 14; the size is tested first because be reads without a
    // check.
    if (d.size() < 14 || !d.startsWith("MThd") || be(d, 4, 4) != 6)
        return fouts(QStringLiteral("no MThd header"));
    const quint32 formaat = be(d, 8, 2), sporen = be(d, 10, 2), deling = be(d, 12, 2);
    // Bit 15 marks a division in SMPTE frames instead of ticks per quarter note; zero would become
    // a divisor in seconden.
    if (formaat > 1 || sporen == 0 || deling == 0 || (deling & 0x8000))
        return fouts(QStringLiteral("unsupported format %1, %2 tracks, division %3")
                         .arg(formaat)
                         .arg(sporen)
                         .arg(deling));

    Midibestand uit;
    std::map<quint64, quint32> tempi; // tick -> microseconds per quarter note
    quint64 eind = 0, laatsteNoot = 0;
    qsizetype pos = 14;
    // The channels are shared by all tracks.
    constexpr int Trommelbank = 128;
    // A bank waits here until the channel's next program change moves it into klank.
    int bank[16] = {};
    std::pair<int, int> klank[16];
    for (int k = 0; k < 16; ++k)
        klank[k] = {k == 9 ? Trommelbank : 0, 0};
    for (quint32 s = 0; s < sporen; ++s) {
        if (d.size() - pos < 8 || d.mid(pos, 4) != "MTrk")
            return fouts(QStringLiteral("track %1: no MTrk chunk").arg(s));
        const quint32 lengte = be(d, pos + 4, 4);
        if (d.size() - pos - 8 < qsizetype(lengte))
            return fouts(QStringLiteral("track %1 runs past the end of the file").arg(s));
        Lezer l(d, pos + 8, pos + 8 + lengte);
        // Moves on by the stated length, so bytes left after an early end-of-track event do not
        // disturb the search for the next chunk.
        pos += 8 + lengte;

        quint64 tick = 0;
        quint8 status = 0;
        bool einde = false;
        while (!l.klaar() && !einde) {
            quint32 delta;
            quint8 b;
            if (!l.vlq(&delta) || !l.byte(&b))
                return fouts(QStringLiteral("track %1: cut off event").arg(s));
            tick += delta;
            if (b == 0xff) {
                quint8 soort;
                quint32 n;
                if (!l.byte(&soort) || !l.vlq(&n))
                    return fouts(QStringLiteral("track %1: cut off meta event").arg(s));
                const qsizetype p = l.pos();
                if (!l.sla(n))
                    return fouts(QStringLiteral("track %1: meta event too long").arg(s));
                // Bytes 07 A1 20 are 500000 microseconds per quarter note, 120 bpm.
                if (soort == 0x51 && n == 3)
                    tempi[tick] = be(d, p, 3);
                einde = soort == 0x2f;
            } else if (b == 0xf0 || b == 0xf7) {
                quint32 n;
                if (!l.vlq(&n) || !l.sla(n))
                    return fouts(QStringLiteral("track %1: cut off sysex").arg(s));
            } else {
                // Without a status byte, b is already the first data byte (running status).
                if (b & 0x80) {
                    status = b;
                    if (!l.byte(&b))
                        return fouts(QStringLiteral("track %1: cut off event").arg(s));
                } else if (!status) {
                    return fouts(QStringLiteral("track %1: data byte without status").arg(s));
                }
                const quint8 soort = status & 0xf0;
                const int kanaal = status & 0x0f;
                if (soort == 0xc0) {
                    klank[kanaal] = {kanaal == 9 ? Trommelbank : bank[kanaal], b};
                    uit.klanken.insert(klank[kanaal]);
                }
                // Program change and channel pressure carry one data byte, the other channel
                // messages two.
                if (soort != 0xc0 && soort != 0xd0) {
                    quint8 tweede;
                    if (!l.byte(&tweede))
                        return fouts(QStringLiteral("track %1: cut off event").arg(s));
                    if (soort == 0x90 && tweede > 0) {
                        ++uit.noten;
                        uit.klanken.insert(klank[kanaal]);
                    }
                    if (soort == 0xb0 && b == 0)
                        bank[kanaal] = tweede;
                    if (soort == 0x80 || soort == 0x90)
                        laatsteNoot = std::max(laatsteNoot, tick);
                }
            }
        }
        if (!einde)
            return fouts(QStringLiteral("track %1 has no end-of-track event").arg(s));
        eind = std::max(eind, tick);
    }

    // Seconds at a tick, through the tempo map (120 bpm until the first tempo event).
    auto seconden = [&](quint64 tot) {
        // With 480 ticks per quarter note, 500000 up to tick 960 and 1000000 after it, tick 1440
        // lies at 1 + 1 = 2 seconds.
        double sec = 0;
        quint64 vorige = 0;
        quint32 tempo = 500000;
        for (const auto& [tick, t] : tempi) {
            if (tick >= tot)
                break;
            sec += double(tick - vorige) * tempo / deling / 1e6;
            vorige = tick;
            tempo = t;
        }
        return sec + double(tot - vorige) * tempo / deling / 1e6;
    };
    uit.seconden = seconden(laatsteNoot);
    uit.spoorseconden = seconden(eind);
    return uit;
}
