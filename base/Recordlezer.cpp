#include "base/Recordlezer.h"

#include "base/Leesbestand.h"
#include "base/Logboek.h"
#include "base/Paden.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace tralalino {

namespace {

// UTF-16 without a byte-order mark, only when no doubt is left: an even number of bytes, and
// in every two-byte unit of the beginning the NUL bytes on one side only, in at least half of
// them (Dutch text is mostly Latin letters, whose high byte is zero).
std::optional<QStringConverter::Encoding> utf16ZonderMerk(const QByteArray& d) {
    if (d.size() < 4 || d.size() % 2)
        return std::nullopt;
    const qsizetype paren = std::min<qsizetype>(d.size(), 4096) / 2;
    qsizetype links = 0, rechts = 0;
    for (qsizetype i = 0; i < paren; ++i) {
        links += d[2 * i] == '\0';
        rechts += d[2 * i + 1] == '\0';
    }
    if (links == 0 && rechts * 2 >= paren)
        return QStringConverter::Utf16LE;
    if (rechts == 0 && links * 2 >= paren)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// The text of one data file, decoded once: its encoding read from its first bytes, its lines
// split at CR LF, LF, or a bare CR in a file without LF.
struct Tekst {
    QStringList regels;
    QString opmerking; // what is unusual about the file, for its one line
    QString fout;      // why it is not read at all

    explicit Tekst(QFile& bestand) {
        if (bestand.size() > Recordlezer::GrootsteBestand) {
            fout = QStringLiteral("groter dan %1 MiB; niet gelezen")
                       .arg(Recordlezer::GrootsteBestand >> 20);
            return;
        }
        const QByteArray d = bestand.readAll();
        QStringList over;
        QString tekst;
        auto metMerk = [&](QStringConverter::Encoding codering, int merk, const QString& wat) {
            QStringDecoder decoder(codering, QStringDecoder::Flag::Stateless);
            tekst = decoder(QByteArrayView(d).sliced(merk));
            over << wat;
        };
        if (d.startsWith("\xEF\xBB\xBF")) {
            metMerk(QStringConverter::Utf8, 3,
                    QStringLiteral("begint met een UTF-8-byte-order mark; gelezen als UTF-8 in "
                                   "plaats van Windows-1252"));
        } else if (d.startsWith("\xFF\xFE") || d.startsWith("\xFE\xFF")) {
            const bool le = d.startsWith("\xFF\xFE");
            metMerk(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, 2,
                    QStringLiteral("begint met een UTF-16-byte-order mark (%1); gelezen als "
                                   "UTF-16 in plaats van Windows-1252")
                        .arg(le ? QStringLiteral("little-endian") : QStringLiteral("big-endian")));
        } else if (d.contains('\0')) {
            std::optional<QStringConverter::Encoding> codering = utf16ZonderMerk(d);
            if (codering) {
                QStringDecoder decoder(*codering);
                tekst = decoder(d);
                if (decoder.hasError())
                    codering.reset();
            }
            if (!codering) {
                fout = QStringLiteral("bevat NUL-bytes en is geen tekst in Windows-1252, UTF-8 "
                                      "of UTF-16; niet gelezen");
                return;
            }
            over << QStringLiteral("is UTF-16 (%1) zonder byte-order mark; gelezen als UTF-16 "
                                   "in plaats van Windows-1252")
                        .arg(*codering == QStringConverter::Utf16LE
                                 ? QStringLiteral("little-endian")
                                 : QStringLiteral("big-endian"));
        } else {
            // Windows-1252 letters beyond ASCII hardly ever form valid UTF-8.
            QStringDecoder utf8(QStringConverter::Utf8);
            const bool nietAscii =
                std::any_of(d.begin(), d.end(), [](char c) { return uchar(c) >= 0x80; });
            if (nietAscii && (tekst = utf8(d), !utf8.hasError())) {
                over << QStringLiteral("is UTF-8 zonder byte-order mark; gelezen als UTF-8 in "
                                       "plaats van Windows-1252");
            } else {
                tekst = Recordlezer::decodeer(d);
            }
        }
        if (!tekst.contains(u'\n') && tekst.contains(u'\r')) {
            over << QStringLiteral("de regels eindigen op CR alleen");
            regels = tekst.split(u'\r');
        } else {
            regels = tekst.split(u'\n');
            for (QString& regel : regels)
                if (regel.endsWith(u'\r'))
                    regel.chop(1);
        }
        // A last line end ends the last line; it starts no new one.
        if (!regels.isEmpty() && regels.last().isEmpty())
            regels.removeLast();
        opmerking = over.join(QStringLiteral("; "));
    }
};

// Opens and decodes a file; the line about what is unusual goes to `deel`. Without a text,
// *reden says why, and *geopend whether the file itself could be opened.
std::optional<Tekst> open(const QString& pad, Recordlezer::Deel deel, QString* reden,
                          bool* geopend) {
    QFile bestand(pad);
    *reden = openOmTeLezen(bestand);
    *geopend = reden->isEmpty();
    if (!*geopend)
        return std::nullopt;
    Tekst tekst(bestand);
    if (!tekst.fout.isEmpty()) {
        *reden = tekst.fout;
        return std::nullopt;
    }
    if (!tekst.opmerking.isEmpty())
        qCWarning(deel).noquote() << pad + QStringLiteral(": ") + tekst.opmerking;
    return tekst;
}

// A field longer than any real one is cut; true when that happened (the caller says so).
bool kortIn(QString& regel) {
    QStringList velden = Recordlezer::splits(regel);
    bool gesneden = false;
    for (QString& veld : velden) {
        if (veld.size() > Recordlezer::LangsteVeld) {
            veld.truncate(Recordlezer::LangsteVeld);
            gesneden = true;
        }
    }
    if (gesneden)
        regel = velden.join(u'|');
    return gesneden;
}

void meldTeLang(Recordlezer::Deel deel, const QString& pad, int nummer) {
    qCWarning(deel).noquote() << pad + QStringLiteral(": regel %1 is te lang; ingekort tot %2 "
                                                      "tekens per veld")
                                           .arg(nummer)
                                           .arg(Recordlezer::LangsteVeld);
}

} // namespace

QString Recordlezer::decodeer(const QByteArray& regel) {
    QStringDecoder decoder("windows-1252");
    return decoder(regel);
}

QStringList Recordlezer::splits(const QString& regel) {
    return regel.split(u'|', Qt::KeepEmptyParts);
}

Recordlezer::Record Recordlezer::leesRecord(const QString& pad, int n) {
    QString reden;
    bool geopend = false;
    std::optional<Tekst> tekst = open(pad, lcClassical, &reden, &geopend);
    if (!tekst)
        return {geopend ? Fout::GeenTekst : Fout::BestandOntbreekt, {}, reden};
    const qsizetype i = std::max(n, 1) - 1;
    if (i >= tekst->regels.size())
        return {Fout::VoorbijEinde, {}, {}};
    QString regel = tekst->regels[i];
    const bool ingekort = kortIn(regel);
    if (ingekort)
        meldTeLang(lcClassical, pad, int(i + 1));
    return {Fout::Geen, splits(regel), {}, ingekort};
}

Recordlezer::Record Recordlezer::leesRecord(const QString& pad, const QString& nummer) {
    bool getal = false;
    const int n = nummer.trimmed().toInt(&getal);
    if (!getal)
        return {Fout::GeenGetal, {}, {}};
    return leesRecord(pad, n);
}

std::optional<QStringList> Recordlezer::leesRegels(const QString& pad, Deel deel,
                                                   QList<int>* teLang) {
    if (!deel)
        deel = lcClassical;
    QString reden;
    bool geopend = false;
    std::optional<Tekst> tekst = open(pad, deel, &reden, &geopend);
    if (!tekst) {
        qCWarning(deel).noquote() << pad + QStringLiteral(": bestand niet te ") +
                                         (geopend ? QStringLiteral("lezen: ")
                                                  : QStringLiteral("openen: ")) +
                                         reden;
        return std::nullopt;
    }
    for (int i = 0; i < tekst->regels.size(); ++i) {
        if (kortIn(tekst->regels[i])) {
            meldTeLang(deel, pad, i + 1);
            if (teLang)
                teLang->append(i);
        }
    }
    return std::move(tekst->regels);
}

QString Recordlezer::beschrijving(Fout fout, const QString& nummer) {
    switch (fout) {
    case Fout::Geen:
        break;
    case Fout::BestandOntbreekt:
        return QStringLiteral("bestand niet te openen");
    case Fout::GeenTekst:
        return QStringLiteral("bestand niet te lezen");
    case Fout::VoorbijEinde:
        return QStringLiteral("regel %1 ontbreekt").arg(nummer.trimmed());
    case Fout::GeenGetal:
        return QStringLiteral("recordnummer \"%1\" is geen getal").arg(nummer);
    }
    return {};
}

std::optional<QStringList> Recordlezer::leesGegevens(const QString& bestand, const QString& nummer,
                                                     int velden) {
    const QString pad = WerkmapPad(QStringLiteral("Data"), bestand);
    const Record record = leesRecord(pad, nummer);
    auto meld = [&pad](const QString& wat) {
        qCWarning(lcClassical).noquote() << pad + QStringLiteral(": ") + wat;
    };
    if (record.fout != Fout::Geen) {
        meld(beschrijving(record.fout, nummer) +
             (record.reden.isEmpty() ? QString() : QStringLiteral(": ") + record.reden));
        return std::nullopt;
    }
    const int n = nummer.trimmed().toInt();
    const QString regel = QString::number(std::max(n, 1));
    if (record.velden.size() == 1 && record.velden[0].isEmpty()) {
        meld(QStringLiteral("regel %1 is leeg").arg(regel));
        return std::nullopt;
    }
    // Records are found by place; a line added or lost above would show another record's
    // name and picture under this one's music.
    bool getal = false;
    if (record.velden[0].trimmed().toInt(&getal) != std::max(n, 1) || !getal) {
        if (!record.ingekort)
            meld(QStringLiteral("regel %1 hoort bij record \"%2\", niet bij record %1")
                     .arg(regel, record.velden[0].left(20)));
        return std::nullopt;
    }
    // A line cut short has had its one line.
    if (record.velden.size() < velden && !record.ingekort)
        meld(QStringLiteral("regel %1 heeft %2 velden, %3 nodig")
                 .arg(regel)
                 .arg(record.velden.size())
                 .arg(velden));
    return record.velden;
}

} // namespace tralalino
