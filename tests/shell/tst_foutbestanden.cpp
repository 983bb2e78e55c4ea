// Every kind of file the program reads at run time, damaged in every way a child's computer
// can damage it. Each case gives exactly one line on standard error, a neutral result (no
// picture, no sound, no record, a short or empty list), and a screen that still answers.
#include "classical/Componist.h"
#include "classical/Muziekstuk.h"
#include "classical/Recordlezer.h"
#include "search/ui/FrmZoek.h"
#include "search/ui/ZoekCombo.h"
#include "shell/Sessie.h"
#include "shell/ui/AlleSchermen.h"
#include "shell/ui/Berichten.h"
#include "shell/ui/KlikLabel.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Scherm.h"
#include "shell/ui/Schermen.h"
#include "sound/Menger.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

using namespace tralalino;

namespace {

// The program with its real players (no soundfont: MIDI files are read and checked, then stay
// silent) and every message box answered yes.
struct Programma {
    Menger menger;
    Omgeving omgeving{{}, menger.MediaPlayer1(), menger.MediaPlayer2()};
    std::unique_ptr<Schermen> schermen;

    Programma() {
        installeerToegankelijkheid();
        registreerAlleSchermen();
        schermen = std::make_unique<Schermen>(omgeving);
        schermen->zetEinde([] {});
        Berichten::antwoordVoorTest([](const QString&, const QString&) { return true; });
    }
    ~Programma() {
        Berichten::antwoordVoorTest({});
        schermen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Scherm* start() { return schermen->OpenScherm(QStringLiteral("frmStart"), false); }
    template <typename T = QWidget> T* control(const char* naam) const {
        return schermen->getoond()->findChild<T*>(QLatin1String(naam));
    }
    // The shown screen still takes typing and clicks.
    bool bruikbaar() {
        if (auto* naam = control<QLineEdit>("txtNaam")) {
            naam->clear();
            QTest::keyClicks(naam, QStringLiteral("Anna"));
            return omgeving.sessie.lees(Sessie::txtNaam) == QStringLiteral("Anna");
        }
        auto* sluiten = control<QPushButton>("cmdEinde");
        if (!sluiten)
            return false;
        QTest::mouseClick(sluiten, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return schermen->getoond() && schermen->getoond()->soort() == QStringLiteral("frmMenu");
    }
};

QByteArray lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhoud);
}

void kopieerMap(const QString& van, const QString& naar) {
    QDir().mkpath(naar);
    for (const QFileInfo& info :
         QDir(van).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (info.isDir())
            kopieerMap(info.filePath(), naar + u'/' + info.fileName());
        else
            QFile::copy(info.filePath(), naar + u'/' + info.fileName());
    }
}

QList<QByteArray> regelsVan(const QByteArray& inhoud) {
    QList<QByteArray> regels = inhoud.split('\n');
    if (!regels.isEmpty() && regels.last().isEmpty())
        regels.removeLast();
    return regels;
}

QByteArray samen(const QList<QByteArray>& regels) {
    QByteArray uit;
    for (const QByteArray& r : regels)
        uit += r + '\n';
    return uit;
}

// The record the data cases aim at: the fifth, Béla Bartók's piece and composer.
constexpr int Doelrecord = 5;

// Damages the file at `pad` (original bytes `origineel`, the aimed line `regel`, counted from
// 1) in the way named by `geval`.
void beschadig(const QString& pad, const QByteArray& origineel, int regel, const QString& geval) {
    QFile::remove(pad);
    QList<QByteArray> regels = regelsVan(origineel);
    const int i = regel - 1;
    if (geval == u"ontbreekt") {
    } else if (geval == u"leeg") {
        schrijf(pad, {});
    } else if (geval == u"afgebroken") {
        if (regel == 0) { // a picture or sound: its first third
            schrijf(pad, origineel.left(origineel.size() / 3));
        } else { // a data file: cut in the middle of the aimed line
            regels = regels.mid(0, i + 1);
            regels[i] = regels[i].left(regels[i].size() / 2);
            schrijf(pad, samen(regels).chopped(1));
        }
    } else if (geval == u"willekeurig") {
        QRandomGenerator toeval(14);
        QByteArray bytes(4096, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(toeval.bounded(256));
        schrijf(pad, bytes);
    } else if (geval == u"map") {
        QDir().mkpath(pad);
    } else if (geval == u"fifo") {
        QVERIFY(::mkfifo(QFile::encodeName(pad).constData(), 0600) == 0);
    } else if (geval == u"bom") {
        QStringDecoder cp1252("windows-1252");
        schrijf(pad, "\xEF\xBB\xBF" + QString(cp1252(origineel)).toUtf8());
    } else if (geval == u"verschoven") {
        regels.prepend("Bovenaan\r");
        schrijf(pad, samen(regels));
    } else if (geval == u"kort") {
        // A record keeps its number and one field; a search line only its title.
        regels[i] = regels[i].split('|').mid(0, regel == 1 ? 1 : 2).join('|') + '\r';
        schrijf(pad, samen(regels));
    } else if (geval == u"lang") {
        QList<QByteArray> velden = regels[i].split('|');
        velden[regel == 1 ? 0 : 1] = QByteArray(1 << 20, 'a');
        regels[i] = velden.join('|');
        schrijf(pad, samen(regels));
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown case ") + geval));
    }
}

const QStringList algemeen = {"ontbreekt", "leeg", "afgebroken", "willekeurig", "map", "fifo"};
const QStringList gegevensgevallen = {"bom", "verschoven", "kort", "lang"};

} // namespace

class TstFoutbestanden : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    QString m_programmamap; // the built program folder, with the files as they should be
    QString m_mp3;          // a sung version from it

