// Makes the data files that the program reads beside it from the facts kept in the source
// tree, so that they cannot disagree: the classical catalogue compiled into the program and
// assets/klassiek/stukken.tsv (title, composer and century of each composition), and the
// song catalogue with its listening songs.
//
//   maakgegevens <assets folder> <Data folder>
//
// Every file is written in Windows-1252 with CR LF line ends. A new file is one more entry in
// `databestanden` with a function that makes its lines.

#include "classical/Klassiekcatalogus.h"
#include "search/Lijst1.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringEncoder>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

using namespace tralalino;

namespace {

struct Fout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fout(const QString& tekst) {
    throw Fout(tekst.toStdString());
}

QString utf8(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// One row of stukken.tsv.
struct Stuk {
    int nummer;
    QString bestand;
    QString componist; // key
    QString titel;
    QString eeuw;
};

// Everything the data files are made from.
struct Bronnen {
    std::vector<Stuk> stukken; // in number order, 1..97
};

const QStringList eeuwen = {QStringLiteral("16e eeuw"), QStringLiteral("17e eeuw"),
                            QStringLiteral("18e eeuw"), QStringLiteral("19e eeuw"),
                            QStringLiteral("20e eeuw")};

QStringList leesTsv(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly | QIODevice::Text))
        fout(pad + QStringLiteral(": cannot open"));
    QStringList regels = QString::fromUtf8(bestand.readAll()).split(u'\n');
    while (!regels.isEmpty() && regels.last().trimmed().isEmpty())
        regels.removeLast();
    return regels;
}

// Reads stukken.tsv and checks it against the catalogue, so that a title can only be given to
// the composition whose sound file and biography belong with it.
std::vector<Stuk> leesStukken(const QString& pad) {
    const QStringList regels = leesTsv(pad);
    if (regels.isEmpty())
        fout(pad + QStringLiteral(": empty"));
    const QStringList kop = regels.first().split(u'\t');
    auto kolom = [&](const char* naam) {
        const qsizetype i = kop.indexOf(QLatin1String(naam));
        if (i < 0)
            fout(pad + QStringLiteral(": no column ") + QLatin1String(naam));
        return i;
    };
    const qsizetype kNummer = kolom("nummer"), kBestand = kolom("bestand"),
                    kComponist = kolom("componist"), kTitel = kolom("titel"), kEeuw = kolom("eeuw");

    const auto catalogus = Klassiekcatalogus::stukken();
    std::vector<Stuk> stukken;
    for (qsizetype r = 1; r < regels.size(); ++r) {
        const QStringList v = regels[r].split(u'\t');
        const QString waar = pad + QStringLiteral(":%1: ").arg(r + 1);
        if (v.size() < kop.size())
            fout(waar + QStringLiteral("too few columns"));
        Stuk stuk{v[kNummer].toInt(), v[kBestand], v[kComponist], v[kTitel].trimmed(), v[kEeuw]};
        if (stuk.nummer != static_cast<int>(stukken.size()) + 1 ||
            stuk.nummer > static_cast<int>(catalogus.size()))
            fout(waar + QStringLiteral("number %1 out of order").arg(v[kNummer]));
        const Stukvermelding& vast = catalogus[stuk.nummer - 1];
        if (stuk.bestand != QLatin1String(vast.geluid))
            fout(waar + QStringLiteral("sound file %1, the program plays %2")
                            .arg(stuk.bestand, QLatin1String(vast.geluid)));
        const Componistgegevens* componist = Klassiekcatalogus::componist(stuk.componist);
        if (!componist)
            fout(waar + QStringLiteral("unknown composer ") + stuk.componist);
        if (QLatin1String(componist->levensloop) != QLatin1String(vast.levensloop))
            fout(waar + QStringLiteral("composer %1, but the program shows biography %2")
                            .arg(stuk.componist, QLatin1String(vast.levensloop)));
        if (!eeuwen.contains(stuk.eeuw))
            fout(waar + QStringLiteral("century \"%1\"").arg(stuk.eeuw));
        if (stuk.titel.isEmpty() || stuk.titel.contains(u'|'))
            fout(waar + QStringLiteral("title \"%1\"").arg(stuk.titel));
        stukken.push_back(stuk);
    }
    if (stukken.size() != catalogus.size())
        fout(pad + QStringLiteral(": %1 compositions, the program has %2")
                       .arg(stukken.size())
                       .arg(catalogus.size()));
    return stukken;
}

const Componistgegevens& gegevens(const QString& sleutel) {
    return *Klassiekcatalogus::componist(sleutel);
}

