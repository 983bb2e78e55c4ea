#include "search/Zoeklijst.h"

#include "base/Logboek.h"
#include "base/Recordlezer.h"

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
    // A file that cannot be read, and a line cut short, have had their line from the reader.
    QList<int> teLang;
    const std::optional<QStringList> inhoud = Recordlezer::leesRegels(pad, lcSearch, &teLang);
    if (!inhoud)
        return lijst;
    if (inhoud->isEmpty())
        qCWarning(lcSearch).noquote() << pad + QStringLiteral(": de zoeklijst is leeg");
    QStringList kort; // line numbers, for one line that says which
    for (int i = 0; i < inhoud->size(); ++i) {
        QStringList velden = Recordlezer::splits(inhoud->at(i));
        if (velden.size() < aantalVelden) {
            if (!teLang.contains(i))
                kort << QString::number(i + 1);
            while (velden.size() < aantalVelden)
                velden << QString();
        }
        lijst.regels.push_back(velden);
    }
    if (!kort.isEmpty()) {
        // A file of random bytes would give a line for each of its lines: the first few say
        // enough.
        const qsizetype aantal = kort.size();
        if (aantal > MeldKorteRegels)
            kort = kort.first(MeldKorteRegels) << QStringLiteral("...");
        qCWarning(lcSearch).noquote()
            << pad + QStringLiteral(": %1 regel(s) met minder dan %2 velden (regel %3)")
                         .arg(aantal)
                         .arg(aantalVelden)
                         .arg(kort.join(QStringLiteral(", ")));
    }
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
