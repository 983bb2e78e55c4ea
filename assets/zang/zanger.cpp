// zanger: prepares the sung version of one song.
//
//   zanger [--espeak-data DIR --stem SJABLOON] [--aanloop S] [--tussenpoos S]
//          [--voorspel INLEIDING.mid] WERKMAP COUPLET.mid...
//   zanger --noten COUPLET.mid
//
// Each stanza file is the melody with its karaoke syllables (abc2midi output). For every
// phrase the syllables are spoken flat by eSpeak NG; from the phoneme timings a pitch tier
// (each vowel on its note) and a duration tier (each vowel stretched so that it starts on its
// note) are written for Praat, which resynthesises the phrase by PSOLA (zing.praat). Also
// written: frasen.txt (which phrase goes where), noten.txt (every sung note on the time line
// of the finished song), begeleiding.mid (the introduction, then the other voices and chords
// stanza after stanza), uitlijning.txt (words whose vowels did not match their syllables).
// The second form prints the notes and syllables of one file.
#include "Melodie.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kleineRust = 0.05; // a shorter gap between notes is not a rest

struct Lettergreep {
    std::string tekst;
    bool nieuwWoord = false;
    bool nieuweRegel = false;
    std::vector<Noot> noten;
    double begin() const { return noten.front().begin; }
    double einde() const { return noten.back().einde; }
};

using Frase = std::vector<Lettergreep>;

std::vector<Frase> frasen(const std::vector<Noot>& noten, double verschuiving) {
    std::vector<Lettergreep> greep;
    bool open = false;
    for (Noot n : noten) {
        n.begin += verschuiving;
        n.einde += verschuiving;
        if (!n.lettergreep.empty()) {
            greep.push_back({n.lettergreep, n.nieuwWoord, n.nieuweRegel, {n}});
            open = true;
        } else if (open && n.begin - greep.back().einde() < kleineRust) {
            greep.back().noten.push_back(n); // melisma
        } else {
            open = false; // a note without words after a rest is not sung
        }
    }
    std::vector<Frase> uit;
    for (const auto& g : greep) {
        const bool rust = !uit.empty() && g.begin() - uit.back().back().einde() >= kleineRust;
        if (uit.empty() || g.nieuweRegel || rust || (uit.back().size() >= 24 && g.nieuwWoord))
            uit.push_back({});
        uit.back().push_back(g);
    }
    return uit;
}

