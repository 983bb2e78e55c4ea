#include "search/Lijst1.h"

#include "search/Eersteeditie.h"
#include "search/Zoeklijst.h"
#include "songs/Liedjescatalogus.h"
#include "songs/Luisterlied.h"

#include <algorithm>

namespace tralalino {

QStringList lijst1Regels() {
    const auto janee = [](bool b) { return b ? QStringLiteral("ja") : QStringLiteral("neen"); };
    QStringList regels;
    for (const Liedjeslijst& lijst : Liedjescatalogus::lijsten()) {
        const QString nummer = QString::fromUtf8(lijst.lijstnummer);
        if (nummer.isEmpty())
            continue; // the tune lists cannot be reached from the search
        for (int n = 1; n <= 10; ++n) {
            const Liedje& liedje = lijst.liedje(n);
            QString titel = liedje.caption();
            titel.remove(0, 4); // "*** "
            titel = titel.trimmed();
            QStringList velden{titel, QString::fromUtf8(lijst.deel), nummer};
            if (const Luisterlied* lied = liedje.luisterlied)
                velden << janee(lied->heeftTekst()) << janee(lied->heeftNotenblad)
                       << janee(lied->heeftMuziek()) << janee(lied->heeftGezongen);
            else // played straight from its list: a tune, nothing more
                velden << janee(false) << janee(false) << janee(true) << janee(false);
            regels << velden.join(u'|');
        }
    }
    for (const EersteEditieLied& lied : eersteEditieLiedjes())
        regels << QStringList{QString::fromUtf8(lied.titel),
                              QString::fromUtf8(lied.deel),
                              QString::fromUtf8(lied.lijstnummer),
                              QStringLiteral("ja"),
                              QStringLiteral("neen"),
                              QStringLiteral("ja"),
                              QStringLiteral("neen")}
                      .join(u'|');
    std::stable_sort(regels.begin(), regels.end(), [](const QString& a, const QString& b) {
        return vouw(a.section(u'|', 0, 0)) < vouw(b.section(u'|', 0, 0));
    });
    return regels;
}

} // namespace tralalino
