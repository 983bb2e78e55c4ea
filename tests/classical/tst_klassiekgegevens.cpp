// The data files that the build writes beside the program agree with the catalogue compiled
// into it and with assets/klassiek/stukken.tsv, which they are made from.

#include "base/Recordlezer.h"
#include "classical/Klassiekcatalogus.h"

#include <QFile>
#include <QMap>
#include <QTest>

using namespace tralalino;

namespace {
struct Rij {
    QString componist, titel, eeuw;
};

QString gegevenspad(const char* naam) {
    return qEnvironmentVariable("TRALALINO_PROGRAMMAMAP") + QStringLiteral("/Data/") +
           QLatin1String(naam);
}

QString naamVan(const QString& sleutel) {
    return QString::fromUtf8(Klassiekcatalogus::componist(sleutel)->naam);
}
} // namespace

class TestGegevens : public QObject {
    Q_OBJECT

    QMap<int, Rij> m_stukken; // from stukken.tsv, read here on its own

private slots:
    void initTestCase() {
        QFile tsv(qEnvironmentVariable("TRALALINO_BRONMAP") +
                  QStringLiteral("/assets/klassiek/stukken.tsv"));
        QVERIFY(tsv.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList regels = QString::fromUtf8(tsv.readAll()).split(u'\n');
        const QStringList kop = regels.first().split(u'\t');
        for (const QString& regel : regels.mid(1)) {
            if (regel.trimmed().isEmpty())
                continue;
            const QStringList v = regel.split(u'\t');
            m_stukken.insert(v[kop.indexOf(QStringLiteral("nummer"))].toInt(),
                             {v[kop.indexOf(QStringLiteral("componist"))],
                              v[kop.indexOf(QStringLiteral("titel"))].trimmed(),
                              v[kop.indexOf(QStringLiteral("eeuw"))]});
        }
        QCOMPARE(m_stukken.size(), 97);
        QCOMPARE(m_stukken.firstKey(), 1);
        QCOMPARE(m_stukken.lastKey(), 97);
    }

    // 8-bit Windows-1252 with CR LF after every line, no other line ends.
    void codering_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<int>("regels");
        QTest::newRow("Componist") << gegevenspad("Componist.txt") << 97;
        QTest::newRow("Componist2") << gegevenspad("Componist2.txt") << 27;
        QTest::newRow("Lijst2") << gegevenspad("Lijst2.txt") << 97;
    }
    void codering() {
        QFETCH(QString, pad);
        QFETCH(int, regels);
        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhoud = f.readAll();
        QVERIFY(inhoud.endsWith("\r\n"));
        QCOMPARE(inhoud.count("\r\n"), regels);
        QCOMPARE(inhoud.count('\n'), regels);
        QCOMPARE(inhoud.count('\r'), regels);
        // Béla Bartók and Saint-Saëns as single bytes, not as UTF-8.
        QVERIFY(!inhoud.contains("\xc3"));
        if (!pad.endsWith(QStringLiteral("Lijst2.txt")))
            QVERIFY(inhoud.contains("B\xe9la Bart\xf3k"));
    }

    void componist() {
        const auto regels = Recordlezer::leesRegels(gegevenspad("Componist.txt"));
        QVERIFY(regels);
        QCOMPARE(regels->size(), 97);
        for (int n = 1; n <= 97; ++n) {
            const QStringList v = Recordlezer::splits(regels->at(n - 1));
            const Rij& rij = m_stukken[n];
            QCOMPARE(v.size(), 6);
            QCOMPARE(v[0], QString::number(n));
            QCOMPARE(v[1], naamVan(rij.componist));
            QCOMPARE(v[2], rij.eeuw);
            QCOMPARE(v[3], QStringLiteral("Beeld3/componisten/") + rij.componist +
                               QStringLiteral(".gif"));
            QVERIFY(!v[4].isEmpty());
            QCOMPARE(v[5], rij.titel);
            // The title, the music and the biography belong to the same composer.
            QCOMPARE(*Klassiekcatalogus::Levensloopvak(QString::number(n)),
                     QLatin1String(Klassiekcatalogus::componist(rij.componist)->levensloop));
        }
        // Composition 5 sounds in Bach's file names but is Bartok's.
        QCOMPARE(Recordlezer::splits(regels->at(4))[1], naamVan(QStringLiteral("bartok")));
    }

    // Line k lists exactly the compositions of the composer whose button writes k.
    void componist2() {
        const auto regels = Recordlezer::leesRegels(gegevenspad("Componist2.txt"));
        QVERIFY(regels);
        QCOMPARE(regels->size(), 27);
        QSet<int> gezien;
        for (int k = 1; k <= 27; ++k) {
            const QStringList v = Recordlezer::splits(regels->at(k - 1));
            QCOMPARE(v.size(), 13);
            const QString sleutel = QLatin1String(Klassiekcatalogus::knopVanComponist(k)->sleutel);
            QCOMPARE(v[0], QString::number(k));
            QCOMPARE(v[1], naamVan(sleutel));
            QCOMPARE(v[2],
                     QStringLiteral("Beeld3/componisten/") + sleutel + QStringLiteral(".gif"));
            QList<int> verwacht;
            for (auto it = m_stukken.cbegin(); it != m_stukken.cend(); ++it)
                if (it->componist == sleutel)
                    verwacht << it.key();
            QVERIFY(verwacht.size() >= 2 && verwacht.size() <= 5);
            for (int slot = 0; slot < 5; ++slot) {
                if (slot < verwacht.size()) {
                    QCOMPARE(v[8 + slot], QString::number(verwacht[slot]));
                    QCOMPARE(v[3 + slot], m_stukken[verwacht[slot]].titel);
                    gezien.insert(verwacht[slot]);
                } else {
                    QCOMPARE(v[3 + slot], QStringLiteral("0"));
                }
            }
        }
        // Bartok's screen has his two titles, Bach's the other two.
        QCOMPARE(Recordlezer::splits(regels->at(2)).mid(8, 2), QStringList({"5", "6"}));
        QCOMPARE(Recordlezer::splits(regels->at(1)).mid(8, 2), QStringList({"3", "4"}));
        // With the 19 compositions that the menu opens directly, every one is reachable.
        for (const Componistknop& knop : Klassiekcatalogus::knoppen())
            if (knop.doel == Knopdoel::Tijdsbalk)
                gezien.insert(QByteArray(knop.nummer).toInt());
        QCOMPARE(gezien.size(), 97);
    }

    void lijst2() {
        const auto regels = Recordlezer::leesRegels(gegevenspad("Lijst2.txt"));
        QVERIFY(regels);
        QCOMPARE(regels->size(), 97);
        QStringList gelezen, verwacht;
        for (const QString& regel : *regels) {
            const QStringList v = Recordlezer::splits(regel);
            QCOMPARE(v.size(), 2);
            gelezen << v.join(u'|');
        }
        for (const Rij& rij : m_stukken)
            verwacht << rij.titel + u'|' + naamVan(rij.componist);
        gelezen.sort();
        verwacht.sort();
        QCOMPARE(gelezen, verwacht);
    }
};

QTEST_GUILESS_MAIN(TestGegevens)
#include "tst_klassiekgegevens.moc"
