#pragma once

// Small sound files made by the tests themselves, and measurements on rendered audio.

#include "sound/Menger.h"
#include "sound/MidiBestand.h"
#include "tests/support/Bestanden.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tralalino::test {

// 480 ticks a quarter note at 120 beats a minute: a quarter lasts 0.5 s.
constexpr int Kwart = 480;

struct Noot {
    int begin;  // ticks
    int lengte; // ticks
    int toon = 60;
};

inline QByteArray bytes(std::initializer_list<int> waarden) {
    QByteArray d;
    for (int w : waarden)
        d.append(char(w));
    return d;
}

// One event of a MIDI track at its tick; at the same tick, lower `volgorde` comes first
// (note-offs before note-ons).
struct Gebeurtenis {
    int tik;
    int volgorde;
    QByteArray bytes;
};

// A format 0 file with these events, in order of time.
inline QByteArray maakSmf(std::vector<Gebeurtenis> lijst) {
    std::stable_sort(lijst.begin(), lijst.end(), [](const Gebeurtenis& a, const Gebeurtenis& b) {
        return a.tik != b.tik ? a.tik < b.tik : a.volgorde < b.volgorde;
    });
    QList<MidiGebeurtenis> gebeurtenissen;
    for (const Gebeurtenis& g : lijst)
        gebeurtenissen.append({quint64(g.tik), g.bytes});
    return schrijfMidi(gebeurtenissen, Kwart);
}

// Tempo, one program, the notes on channel 1, end of track at the last note-off.
inline QByteArray maakMidi(const QList<Noot>& noten, int programma = 0) {
    std::vector<Gebeurtenis> lijst;
    lijst.push_back({0, 0, QByteArray("\xff\x51\x03\x07\xa1\x20", 6)});
    lijst.push_back({0, 0, bytes({0xc0, programma})});
    int laatste = 0;
    for (const Noot& n : noten) {
        lijst.push_back({n.begin, 2, bytes({0x90, n.toon, 100})});
        lijst.push_back({n.begin + n.lengte, 1, bytes({0x80, n.toon, 0})});
        laatste = std::max(laatste, n.begin + n.lengte);
    }
    lijst.push_back({laatste, 3, QByteArray("\xff\x2f\x00", 3)});
    return maakSmf(std::move(lijst));
}

// The header of a 16-bit PCM WAV whose samples follow it.
inline QByteArray wavKop(int rate, int kanalen, quint32 samples) {
    auto le = [](QByteArray& d, quint32 w, int bytes) {
        for (int i = 0; i < bytes; ++i)
            d.append(char(w >> (8 * i)));
    };
    QByteArray d("RIFF", 4);
    le(d, 36 + 2 * samples, 4);
    d += QByteArray("WAVEfmt ", 8);
    le(d, 16, 4);
    le(d, 1, 2);
    le(d, quint32(kanalen), 2);
    le(d, quint32(rate), 4);
    le(d, quint32(2 * kanalen * rate), 4);
    le(d, quint32(2 * kanalen), 2);
    le(d, 16, 2);
    d += QByteArray("data", 4);
    le(d, 2 * samples, 4);
    return d;
}

inline void voegSampleToe(QByteArray& d, qint16 sample) {
    const auto w = quint16(sample);
    d.append(char(w & 0xFF));
    d.append(char(w >> 8));
}

// A mono 16-bit WAV with a 440 Hz tone at half scale.
inline QByteArray maakWav(int rate, int frames) {
    QByteArray d = wavKop(rate, 1, quint32(frames));
    for (int i = 0; i < frames; ++i)
        voegSampleToe(d, qint16(16000 * std::sin(2 * M_PI * 440 * i / rate)));
    return d;
}

// A 16-bit stereo WAV of rendered audio (interleaved stereo float), for outside tools.
[[nodiscard]] inline bool schrijfWav(const QString& pad, const std::vector<float>& stereo,
                                     int rate) {
    QByteArray d = wavKop(rate, 2, quint32(stereo.size()));
    for (float v : stereo)
        voegSampleToe(d, qint16(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)));
    return schrijf(pad, d);
}

// An MP3 made with lame from a WAV of the given rate and length; empty on failure.
inline QString maakMp3(const QDir& map, const QString& naam, int rate, int frames) {
    const QString wav = map.filePath(naam + QStringLiteral(".wav"));
    const QString mp3 = map.filePath(naam + QStringLiteral(".mp3"));
    if (!schrijf(wav, maakWav(rate, frames)))
        return {};
    const int code =
        QProcess::execute(QStringLiteral("lame"),
                          {QStringLiteral("--silent"), QStringLiteral("-b"), QStringLiteral("64"),
                           QStringLiteral("--resample"), QString::number(rate / 1000.0), wav, mp3});
    return code == 0 ? mp3 : QString();
}

inline float piek(const float* d, size_t n) {
    float p = 0;
    for (size_t i = 0; i < n; ++i)
        p = std::max(p, std::fabs(d[i]));
    return p;
}

// The frame just after the last one louder than drempel, or 0.
inline size_t eindeGeluid(const std::vector<float>& stereo, float drempel = 0.01f) {
    for (size_t i = stereo.size(); i > 0; --i)
        if (std::fabs(stereo[i - 1]) > drempel)
            return (i - 1) / 2 + 1;
    return 0;
}

// Rendering the players into memory, block by block, as the device's callback would. Each
// begins once the plays asked for have their presets: a device would render silence until then.
constexpr int Blok = 256;
constexpr int Rate = Menger::Samplerate;

inline std::vector<float> render(Menger& menger, double seconden) {
    menger.wachtOpKlanken();
    std::vector<float> uit(size_t(seconden * Rate) / Blok * Blok * 2);
    for (size_t i = 0; i < uit.size(); i += 2 * Blok)
        menger.render(uit.data() + i, Blok);
    return uit;
}

// Renders while the player plays, at most seconden.
inline std::vector<float> speelUit(Menger& menger, MediaSpeler& speler, double seconden) {
    menger.wachtOpKlanken();
    std::vector<float> uit;
    float blok[2 * Blok];
    for (int i = 0; i < seconden * Rate / Blok && speler.playState() == MediaSpeler::Speelt; ++i) {
        menger.render(blok, Blok);
        uit.insert(uit.end(), blok, blok + 2 * Blok);
    }
    return uit;
}

inline double seconden(const std::vector<float>& stereo) {
    return double(stereo.size()) / 2 / Rate;
}

} // namespace tralalino::test