    // Where a file of each kind lives: pictures beside the program, the rest under the
    // working directory.
    QString pad(const QString& soort) const {
        if (soort == u"prent")
            return QCoreApplication::applicationDirPath() + QStringLiteral("/Beeld3/zingen.gif");
        if (soort == u"midi")
            return m_map.path() + QStringLiteral("/Geluid/universe.mid");
        if (soort == u"mp3")
            return m_map.path() + QStringLiteral("/Geluid3/") + m_mp3;
        return m_map.path() + QStringLiteral("/Data/") + soort;
    }
    QString bron(const QString& soort) const {
        const QString p = pad(soort);
        if (soort == u"prent")
            return m_programmamap + QStringLiteral("/Beeld3/zingen.gif");
        return m_programmamap + p.mid(m_map.path().size());
    }

private slots:
    void initTestCase() {
        m_programmamap = qEnvironmentVariable("TRALALINO_PROGRAMMAMAP");
        QVERIFY(QFile::exists(m_programmamap + QStringLiteral("/Data/Componist.txt")));
        const QStringList mp3s =
            QDir(m_programmamap + QStringLiteral("/Geluid3")).entryList({"*.mp3"}, QDir::Files);
        if (!mp3s.isEmpty())
            m_mp3 = mp3s.first();
        // The pictures stand beside this test as beside the program; the sounds and data in
        // the working directory.
        for (const char* map : {"Beeld3", "Beeld4"})
            kopieerMap(m_programmamap + u'/' + QLatin1String(map),
                       QCoreApplication::applicationDirPath() + u'/' + QLatin1String(map));
        for (const char* map : {"Geluid", "Geluid3", "Data"})
            kopieerMap(m_programmamap + u'/' + QLatin1String(map),
                       m_map.path() + u'/' + QLatin1String(map));
        QDir::setCurrent(m_map.path());
    }

    void bestand_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("geval");
        QTest::addColumn<QString>("regel"); // what the one line on standard error says

