// The lookup of a table row by a text field, on a table shaped like the program's: a row
// without the field, and two rows with the same text.
#include "base/Opzoeken.h"

#include <QTest>
#include <array>

using namespace tralalino;

namespace {

struct Rij {
    const char* naam;
};
constexpr std::array<Rij, 4> tabel{
    {{.naam = nullptr}, {.naam = "b"}, {.naam = "a"}, {.naam = "a"}}};

} // namespace

class TstOpzoeken : public QObject {
    Q_OBJECT
private slots:
    void rijOpTekst() {
        // Exact text: the row without the field is not "empty", and case and blanks count.
        const struct {
            const char* naam;
            int rij; // -1: none
        } gevallen[] = {
            {"b", 1}, {"a", 2}, {"c", -1}, {"", -1}, {"A", -1}, {"a ", -1},
        };
        for (const auto& g : gevallen) {
            const Rij* gevonden = zoekRij(tabel, &Rij::naam, QString::fromLatin1(g.naam));
            QVERIFY2((gevonden ? int(gevonden - tabel.data()) : -1) == g.rij,
                     qPrintable(QStringLiteral("\"%1\"").arg(QLatin1String(g.naam))));
        }
    }
};

QTEST_APPLESS_MAIN(TstOpzoeken)
#include "tst_opzoeken.moc"