size_t utf8Lengte(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// What eSpeak should say for one word (words joined on one note stay together): no
// punctuation; a clipped "'t", "'k" or "'s" is said with the word after it on the same note,
// or on a note of its own with the weak vowel that a singer gives it.
std::string spreekbaar(const std::string& woord) {
    std::string s;
    for (size_t i = 0; i < woord.size(); ++i) {
        const unsigned char c = woord[i];
        if (c >= 0x80) {
            // Typographic quotes and apostrophes: U+2018..U+201F.
            if (c == 0xE2 && i + 2 < woord.size() && (unsigned char)woord[i + 1] == 0x80 &&
                (unsigned char)woord[i + 2] >= 0x98 && (unsigned char)woord[i + 2] <= 0x9F) {
                s += '\'';
                i += 2;
                continue;
            }
            s += woord[i];
        } else if (std::isalnum(c) || c == '\'' || c == ' ') {
            // Lower case: eSpeak spells "kHeb" and capitals as letters.
            s += char(std::tolower(c));
        }
    }
    std::vector<std::string> delen;
    size_t begin = 0;
    while (begin <= s.size()) {
        const size_t spatie = std::min(s.find(' ', begin), s.size());
        std::string deel = s.substr(begin, spatie - begin);
        begin = spatie + 1;
        while (!deel.empty() && deel.back() == '\'')
            deel.pop_back();
        if (!deel.empty())
            delen.push_back(deel);
    }
    std::string uit;
    std::string voorvoegsel;
    for (size_t i = 0; i < delen.size(); ++i) {
        std::string deel = delen[i];
        if (deel[0] == '\'') {
            deel.erase(0, 1);
            if (deel.find_first_of("aeiouyAEIOUY") == std::string::npos) {
                if (i + 1 < delen.size()) {
                    voorvoegsel += deel;
                    continue;
                }
                deel = "e" + deel;
            }
        }
        if (!uit.empty())
            uit += ' ';
        uit += voorvoegsel + deel;
        voorvoegsel.clear();
    }
    return uit;
}

bool isKlinker(const std::string& foneem) {
    if (foneem.empty())
        return false;
    // eSpeak NG's Dutch vowels: a: A e: E i I o: O u y Y: 8 (short u), Wy (ui), VU (ou), @, ...
    return std::strchr("aeiouyAEIOUY@&0239V8W", foneem[0]) != nullptr;
}

struct Foneem {
    std::string naam;
    long sample;
    int woord;
};

struct Spraak {
    std::vector<short> samples;
    std::vector<Foneem> fonemen;
    std::vector<std::pair<size_t, int>> woordbegin; // text position (1-based), word index
};

Spraak* huidige = nullptr;
int huidigWoord = 0;
std::vector<size_t> woordPosities; // text position of each word in the phrase text

int ontvang(short* wav, int aantal, espeak_EVENT* ev) {
    if (wav && aantal > 0)
        huidige->samples.insert(huidige->samples.end(), wav, wav + aantal);
    for (; ev && ev->type != espeakEVENT_LIST_TERMINATED; ++ev) {
        if (ev->type == espeakEVENT_WORD) {
            int w = 0;
            for (size_t i = 0; i < woordPosities.size(); ++i)
                if (size_t(ev->text_position) >= woordPosities[i])
                    w = int(i);
            huidigWoord = w;
        } else if (ev->type == espeakEVENT_PHONEME) {
            char naam[9] = {};
            std::memcpy(naam, ev->id.string, 8);
            huidige->fonemen.push_back({naam, long(ev->sample), huidigWoord});
        }
    }
    return 0;
}

Spraak spreek(const std::vector<std::string>& woorden) {
    std::string tekst;
    woordPosities.clear();
    for (const auto& w : woorden) {
        if (!tekst.empty())
            tekst += ' ';
        woordPosities.push_back(utf8Lengte(tekst) + 1);
        tekst += w;
    }
    Spraak s;
    huidige = &s;
    huidigWoord = 0;
    const int fout = espeak_Synth(tekst.c_str(), tekst.size() + 1, 0, POS_CHARACTER, 0,
                                  espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    huidige = nullptr;
    if (fout != EE_OK)
        throw std::runtime_error("eSpeak NG could not say: " + tekst);
    return s;
}

void schrijfWav(const std::string& pad, const std::vector<short>& s, int rate) {
    std::ofstream uit(pad, std::ios::binary);
    auto u32 = [&](uint32_t v) { uit.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { uit.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t n = s.size() * 2;
    uit.write("RIFF", 4);
    u32(36 + n);
    uit.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    uit.write("data", 4);
    u32(n);
    uit.write(reinterpret_cast<const char*>(s.data()), n);
    if (!uit)
        throw std::runtime_error("cannot write " + pad);
}

void schrijfTier(const std::string& pad, const char* klasse, double xmax,
                 const std::vector<std::pair<double, double>>& punten) {
    std::ofstream uit(pad);
    uit.precision(9);
    uit << "File type = \"ooTextFile\"\nObject class = \"" << klasse << "\"\n\n"
        << "xmin = 0\nxmax = " << xmax << "\npoints: size = " << punten.size() << "\n";
    for (size_t i = 0; i < punten.size(); ++i)
        uit << "points [" << i + 1 << "]:\n    number = " << punten[i].first
            << "\n    value = " << punten[i].second << "\n";
    if (!uit)
        throw std::runtime_error("cannot write " + pad);
}

std::string zonderSpaties(std::string s) {
    std::replace(s.begin(), s.end(), ' ', '~');
    return s;
}

double hertz(int toon) {
    return 440.0 * std::pow(2.0, (toon - 69) / 12.0);
}

// A stretch of the flat speech that is sung on one or more notes.
struct Kern {
    double a, b; // vowel start and end in the flat speech, seconds
    std::vector<Noot> noten;
};

struct Tijdkaart {
    std::vector<double> x, y; // flat speech time -> song time, both rising
    void punt(double px, double py) {
        if (!x.empty() && px <= x.back() + 1e-4) {
            y.back() = std::max(y.back(), py);
            return;
        }
        if (!y.empty())
            py = std::max(py, y.back() + 1e-4);
        x.push_back(px);
        y.push_back(py);
    }
    double terug(double t) const { // song time -> flat speech time
        if (t <= y.front())
            return x.front();
        for (size_t i = 1; i < y.size(); ++i)
            if (t <= y[i])
                return x[i - 1] + (t - y[i - 1]) / (y[i] - y[i - 1]) * (x[i] - x[i - 1]);
        return x.back();
    }
};

struct FraseUit {
    double begin;
    double einde;
};

// Assigns the vowels of each word to its syllables, then maps everything to the notes.
FraseUit zingFrase(const Frase& frase, const std::string& stam, int rate, std::ostream& log) {
    std::vector<std::string> woorden;
    std::vector<std::vector<const Lettergreep*>> woordGrepen;
    for (const auto& g : frase) {
        if (woorden.empty() || g.nieuwWoord) {
            woorden.push_back({});
            woordGrepen.push_back({});
        }
        woorden.back() += g.tekst;
        woordGrepen.back().push_back(&g);
    }
    std::vector<std::string> gesproken;
    for (const auto& w : woorden) {
        std::string s = spreekbaar(w);
        gesproken.push_back(s.empty() ? "e" : s);
    }
    const Spraak spraak = spreek(gesproken);
    const long totaal = long(spraak.samples.size());
    if (totaal == 0)
        throw std::runtime_error("eSpeak NG said nothing");

    // Vowel nuclei per word: [first phoneme, last phoneme].
    std::vector<std::vector<std::pair<size_t, size_t>>> kernen(woorden.size());
    for (size_t i = 0; i < spraak.fonemen.size(); ++i)
        if (isKlinker(spraak.fonemen[i].naam))
            kernen[std::min<size_t>(spraak.fonemen[i].woord, woorden.size() - 1)].push_back({i, i});
    auto eindSample = [&](size_t f) {
        return f + 1 < spraak.fonemen.size() ? spraak.fonemen[f + 1].sample : totaal;
    };

    std::vector<Kern> zang;
    std::vector<Noot> wachtend; // notes of syllables without a vowel of their own
    for (size_t w = 0; w < woorden.size(); ++w) {
        auto& k = kernen[w];
        const size_t n = woordGrepen[w].size();
        // eSpeak sometimes splits a diphthong into two vowels: join neighbours first.
        for (size_t i = 0; k.size() > n && i + 1 < k.size();) {
            if (k[i + 1].first == k[i].second + 1) {
                k[i].second = k[i + 1].second;
                k.erase(k.begin() + i + 1);
            } else {
                ++i;
            }
        }
        if (k.size() != n)
            log << gesproken[w] << ": " << n << " syllable(s), " << k.size() << " vowel(s)\n";
        while (k.size() > n && k.size() > 1) {
            k[k.size() - 2].second = k.back().second;
            k.pop_back();
        }
        for (size_t g = 0; g < n; ++g) {
            const auto& noten = woordGrepen[w][g]->noten;
            if (g < k.size()) {
                Kern kern{spraak.fonemen[k[g].first].sample / double(rate),
                          eindSample(k[g].second) / double(rate), wachtend};
                wachtend.clear();
                kern.noten.insert(kern.noten.end(), noten.begin(), noten.end());
                zang.push_back(std::move(kern));
            } else if (!zang.empty()) {
                zang.back().noten.insert(zang.back().noten.end(), noten.begin(), noten.end());
            } else {
                wachtend.insert(wachtend.end(), noten.begin(), noten.end());
            }
        }
    }
    if (zang.empty())
        throw std::runtime_error("no vowels in: " + woorden.front());
    if (!wachtend.empty())
        zang.back().noten.insert(zang.back().noten.end(), wachtend.begin(), wachtend.end());

    // The end of the last sound before trailing silence.
    double klankEinde = totaal / double(rate);
    for (size_t i = spraak.fonemen.size(); i-- > 0;) {
        if (spraak.fonemen[i].naam.empty() || spraak.fonemen[i].naam[0] != '_')
            break;
        klankEinde = spraak.fonemen[i].sample / double(rate);
    }

    // Where a vowel has swelled to its full strength: eSpeak's vowels rise over their first
    // tens of milliseconds, and that rise stretched with the rest of a long note would make
    // the vowel sound a beat's fraction late. It is kept at speaking speed.
    auto aanzet = [&](const Kern& k) {
        const long venster = rate / 100;
        std::vector<double> sterkte;
        for (long s = long(k.a * rate); s + venster <= long(k.b * rate) && s + venster <= totaal;
             s += venster) {
            double som = 0;
            for (long i = s; i < s + venster; ++i)
                som += double(spraak.samples[size_t(i)]) * spraak.samples[size_t(i)];
            sterkte.push_back(std::sqrt(som / double(venster)));
        }
        if (sterkte.empty())
            return 0.0;
        const double piek = *std::max_element(sterkte.begin(), sterkte.end());
        size_t i = 0;
        while (sterkte[i] < 0.7 * piek)
            ++i;
        return std::min(double(i) * venster / rate, 0.5 * (k.b - k.a));
    };

    Tijdkaart kaart;
    const double voorloop = zang.front().a;
    const double T0 = zang.front().noten.front().begin;
    kaart.punt(0, T0 - voorloop);
    for (size_t i = 0; i < zang.size(); ++i) {
        const Kern& k = zang[i];
        const double T = k.noten.front().begin;
        const double E = k.noten.back().einde;
        kaart.punt(k.a, T);
        double vokaalEinde; // where the end of the vowel goes in the song
        if (i + 1 < zang.size()) {
            const double volgende = zang[i + 1].noten.front().begin;
            const double medeklinkers = std::max(0.0, zang[i + 1].a - k.b);
            const double kort = std::min(medeklinkers, 0.4 * (volgende - T));
            vokaalEinde = std::max(T + 0.02, volgende - kort);
        } else {
            const double staart = std::max(0.0, klankEinde - k.b);
            const double kort = std::min(staart, 0.3 * (E - T));
            vokaalEinde = std::max(T + 0.02, E - kort);
        }
        const double stijging = std::min(aanzet(k), 0.5 * (vokaalEinde - T));
        if (stijging > 0.002)
            kaart.punt(k.a + stijging, T + stijging);
        kaart.punt(k.b, vokaalEinde);
        if (i + 1 == zang.size()) {
            kaart.punt(std::max(klankEinde, k.b + 1e-3), E);
            kaart.punt(std::max(totaal / double(rate), klankEinde + 2e-3),
                       E + std::max(0.0, totaal / double(rate) - klankEinde));
        }
    }
    const double xmax = totaal / double(rate);

    std::vector<std::pair<double, double>> duur;
    for (size_t i = 0; i + 1 < kaart.x.size(); ++i) {
        const double lengte = kaart.x[i + 1] - kaart.x[i];
        const double factor = (kaart.y[i + 1] - kaart.y[i]) / lengte;
        const double eps = std::min(0.0005, lengte / 4);
        duur.push_back({kaart.x[i] + eps, factor});
        duur.push_back({kaart.x[i + 1] - eps, factor});
    }

    // Pitch: a short glide into each note, then its pitch held, with a light vibrato on
    // long notes.
    std::map<double, double> toonhoogte;
    auto zet = [&](double songTijd, double hz) { toonhoogte[kaart.terug(songTijd)] = hz; };
    for (const Kern& k : zang) {
        for (const Noot& n : k.noten) {
            const double lengte = n.einde - n.begin;
            const double hz = hertz(n.toon);
            const double in = std::min(0.035, 0.2 * lengte);
            const double uit = std::min(0.015, 0.1 * lengte);
            zet(n.begin + in, hz);
            if (lengte > 0.45) {
                for (double t = n.begin + 0.25; t < n.einde - 0.1; t += 1 / 11.0) {
                    const double diepte = std::min(1.0, (t - n.begin - 0.25) / 0.3) * 18.0;
                    const int teken = int(std::lround((t - n.begin - 0.25) * 11.0)) % 2 ? -1 : 1;
                    zet(t, hz * std::pow(2.0, teken * diepte / 1200.0));
                }
            }
            zet(n.einde - uit, hz);
        }
    }
    toonhoogte[0] = hertz(zang.front().noten.front().toon);
    toonhoogte[xmax] = hertz(zang.back().noten.back().toon);
    std::vector<std::pair<double, double>> punten(toonhoogte.begin(), toonhoogte.end());

    schrijfWav(stam + ".wav", spraak.samples, rate);
    schrijfTier(stam + ".DurationTier", "DurationTier", xmax, duur);
    schrijfTier(stam + ".PitchTier", "PitchTier", xmax, punten);
    return {kaart.y.front(), kaart.y.back()};
}

// The voice variant from its template, speaking flat at the middle of the tune: PSOLA then
// shifts little, and high notes keep a clean period instead of breaking to the octave below.
void schrijfStem(const std::string& sjabloon, const std::string& pad, double hz) {
    std::ifstream in(sjabloon);
    if (!in)
        throw std::runtime_error("cannot read " + sjabloon);
    std::ofstream uit(pad);
    std::string regel;
    while (std::getline(in, regel)) {
        if (regel.rfind("pitch ", 0) == 0)
            regel = "pitch " + std::to_string(int(hz)) + " " + std::to_string(int(hz));
        uit << regel << '\n';
    }
    if (!uit)
        throw std::runtime_error("cannot write " + pad);
}

std::vector<std::string> argumenten(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

int toonNoten(const std::string& pad) {
    const Melodie mel = leesMelodie(leesMidibestand(pad));
    for (const Noot& n : mel.noten) {
        std::printf("%.3f %.3f %d %s%s%s\n", n.begin, n.einde, n.toon, n.nieuweRegel ? "/" : "",
                    n.nieuwWoord && !n.nieuweRegel ? "_" : "", n.lettergreep.c_str());
    }
    return 0;
}

int zing(const std::vector<std::string>& args) {
    std::string espeakData;
    std::string stem;
    std::string voorspel;
    double aanloop = 1.0;
    double tussenpoos = 1.0;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--espeak-data" && i + 1 < args.size())
            espeakData = args[++i];
        else if (args[i] == "--aanloop" && i + 1 < args.size())
            aanloop = std::stod(args[++i]);
        else if (args[i] == "--voorspel" && i + 1 < args.size())
            voorspel = args[++i];
        else if (args[i] == "--stem" && i + 1 < args.size())
            stem = args[++i];
        else if (args[i] == "--tussenpoos" && i + 1 < args.size())
            tussenpoos = std::stod(args[++i]);
        else
            rest.push_back(args[i]);
    }
    if (rest.size() < 2) {
        std::cerr
            << "usage: zanger [--espeak-data DIR --stem SJABLOON] [--aanloop S] [--tussenpoos S] "
               "[--voorspel INLEIDING.mid] "
               "WERKMAP COUPLET.mid...\n       zanger --noten COUPLET.mid\n";
        return 2;
    }
    const std::string map = rest[0];
    std::vector<tralalino::MidiInhoud> strofen;
    std::vector<Melodie> melodieen;
    std::vector<int> tonen;
    for (size_t c = 1; c < rest.size(); ++c) {
        strofen.push_back(leesMidibestand(rest[c]));
        melodieen.push_back(leesMelodie(strofen.back()));
        for (const Noot& n : melodieen.back().noten)
            tonen.push_back(n.toon);
    }
    if (tonen.empty())
        throw std::runtime_error("no melody notes");
    std::nth_element(tonen.begin(), tonen.begin() + tonen.size() / 2, tonen.end());
    const int middenToon = tonen[tonen.size() / 2];

    if (!stem.empty()) {
        if (espeakData.empty())
            throw std::runtime_error("--stem needs --espeak-data");
        schrijfStem(stem, espeakData + "/espeak-ng-data/voices/!v/zang", hertz(middenToon));
    }
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0,
                                       espeakData.empty() ? nullptr : espeakData.c_str(),
                                       espeakINITIALIZE_PHONEME_EVENTS);
    if (rate <= 0)
        throw std::runtime_error("eSpeak NG did not start");
    if (espeak_SetVoiceByName(stem.empty() ? "nl" : "nl+zang") != EE_OK)
        throw std::runtime_error("eSpeak NG has no Dutch voice");
    espeak_SetSynthCallback(ontvang);
    espeak_SetParameter(espeakRANGE, 0, 0);
    espeak_SetParameter(espeakRATE, 150, 0);

    std::ofstream index(map + "/frasen.txt");
    index << "bestand\tbegin\teinde\n";
    std::ofstream notenUit(map + "/noten.txt");
    // Words whose vowels eSpeak counts differently from the syllables under the notes.
    std::ofstream uitlijning(map + "/uitlijning.txt");
    notenUit << "begin einde toon lettergreep\n"; // seconds in the finished song
    std::vector<KlinkendeGebeurtenis> samenspel;
    double tijd = aanloop;
    // The introduction, melody included, gives the key and the tempo; a long one is left out.
    if (!voorspel.empty()) {
        const tralalino::MidiInhoud midi = leesMidibestand(voorspel);
        const double lengte = muziekSeconden(midi);
        if (!leesMelodie(midi).noten.empty() && lengte <= 12.0) {
            for (auto g : begeleiding(midi, Melodie{})) {
                g.tijd += tijd;
                samenspel.push_back(std::move(g));
            }
            tijd += lengte;
        }
    }
    int nummer = 0;
    for (size_t c = 0; c < strofen.size(); ++c) {
        const tralalino::MidiInhoud& midi = strofen[c];
        const Melodie& mel = melodieen[c];
        for (auto g : begeleiding(midi, mel)) {
            g.tijd += tijd;
            samenspel.push_back(std::move(g));
        }
        for (const Frase& f : frasen(mel.noten, tijd)) {
            char stam[32];
            std::snprintf(stam, sizeof stam, "frase%03d", ++nummer);
            const FraseUit uit = zingFrase(f, map + "/" + stam, rate, uitlijning);
            index << stam << '\t' << uit.begin << '\t' << uit.einde << '\n';
            for (const auto& g : f)
                for (size_t i = 0; i < g.noten.size(); ++i)
                    notenUit << g.noten[i].begin << ' ' << g.noten[i].einde << ' '
                             << g.noten[i].toon << ' ' << (i ? "_" : zonderSpaties(g.tekst))
                             << '\n';
        }
        double lengte = muziekSeconden(midi);
        if (!mel.noten.empty())
            lengte = std::max(lengte, mel.noten.back().einde);
        tijd += lengte + (c + 1 < strofen.size() ? tussenpoos : 0.0);
    }
    schrijfBegeleiding(map + "/begeleiding.mid", std::move(samenspel));
    std::cout << tijd << '\n';
    espeak_Terminate();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const auto args = argumenten(argc, argv);
        if (args.size() == 2 && args[0] == "--noten")
            return toonNoten(args[1]);
        return zing(args);
    } catch (const std::exception& e) {
        std::cerr << "zanger: " << e.what() << '\n';
        return 1;
    }
}
