#include "classical/Recordlezer.h"

#include "shell/Logboek.h"
#include "sound/Paden.h"

#include <QFile>
#include <QStringDecoder>

namespace tralalino {

namespace {
QByteArray zonderRegeleinde(QByteArray regel) {
    if (regel.endsWith('\n'))
        regel.chop(1);
    if (regel.endsWith('\r'))
        regel.chop(1);
    return regel;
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
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {Fout::BestandOntbreekt, {}};
    for (int i = 1; i < n; ++i) {
        if (bestand.atEnd())
            return {Fout::VoorbijEinde, {}};
        bestand.readLine();
    }
    if (bestand.atEnd())
        return {Fout::VoorbijEinde, {}};
    return {Fout::Geen, splits(decodeer(zonderRegeleinde(bestand.readLine())))};
}

Recordlezer::Record Recordlezer::leesRecord(const QString& pad, const QString& nummer) {
    bool getal = false;
    const int n = nummer.trimmed().toInt(&getal);
    if (!getal)
        return {Fout::GeenGetal, {}};
    return leesRecord(pad, n);
}

std::optional<QStringList> Recordlezer::leesRegels(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList regels;
    while (!bestand.atEnd())
        regels.append(decodeer(zonderRegeleinde(bestand.readLine())));
    return regels;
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
    if (record.fout != Fout::Geen) {
        qCWarning(lcClassical).noquote()
            << pad + QStringLiteral(": ") + beschrijving(record.fout, nummer);
        return std::nullopt;
    }
    if (record.velden.size() < velden)
        qCWarning(lcClassical).noquote()
            << pad + QStringLiteral(": regel %1 heeft %2 velden, %3 nodig")
                         .arg(nummer.trimmed())
                         .arg(record.velden.size())
                         .arg(velden);
    return record.velden;
}

} // namespace tralalino