        const QString prent = QStringLiteral("afbeelding niet te lezen: .*Beeld3/zingen\\.gif");
        for (const QString& geval : algemeen) {
            QTest::addRow("prent %s", qPrintable(geval)) << "prent" << geval << prent;
            QTest::addRow("midi %s", qPrintable(geval))
                << "midi" << geval
                << "MediaPlayer1 speelt \".*universe\\.mid\" (niet|maar ten dele): ";
            QTest::addRow("mp3 %s", qPrintable(geval))
                << "mp3" << geval << "MediaPlayer2 speelt \".*\\.mp3\" (niet|maar ten dele): ";
        }
        const QStringList openen = {"het bestand bestaat niet", "", "", "", "dit is een map",
                                    "geen gewoon bestand"};
        for (const char* naam : {"Componist.txt", "Componist2.txt"}) {
            const QString n = QRegularExpression::escape(QLatin1String(naam));
            const QString velden = naam == QByteArray("Componist.txt") ? "6" : "13";
            const QStringList verwacht = {n + ": bestand niet te openen: het bestand bestaat niet",
                                          n + ": regel 5 ontbreekt",
                                          n + ": regel 5 heeft \\d+ velden, " + velden + " nodig",
                                          n + ": regel 5 (ontbreekt|is leeg|hoort bij record)",
                                          n + ": bestand niet te openen: dit is een map",
                                          n + ": bestand niet te openen: geen gewoon bestand",
                                          n + ": begint met een UTF-8-byte-order mark",
                                          n + ": regel 5 hoort bij record \"4\"",
                                          n + ": regel 5 heeft 2 velden, " + velden + " nodig",
                                          n + ": regel 5 is te lang"};
            const QStringList gevallen = algemeen + gegevensgevallen;
            for (int i = 0; i < gevallen.size(); ++i)
                QTest::addRow("%s %s", naam, qPrintable(gevallen[i]))
                    << naam << gevallen[i] << verwacht[i];
        }
        for (const char* naam : {"Lijst1.txt", "Lijst2.txt"}) {
            const QString n = QRegularExpression::escape(QLatin1String(naam));
            const QString velden = naam == QByteArray("Lijst1.txt") ? "7" : "2";
            const QString kort = n + ": \\d+ regel\\(s\\) met minder dan " + velden + " velden";
            const QStringList verwacht = {n + ": bestand niet te openen: het bestand bestaat niet",
                                          n + ": de zoeklijst is leeg",
                                          kort + " \\(regel 1\\)",
                                          kort,
                                          n + ": bestand niet te openen: dit is een map",
                                          n + ": bestand niet te openen: geen gewoon bestand",
                                          n + ": begint met een UTF-8-byte-order mark",
                                          kort + " \\(regel 1\\)",
                                          kort + " \\(regel 1\\)",
                                          n + ": regel 1 is te lang"};
            const QStringList gevallen = algemeen + gegevensgevallen;
            for (int i = 0; i < gevallen.size(); ++i)
                QTest::addRow("%s %s", naam, qPrintable(gevallen[i]))
                    << naam << gevallen[i] << verwacht[i];
        }
    }

    void bestand() {
        QFETCH(QString, soort);
        QFETCH(QString, geval);
        QFETCH(QString, regel);
        if (soort == u"mp3" && m_mp3.isEmpty())
            QSKIP("no sung versions built");
        const bool lijst = soort.startsWith(QLatin1String("Lijst"));
        const bool record = soort.startsWith(QLatin1String("Componist"));
        const QByteArray origineel = lees(bron(soort));
        const int doelregel = record ? Doelrecord : lijst ? 1 : 0;
        // "afgebroken" in a search list cuts its first line.
        beschadig(pad(soort), origineel, doelregel, geval);

        Programma p;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(regel));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

        if (soort == u"prent") {
            p.start();
            QVERIFY(p.control<Prent>("imgZing")->beeld().isNull());
        } else if (soort == u"midi") {
            p.start();
            // Nothing plays, or what could be read of it.
            QVERIFY(geval == u"afgebroken" ||
                    p.menger.MediaPlayer1().playState() == MediaSpeler::Gestopt);
        } else if (soort == u"mp3") {
            p.start();
            Speler& speler = p.menger.MediaPlayer2();
            speler.setFile(pad(soort));
            speler.play();
            QCOMPARE(speler.playState(),
                     geval == u"afgebroken" ? MediaSpeler::Speelt : MediaSpeler::Gestopt);
        } else if (record) {
            p.start();
            const QByteArray goed = regelsVan(origineel).value(Doelrecord - 1);
            const QString naam = Recordlezer::splits(Recordlezer::decodeer(goed)).value(1);
            const std::optional<QString> gelezen = soort == u"Componist.txt"
                                                       ? Muziekstuk::lees(QStringLiteral("5")).naam
                                                       : Componist::lees(QStringLiteral("5")).naam;
            if (geval == u"bom" || geval == u"kort" || geval == u"afgebroken")
                QCOMPARE(gelezen.value_or(QString()), naam);
            else if (geval == u"lang")
                QCOMPARE(gelezen.value_or(QString()), QString(Recordlezer::LangsteVeld, u'a'));
            else
                QVERIFY2(!gelezen, qPrintable(gelezen.value_or(QString())));
        } else if (lijst) {
            p.start();
            auto* zoek = qobject_cast<FrmZoek*>(
                p.schermen->OpenScherm(soort == u"Lijst1.txt" ? QStringLiteral("frmLijst1")
                                                              : QStringLiteral("frmLijst2")));
            QVERIFY(zoek);
            QListWidget* titels = zoek->cboZoek->lijst();
            const QString eerste =
                Recordlezer::splits(Recordlezer::decodeer(regelsVan(origineel).value(0).chopped(1)))
                    .value(0);
            if (geval == u"bom")
                QCOMPARE(titels->item(0)->text(), eerste);
            for (int i = 0; i < titels->count(); ++i)
                QVERIFY(titels->item(i)->text().size() <= Recordlezer::LangsteVeld);
            // Choosing any title leaves a usable screen.
            for (int i = 0; i < std::min(titels->count(), 5); ++i)
                zoek->cboZoek->kies(i);
        }
        QVERIFY(p.bruikbaar());
    }

    void cleanup() {
        // Each case starts from whole files.
        for (const QString& soort : QStringList{"prent", "midi", "mp3", "Componist.txt",
                                                "Componist2.txt", "Lijst1.txt", "Lijst2.txt"}) {
            if (soort == u"mp3" && m_mp3.isEmpty())
                continue;
            const QString p = pad(soort);
            QDir(p).removeRecursively();
            QFile::remove(p);
            QFile::copy(bron(soort), p);
        }
    }
};

QTEST_MAIN(TstFoutbestanden)
#include "tst_foutbestanden.moc"
