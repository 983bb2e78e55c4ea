#include "classical/Recordlezer.h"

#include "shell/Leesbestand.h"
#include "shell/Logboek.h"
#include "sound/Paden.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace tralalino {

namespace {

// The lines of one open data file, one at a time, each bounded and decoded.
class Regels {
public:
    Regels(QFile& bestand, const QString& pad) : m_bestand(bestand), m_pad(pad) {
        if (m_bestand.peek(3) == "\xEF\xBB\xBF") {
            m_utf8 = true;
            m_bestand.skip(3);
            qCWarning(lcClassical).noquote()
                << m_pad + QStringLiteral(": begint met een UTF-8-byte-order mark; gelezen als "
                                          "UTF-8 in plaats van Windows-1252");
        }
    }

    bool klaar() const { return m_bestand.atEnd(); }

    // The next line, without its line end.
    QString volgende() {
        ++m_nummer;
        QByteArray regel;
        bool gesneden = leesRuw(&regel);
        if (regel.endsWith('\n'))
            regel.chop(1);
        if (regel.endsWith('\r'))
            regel.chop(1);
        QString tekst = m_utf8 ? QString::fromUtf8(regel) : Recordlezer::decodeer(regel);
        QStringList velden = Recordlezer::splits(tekst);
        for (QString& veld : velden) {
            if (veld.size() > Recordlezer::LangsteVeld) {
                veld.truncate(Recordlezer::LangsteVeld);
                gesneden = true;
            }
        }
        if (gesneden) {
            tekst = velden.join(u'|');
            qCWarning(lcClassical).noquote()
                << m_pad + QStringLiteral(": regel %1 is te lang; ingekort tot %2 tekens per veld")
                               .arg(m_nummer)
                               .arg(Recordlezer::LangsteVeld);
        }
        return tekst;
    }

    // Skips the next line without decoding it.
    void slaOver() {
        ++m_nummer;
        leesRuw(nullptr);
    }

private:
    // Reads up to and with the next line end, keeping at most LangsteRegel bytes in `regel`
    // (none when null): the rest of an overlong line is read past, never held. True when
    // something was left out.
    bool leesRuw(QByteArray* regel) {
        char stuk[4096];
        bool gesneden = false;
        for (;;) {
            const qint64 n = m_bestand.readLine(stuk, sizeof stuk);
            if (n <= 0)
                return gesneden;
            if (regel) {
                const qint64 plaats = Recordlezer::LangsteRegel - regel->size();
                regel->append(stuk, qsizetype(std::min(n, plaats)));
                gesneden = gesneden || n > plaats;
            }
            if (stuk[n - 1] == '\n')
                return gesneden;
        }
    }

    QFile& m_bestand;
    const QString& m_pad;
    int m_nummer = 0;
    bool m_utf8 = false;
};

} // namespace

QString Recordlezer::decodeer(const QByteArray& regel) {
    QStringDecoder decoder("windows-1252");
    return decoder(regel);
}

QStringList Recordlezer::splits(const QString& regel) {
    return regel.split(u'|', Qt::KeepEmptyParts);
}

Recordlezer::Record Recordlezer::leesRecord(const QString& pad, int n) {
    QFile bestand(pad);
    if (QString reden = openOmTeLezen(bestand); !reden.isEmpty())
        return {Fout::BestandOntbreekt, {}, reden};
    Regels regels(bestand, pad);
    for (int i = 1; i < n; ++i) {
        if (regels.klaar())
            return {Fout::VoorbijEinde, {}, {}};
        regels.slaOver();
    }
    if (regels.klaar())
        return {Fout::VoorbijEinde, {}, {}};
    return {Fout::Geen, splits(regels.volgende()), {}};
}

Recordlezer::Record Recordlezer::leesRecord(const QString& pad, const QString& nummer) {
    bool getal = false;
    const int n = nummer.trimmed().toInt(&getal);
    if (!getal)
        return {Fout::GeenGetal, {}, {}};
    return leesRecord(pad, n);
}

std::optional<QStringList> Recordlezer::leesRegels(const QString& pad) {
    QFile bestand(pad);
    if (const QString reden = openOmTeLezen(bestand); !reden.isEmpty()) {
        qCWarning(lcClassical).noquote()
            << pad + QStringLiteral(": bestand niet te openen: ") + reden;
        return std::nullopt;
    }
    Regels regels(bestand, pad);
    QStringList uit;
    while (!regels.klaar())
        uit.append(regels.volgende());
    return uit;
}

QString Recordlezer::beschrijving(Fout fout, const QString& nummer) {
    switch (fout) {
    case Fout::Geen:
        break;
    case Fout::BestandOntbreekt:
        return QStringLiteral("bestand niet te openen");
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
        meld(QStringLiteral("regel %1 hoort bij record \"%2\", niet bij record %1")
                 .arg(regel, record.velden[0].left(20)));
        return std::nullopt;
    }
    if (record.velden.size() < velden)
        meld(QStringLiteral("regel %1 heeft %2 velden, %3 nodig")
                 .arg(regel)
                 .arg(record.velden.size())
                 .arg(velden));
    return record.velden;
}

} // namespace tralalino
