#include "search/Zoeklijst.h"

#include "classical/Recordlezer.h"
#include "shell/Logboek.h"

namespace tralalino {

QStringList Zoeklijst::titels() const {
    QStringList t;
    t.reserve(int(regels.size()));
    for (const QStringList& r : regels)
        t << r.value(0);
    return t;
}

QString Zoeklijst::veld(int index, int positie) const {
    if (index < 0 || index >= int(regels.size()))
        return {};
    return regels[std::size_t(index)].value(positie - 1);
}

Zoeklijst Zoeklijst::lees(const QString& pad, int aantalVelden) {
    Zoeklijst lijst;
    const std::optional<QStringList> inhoud = Recordlezer::leesRegels(pad);
    if (!inhoud) {
        qCWarning(lcSearch).noquote() << QStringLiteral("zoeklijst ontbreekt: ") + pad;
        return lijst;
    }
    int kort = 0;
    for (const QString& regel : *inhoud) {
        QStringList velden = Recordlezer::splits(regel);
        if (velden.size() < aantalVelden) {
            ++kort;
            while (velden.size() < aantalVelden)
                velden << QString();
        }
        lijst.regels.push_back(velden);
    }
    if (kort > 0)
        qCWarning(lcSearch).noquote() << QStringLiteral("%1: %2 regel(s) met minder dan %3 velden")
                                             .arg(pad)
                                             .arg(kort)
                                             .arg(aantalVelden);
    return lijst;
}

QString vouw(const QString& tekst) {
    QString uit;
    for (const QChar c : tekst.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            uit += c;
    return uit.toCaseFolded();
}

int eersteMetBegin(const QStringList& titels, const QString& begin) {
    if (begin.isEmpty())
        return -1;
    const QString gevouwen = vouw(begin);
    for (int i = 0; i < titels.size(); ++i)
        if (vouw(titels[i]).startsWith(gevouwen))
            return i;
    return -1;
}

bool isEersteEditie(const QString& lijstnummer) {
    static const QStringList nummers = {"1", "2", "3",  "4",  "5",  "6", "7",
                                        "8", "9", "17", "18", "19", "20"};
    return nummers.contains(lijstnummer);
}

} // namespace tralalino