// Data/Componist.txt: number|name|century|picture|life years|title, one line a composition.
QStringList maakComponist(const Bronnen& bronnen) {
    QStringList regels;
    for (const Stuk& stuk : bronnen.stukken) {
        const Componistgegevens& c = gegevens(stuk.componist);
        regels << QStringList{QString::number(stuk.nummer),
                              utf8(c.naam),
                              stuk.eeuw,
                              Klassiekcatalogus::prentpad(stuk.componist),
                              QLatin1String(c.levensjaren),
                              stuk.titel}
                      .join(u'|');
    }
    return regels;
}

// Data/Componist2.txt: number|name|picture|title 1..5|composition 1..5, one line a composer
// with a screen of his own; "0" fills the unused slots.
QStringList maakComponist2(const Bronnen& bronnen) {
    QStringList regels;
    for (int k = 1;; ++k) {
        const Componistknop* knop = Klassiekcatalogus::knopVanComponist(k);
        if (!knop)
            break;
        const QString sleutel = QLatin1String(knop->sleutel);
        QStringList titels, nummers;
        for (const Stuk& stuk : bronnen.stukken)
            if (stuk.componist == sleutel) {
                titels << stuk.titel;
                nummers << QString::number(stuk.nummer);
            }
        if (titels.size() < 2 || titels.size() > 5)
            fout(QStringLiteral("composer %1 has %2 compositions; his screen shows 2 to 5")
                     .arg(sleutel)
                     .arg(titels.size()));
        while (titels.size() < 5) {
            titels << QStringLiteral("0");
            nummers << QStringLiteral("0");
        }
        regels << (QStringList{QString::number(k), utf8(gegevens(sleutel).naam),
                               Klassiekcatalogus::prentpad(sleutel)} +
                   titels + nummers)
                      .join(u'|');
    }
    return regels;
}

// Data/Lijst2.txt: title|composer, the classical search list, sorted by title as a Dutch
// reader expects (numbers by value, accents and case second).
QStringList maakLijst2(const Bronnen& bronnen) {
    std::vector<Stuk> stukken = bronnen.stukken;
    QCollator collator{QLocale(QLocale::Dutch, QLocale::Netherlands)};
    collator.setNumericMode(true);
    std::stable_sort(stukken.begin(), stukken.end(), [&](const Stuk& a, const Stuk& b) {
        return collator.compare(a.titel, b.titel) < 0;
    });
    QStringList regels;
    for (const Stuk& stuk : stukken)
        regels << stuk.titel + u'|' + utf8(gegevens(stuk.componist).naam);
    return regels;
}

// Checks that the 19 buttons that lead straight to the timeline name a composition of their
// own composer.
void controleerKnoppen(const Bronnen& bronnen) {
    for (const Componistknop& knop : Klassiekcatalogus::knoppen()) {
        if (knop.doel != Knopdoel::Tijdsbalk)
            continue;
        const int nummer = QByteArray(knop.nummer).toInt();
        const Stuk& stuk = bronnen.stukken.at(nummer - 1);
        if (stuk.componist != QLatin1String(knop.sleutel))
            fout(QStringLiteral("button %1 plays composition %2, which is by %3")
                     .arg(knop.knop)
                     .arg(nummer)
                     .arg(stuk.componist));
    }
}

void schrijf(const QString& pad, const QStringList& regels) {
    QStringEncoder encoder("windows-1252");
    QByteArray inhoud;
    for (const QString& regel : regels) {
        inhoud += encoder.encode(regel);
        if (encoder.hasError())
            fout(pad + QStringLiteral(": not in Windows-1252: ") + regel);
        inhoud += "\r\n";
    }
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        bestand.write(inhoud) != inhoud.size() || !bestand.flush())
        fout(pad + QStringLiteral(": cannot write"));
}

// Data/Lijst1.txt: the song search list, from the song catalogue and the listening songs.
QStringList maakLijst1(const Bronnen&) {
    return lijst1Regels();
}

struct Databestand {
    const char* naam;
    QStringList (*maak)(const Bronnen&);
};

const Databestand databestanden[] = {
    {"Componist.txt", maakComponist},
    {"Componist2.txt", maakComponist2},
    {"Lijst2.txt", maakLijst2},
    {"Lijst1.txt", maakLijst1},
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: maakgegevens <assets folder> <Data folder>\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    const QDir data(QString::fromLocal8Bit(argv[2]));
    try {
        Bronnen bronnen;
        bronnen.stukken = leesStukken(assets.filePath(QStringLiteral("klassiek/stukken.tsv")));
        controleerKnoppen(bronnen);
        if (!data.mkpath(QStringLiteral(".")))
            fout(data.path() + QStringLiteral(": cannot create"));
        for (const Databestand& d : databestanden)
            schrijf(data.filePath(QLatin1String(d.naam)), d.maak(bronnen));
    } catch (const Fout& f) {
        std::fprintf(stderr, "maakgegevens: %s\n", f.what());
        return 1;
    }
    return 0;
}
