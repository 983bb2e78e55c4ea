#include "sound/MidiBestand.h"

#include <cstdint>

namespace tralalino {

namespace {

uint32_t be32(const QByteArray& d, qsizetype p) {
    auto b = [&](qsizetype i) { return uint32_t(uint8_t(d[p + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

void zetBe32(QByteArray& d, qsizetype p, uint32_t w) {
    for (int i = 0; i < 4; ++i)
        d[p + i] = char(w >> (24 - 8 * i));
}

// A variable-length number; false when it runs past the end.
bool leesVlq(const QByteArray& d, qsizetype& p, qsizetype eind, uint32_t& waarde) {
    waarde = 0;
    for (int i = 0; i < 4; ++i) {
        if (p >= eind)
            return false;
        const uint8_t b = uint8_t(d[p++]);
        waarde = waarde << 7 | (b & 0x7f);
        if (!(b & 0x80))
            return true;
    }
    return false;
}

// Walks the events of one track. Returns the offset just after the last whole event, and
// whether the track was whole (ended by its end-of-track event or its chunk length) and ends
// with its end-of-track event.
qsizetype laatsteHeleGebeurtenis(const QByteArray& d, qsizetype begin, qsizetype eind, bool& heel,
                                 bool& metEinde) {
    qsizetype p = begin;
    qsizetype goed = begin;
    uint8_t lopend = 0;
    heel = false;
    metEinde = false;
    while (p < eind) {
        uint32_t delta = 0;
        if (!leesVlq(d, p, eind, delta) || p >= eind)
            return goed;
        uint8_t status = uint8_t(d[p]);
        if (status & 0x80) {
            ++p;
        } else if (lopend) {
            status = lopend;
        } else {
            return goed;
        }
        uint32_t lengte = 0;
        if (status == 0xff) {
            if (p >= eind)
                return goed;
            const uint8_t soort = uint8_t(d[p++]);
            if (!leesVlq(d, p, eind, lengte) || eind - p < qsizetype(lengte))
                return goed;
            p += lengte;
            if (soort == 0x2f) {
                heel = true;
                metEinde = true;
                return p;
            }
        } else if (status == 0xf0 || status == 0xf7) {
            if (!leesVlq(d, p, eind, lengte) || eind - p < qsizetype(lengte))
                return goed;
            p += lengte;
            lopend = 0;
        } else if (status >= 0xf0) {
            return goed;
        } else {
            const int bytes = (status & 0xf0) == 0xc0 || (status & 0xf0) == 0xd0 ? 1 : 2;
            if (eind - p < bytes)
                return goed;
            for (int i = 0; i < bytes; ++i)
                if (uint8_t(d[p + i]) & 0x80)
                    return goed;
            p += bytes;
            lopend = status;
        }
        goed = p;
    }
    heel = true;
    return goed;
}

} // namespace

MidiBestand leesMidi(const QByteArray& d) {
    MidiBestand uit;
    if (d.size() < 14 || !d.startsWith("MThd") || be32(d, 4) < 6) {
        uit.fout = QStringLiteral("geen MIDI-bestand");
        return uit;
    }
    const qsizetype kop = 8 + qsizetype(be32(d, 4));
    const int sporen = uint8_t(d[10]) << 8 | uint8_t(d[11]);
    if (kop > d.size()) {
        uit.fout = QStringLiteral("MIDI-bestand afgebroken in de kop");
        return uit;
    }
    // The file is rebuilt from its header and its tracks; other chunks are left out.
    QByteArray gemaakt = d.left(kop);
    int heleSporen = 0;
    qsizetype p = kop;
    while (heleSporen < sporen && uit.fout.isEmpty()) {
        if (d.size() - p < 8) {
            uit.fout = QStringLiteral("MIDI-bestand afgebroken: %1 van %2 sporen")
                           .arg(heleSporen)
                           .arg(sporen);
            break;
        }
        const qsizetype lengte = qsizetype(be32(d, p + 4));
        const qsizetype begin = p + 8;
        if (d.mid(p, 4) != "MTrk") {
            p = begin + lengte;
            continue;
        }
        const qsizetype eind = qMin(begin + lengte, d.size());
        bool heel = false;
        bool metEinde = false;
        const qsizetype tot = laatsteHeleGebeurtenis(d, begin, eind, heel, metEinde);
        QByteArray spoor = d.mid(begin, tot - begin);
        if (!heel || begin + lengte > d.size()) {
            uit.fout = QStringLiteral("MIDI-bestand afgebroken in spoor %1").arg(heleSporen + 1);
            // A track cut after its end event keeps that one: a second would be read as junk.
            if (!metEinde)
                spoor.append("\x00\xff\x2f\x00", 4);
        }
        QByteArray chunk("MTrk\0\0\0\0", 8);
        zetBe32(chunk, 4, uint32_t(spoor.size()));
        gemaakt += chunk + spoor;
        ++heleSporen;
        p = begin + lengte;
    }
    if (heleSporen == 0) {
        uit.fout = QStringLiteral("MIDI-bestand zonder sporen");
        return uit;
    }
    gemaakt[10] = char(heleSporen >> 8);
    gemaakt[11] = char(heleSporen);
    uit.bruikbaar = true;
    uit.data = gemaakt;
    return uit;
}

} // namespace tralalino
