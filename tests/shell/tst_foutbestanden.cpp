// Every kind of file the program reads at run time, damaged in every way a child's computer
// can damage it. Each case gives exactly one line on standard error, a neutral result (no
// picture, no sound, no record, a short or empty list), and a screen that still answers.
#include "app/AlleSchermen.h"
#include "base/Recordlezer.h"
#include "classical/Componist.h"
#include "classical/Muziekstuk.h"
#include "search/ui/FrmZoek.h"
#include "search/ui/ZoekCombo.h"
#include "shell/Sessie.h"
#include "shell/ui/Berichten.h"
#include "shell/ui/KlikLabel.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Scherm.h"
#include "shell/ui/Schermen.h"
#include "sound/Geluidsmodule.h"
#include "sound/Menger.h"
#include "sound/MidiBestand.h"
#include "tests/support/Bestanden.h"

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
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <memory>
#include <sys/stat.h>

using namespace tralalino;
using namespace tralalino::test;

namespace {

// The categories of the warnings that reach the test's own handler, in order.
QStringList& delen() {
    static QStringList d;
    return d;
}
QtMessageHandler& vorigeAfhandeling() {
    static QtMessageHandler h = nullptr;
    return h;
}
void noteerDeel(QtMsgType soort, const QMessageLogContext& context, const QString& tekst) {
    if (soort == QtWarningMsg)
        delen() << QString::fromUtf8(context.category ? context.category : "");
    vorigeAfhandeling()(soort, context, tekst);
}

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
// 1) in the way named by `geval`. False when that cannot be done, or the case is unknown.
[[nodiscard]] bool beschadig(const QString& pad, const QByteArray& origineel, int regel,
                             const QString& geval) {
    QFile::remove(pad);
    QList<QByteArray> regels = regelsVan(origineel);
    const int i = regel - 1;
    if (geval == u"ontbreekt") {
        return true;
    } else if (geval == u"leeg") {
        return schrijf(pad, {});
    } else if (geval == u"afgebroken" && pad.endsWith(QLatin1String(".so"))) {
        // Halfway through what the loader maps: the rest of the file (symbols, debugging
        // information) is never read by it.
        Elf64_Ehdr kop;
        std::memcpy(&kop, origineel.constData(), sizeof kop);
        quint64 eind = 0;
        for (int n = 0; n < kop.e_phnum; ++n) {
            Elf64_Phdr segment;
            std::memcpy(&segment, origineel.constData() + kop.e_phoff + n * sizeof segment,
                        sizeof segment);
            if (segment.p_type == PT_LOAD)
                eind = std::max<quint64>(eind, segment.p_offset + segment.p_filesz);
        }
        return schrijf(pad, origineel.left(qsizetype(eind / 2)));
    } else if (geval == u"afgebroken") {
        if (regel == 0) { // a picture or sound: its first third
            return schrijf(pad, origineel.left(origineel.size() / 3));
        } else { // a data file: cut in the middle of the aimed line
            regels = regels.mid(0, i + 1);
            regels[i] = regels[i].left(regels[i].size() / 2);
            return schrijf(pad, samen(regels).chopped(1));
        }
    } else if (geval == u"willekeurig") {
        QRandomGenerator toeval(14);
        QByteArray bytes(4096, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(toeval.bounded(256));
        return schrijf(pad, bytes);
    } else if (geval == u"map") {
        return QDir().mkpath(pad);
    } else if (geval == u"fifo") {
        return ::mkfifo(QFile::encodeName(pad).constData(), 0600) == 0;
    } else if (geval == u"bom") {
        QStringDecoder cp1252("windows-1252");
        return schrijf(pad, "\xEF\xBB\xBF" + QString(cp1252(origineel)).toUtf8());
    } else if (geval == u"verschoven") {
        regels.prepend("Bovenaan\r");
        return schrijf(pad, samen(regels));
    } else if (geval == u"kort") {
        // A record keeps its number and one field; a search line only its title.
        regels[i] = regels[i].split('|').mid(0, regel == 1 ? 1 : 2).join('|') + '\r';
        return schrijf(pad, samen(regels));
    } else if (geval == u"lang") {
        QList<QByteArray> velden = regels[i].split('|');
        velden[regel == 1 ? 0 : 1] = QByteArray(1 << 20, 'a');
        regels[i] = velden.join('|');
        return schrijf(pad, samen(regels));
    } else if (geval == u"kring") {
        const QString ander = pad + QStringLiteral(".ander");
        return QFile::link(ander, pad) && QFile::link(pad, ander);
    } else if (geval == u"utf16le" || geval == u"utf16be") {
        QStringDecoder cp1252("windows-1252");
        const QString tekst = cp1252(origineel);
        QStringEncoder naar(geval == u"utf16le" ? QStringConverter::Utf16LE
                                                : QStringConverter::Utf16BE);
        // Little-endian with its byte-order mark, big-endian without: both are unmistakable.
        return schrijf(pad,
                       (geval == u"utf16le" ? QByteArray("\xFF\xFE") : QByteArray()) + naar(tekst));
    } else if (geval == u"cr") {
        return schrijf(pad, QByteArray(origineel).replace("\r\n", "\r"));
    } else if (geval == u"nul") {
        regels[i].insert(regels[i].size() / 2, '\0');
        return schrijf(pad, samen(regels));
    } else if (geval == u"regel") { // one line of a megabyte, no field separator in it
        regels[i] = QByteArray(1 << 20, 'a') + '\r';
        return schrijf(pad, samen(regels));
    } else if (geval == u"smpte") { // 25 frames a second, 40 ticks a frame
        QByteArray midi = origineel;
        midi[12] = char(0xe7);
        midi[13] = char(40);
        return schrijf(pad, midi);
    } else if (geval == u"sporen") { // the song, then empty tracks up to 200
        QByteArray midi = origineel;
        const int sporen = quint8(midi[10]) << 8 | quint8(midi[11]);
        for (int n = sporen; n < 200; ++n)
            midi += QByteArray("MTrk\0\0\0\x04\0\xff\x2f\0", 12);
        midi[10] = char(0);
        midi[11] = char(200);
        return schrijf(pad, midi);
    } else if (geval == u"ruis") { // random bytes behind frame headers
        QRandomGenerator toeval(7);
        QByteArray bytes(64 * 1024, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(toeval.bounded(256));
        // Each a valid header (MPEG-1 layer III, 128 kbit/s, 44.1 kHz), one frame apart.
        for (qsizetype p = 0; p + 4 < bytes.size(); p += 417)
            bytes.replace(p, 4, "\xFF\xFB\x90\x64", 4);
        return schrijf(pad, bytes);
    } else if (geval == u"vreemd") { // a shared library for another processor
        QByteArray bibliotheek = origineel;
        const quint16 machine = EM_AARCH64;
        bibliotheek.replace(offsetof(Elf64_Ehdr, e_machine), 2,
                            reinterpret_cast<const char*>(&machine), 2);
        return schrijf(pad, bibliotheek);
    } else if (geval == u"zonder ingang") { // a plain C library, but not the sound module
        void* zlib = dlopen("libz.so.1", RTLD_LAZY);
        link_map* kaart = nullptr;
        const bool gemaakt = zlib && dlinfo(zlib, RTLD_DI_LINKMAP, &kaart) == 0 &&
                             QFile::copy(QFile::decodeName(kaart->l_name), pad);
        if (zlib)
            dlclose(zlib);
        return gemaakt;
    }
    return false; // a case this function does not know
}

const QStringList algemeen = {"ontbreekt", "leeg", "afgebroken", "willekeurig",
                              "map",       "fifo", "kring"};
const QStringList gegevensgevallen = {"bom",     "verschoven", "kort", "lang", "regel",
                                      "utf16le", "utf16be",    "cr",   "nul"};

} // namespace

class TstFoutbestanden : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    QString m_programmamap;  // the built program folder, with the files as they should be
    QString m_mp3;           // a sung version from it, or only a name for the noise
    bool m_gezongen = false; // the build made the sung versions

    // Where a file of each kind lives: pictures beside the program, the rest under the
    // working directory.
    QString pad(const QString& soort) const {
        if (soort == u"prent")
            return QCoreApplication::applicationDirPath() + QStringLiteral("/Beeld3/zingen.gif");
        if (soort == u"midi")
            return m_map.path() + QStringLiteral("/Geluid/universe.mid");
        if (soort == u"mp3")
            return m_map.path() + QStringLiteral("/Geluid3/") + m_mp3;
        if (soort == u"module")
            return m_map.path() + QStringLiteral("/modules/geluid.so");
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
        vorigeAfhandeling() = qInstallMessageHandler(noteerDeel);
        m_programmamap = qEnvironmentVariable("TRALALINO_PROGRAMMAMAP");
        QVERIFY(QFile::exists(m_programmamap + QStringLiteral("/Data/Componist.txt")));
        const QStringList mp3s =
            QDir(m_programmamap + QStringLiteral("/Geluid3")).entryList({"*.mp3"}, QDir::Files);
        if (!mp3s.isEmpty())
            m_mp3 = mp3s.first();
        m_gezongen = !m_mp3.isEmpty();
        if (!m_gezongen)
            m_mp3 = QStringLiteral("ruis.mp3");
        // The pictures stand beside this test as beside the program; the sounds and data in
        // the working directory.
        for (const char* map : {"Beeld3", "Beeld4"})
            kopieerMap(m_programmamap + u'/' + QLatin1String(map),
                       QCoreApplication::applicationDirPath() + u'/' + QLatin1String(map));
        for (const char* map : {"Geluid", "Geluid3", "Data", "modules"})
            kopieerMap(m_programmamap + u'/' + QLatin1String(map),
                       m_map.path() + u'/' + QLatin1String(map));
        QDir::setCurrent(m_map.path());
    }

    void bestand_data() {
        QTest::addColumn<QString>("soort");
        QTest::addColumn<QString>("geval");
        QTest::addColumn<QString>("regel"); // what the one line on standard error says
        QTest::addColumn<QString>("deel");  // and in which part's category

        const QString kring = QStringLiteral(".*symbolische koppelingen in een kring");
        const QString prent = QStringLiteral("afbeelding niet te lezen: .*Beeld3/zingen\\.gif");
        const QString midi = "MediaPlayer1 speelt \".*universe\\.mid\" (niet|maar ten dele): ";
        const QString mp3 = "MediaPlayer2 speelt \".*\\.mp3\" (niet|maar ten dele): ";
        for (const QString& geval : algemeen) {
            const QString waarom = geval == u"kring" ? kring : QString();
            QTest::addRow("prent %s", qPrintable(geval))
                << "prent" << geval << prent + waarom << "tralalino.shell";
            QTest::addRow("midi %s", qPrintable(geval))
                << "midi" << geval << midi + waarom << "tralalino.sound";
            QTest::addRow("mp3 %s", qPrintable(geval))
                << "mp3" << geval << mp3 + waarom << "tralalino.sound";
        }
        // Files that are whole, but play as silence because of what they are.
        QTest::newRow("midi smpte") << "midi"
                                    << "smpte" << midi + "SMPTE-tijdsindeling"
                                    << "tralalino.sound";
        QTest::newRow("midi sporen")
            << "midi"
            << "sporen"
            << midi + QStringLiteral("200 sporen; de synthesizer speelt er hoogstens %1")
                          .arg(MeesteSporen)
            << "tralalino.sound";
        QTest::newRow("mp3 ruis") << "mp3"
                                  << "ruis" << mp3 + "geen MP3-frame"
                                  << "tralalino.sound";

        // The sound module, checked before the loader gets it: it names the file it looked for
        // and the true reason, the loader's own words where the loader was asked.
        const QString module = "geluidsmodule \".*/modules/geluid\\.so\" niet te laden: ";
        const QStringList modulegevallen = algemeen + QStringList{"vreemd", "zonder ingang"};
        const QStringList waarom = {"het bestand bestaat niet",
                                    "geen ELF-bestand",
                                    "afgebroken: segment \\d+ reikt tot byte \\d+, het bestand is",
                                    "geen ELF-bestand",
                                    "dit is een map",
                                    "geen gewoon bestand",
                                    kring.mid(2),
                                    "een bibliotheek voor een andere processor",
                                    ".*: undefined symbol: tralalino_maak_geluidsmotor"};
        for (int i = 0; i < modulegevallen.size(); ++i)
            QTest::addRow("module %s", qPrintable(modulegevallen[i]))
                << "module" << modulegevallen[i] << module + waarom[i] << "tralalino.sound";

        const QString nul = QStringLiteral(": bestand niet te lezen: bevat NUL-bytes");
        const QString utf16le =
            QStringLiteral(": begint met een UTF-16-byte-order mark \\(little-endian\\)");
        const QString utf16be =
            QStringLiteral(": is UTF-16 \\(big-endian\\) zonder byte-order mark");
        const QString cr = QStringLiteral(": de regels eindigen op CR alleen");
        for (const char* naam : {"Componist.txt", "Componist2.txt"}) {
            const QString n = QRegularExpression::escape(QLatin1String(naam));
            const QString velden = naam == QByteArray("Componist.txt") ? "6" : "13";
            const QStringList verwacht = {n + ": bestand niet te openen: het bestand bestaat niet",
                                          n + ": regel 5 ontbreekt",
                                          n + ": regel 5 heeft \\d+ velden, " + velden + " nodig",
                                          n + nul,
                                          n + ": bestand niet te openen: dit is een map",
                                          n + ": bestand niet te openen: geen gewoon bestand",
                                          n + ": bestand niet te openen" + kring,
                                          n + ": begint met een UTF-8-byte-order mark",
                                          n + ": regel 5 hoort bij record \"4\"",
                                          n + ": regel 5 heeft 2 velden, " + velden + " nodig",
                                          n + ": regel 5 is te lang",
                                          n + ": regel 5 is te lang",
                                          n + utf16le,
                                          n + utf16be,
                                          n + cr,
                                          n + nul};
            const QStringList gevallen = algemeen + gegevensgevallen;
            for (int i = 0; i < gevallen.size(); ++i)
                QTest::addRow("%s %s", naam, qPrintable(gevallen[i]))
                    << naam << gevallen[i] << verwacht[i] << "tralalino.classical";
        }
        for (const char* naam : {"Lijst1.txt", "Lijst2.txt"}) {
            const QString n = QRegularExpression::escape(QLatin1String(naam));
            const QString velden = naam == QByteArray("Lijst1.txt") ? "7" : "2";
            const QString kort = n + ": \\d+ regel\\(s\\) met minder dan " + velden + " velden";
            const QStringList verwacht = {n + ": bestand niet te openen: het bestand bestaat niet",
                                          n + ": de zoeklijst is leeg",
                                          kort + " \\(regel 1\\)",
                                          n + nul,
                                          n + ": bestand niet te openen: dit is een map",
                                          n + ": bestand niet te openen: geen gewoon bestand",
                                          n + ": bestand niet te openen" + kring,
                                          n + ": begint met een UTF-8-byte-order mark",
                                          kort + " \\(regel 1\\)",
                                          kort + " \\(regel 1\\)",
                                          n + ": regel 1 is te lang",
                                          n + ": regel 1 is te lang",
                                          n + utf16le,
                                          n + utf16be,
                                          n + cr,
                                          n + nul};
            const QStringList gevallen = algemeen + gegevensgevallen;
            for (int i = 0; i < gevallen.size(); ++i)
                QTest::addRow("%s %s", naam, qPrintable(gevallen[i]))
                    << naam << gevallen[i] << verwacht[i] << "tralalino.search";
        }
    }

    void bestand() {
        QFETCH(QString, soort);
        QFETCH(QString, geval);
        QFETCH(QString, regel);
        QFETCH(QString, deel);
        if (soort == u"mp3" && !m_gezongen && geval != u"ruis")
            QSKIP("no sung versions built");
        const bool lijst = soort.startsWith(QLatin1String("Lijst"));
        const bool record = soort.startsWith(QLatin1String("Componist"));
        const QByteArray origineel = lees(bron(soort));
        const int doelregel = record ? Doelrecord : lijst ? 1 : 0;
        // "afgebroken" in a search list cuts its first line.
        QVERIFY2(beschadig(pad(soort), origineel, doelregel, geval),
                 qPrintable(QStringLiteral("could not damage the file: ") + geval));

        Programma p;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(regel));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        delen().clear();

        // What the file says, read as it was before the damage.
        QStringList goedeRegels;
        for (const QByteArray& r : regelsVan(origineel))
            goedeRegels << Recordlezer::decodeer(r.endsWith('\r') ? r.chopped(1) : r);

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
        } else if (soort == u"module") {
            // A play asked for before the load ends once the load has failed; the program runs
            // on without sound, and its message boxes still open (a loader blocked on the
            // module would hold them back for ever).
            Geluidsmodule geluid;
            geluid.MediaPlayer1().setFile(pad("midi"));
            geluid.MediaPlayer1().play();
            geluid.laad(pad(soort));
            QTRY_COMPARE_WITH_TIMEOUT(geluid.MediaPlayer1().playState(), MediaSpeler::Gestopt,
                                      10000);
            QVERIFY(!geluid.verbonden());
            p.start();
            // The loader is free for the user interface's next plug-in.
            void* plugin = dlopen("libz.so.1", RTLD_NOW);
            QVERIFY(plugin);
            dlclose(plugin);
        } else if (record) {
            p.start();
            const QString naam = Recordlezer::splits(goedeRegels.value(Doelrecord - 1)).value(1);
            const std::optional<QString> gelezen = soort == u"Componist.txt"
                                                       ? Muziekstuk::lees(QStringLiteral("5")).naam
                                                       : Componist::lees(QStringLiteral("5")).naam;
            static const QStringList leesbaar = {"bom",     "kort",    "afgebroken",
                                                 "utf16le", "utf16be", "cr"};
            if (leesbaar.contains(geval))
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
            QStringList getoond;
            for (int i = 0; i < titels->count(); ++i)
                getoond << titels->item(i)->text();
            QStringList goed;
            for (const QString& r : std::as_const(goedeRegels))
                goed << Recordlezer::splits(r).value(0);
            // Another encoding or other line ends: the titles as they are meant, none garbled.
            static const QStringList heel = {"bom", "utf16le", "utf16be", "cr"};
            if (heel.contains(geval))
                QCOMPARE(getoond, goed);
            else if (geval == u"nul")
                QCOMPARE(getoond, QStringList()); // refused, not shown as garbage
            else if (geval == u"regel")
                QCOMPARE(getoond.size(), goed.size());
            for (const QString& titel : std::as_const(getoond)) {
                QVERIFY(titel.size() <= Recordlezer::LangsteVeld);
                QVERIFY2(!titel.contains(u'\r') && !titel.contains(QChar(0)), qPrintable(titel));
            }
            // Choosing any title leaves a usable screen, and shows no line end in the panel.
            for (int i = 0; i < std::min(titels->count(), 5); ++i) {
                zoek->cboZoek->kies(titels->count() - 1 - i);
                for (QLineEdit* vak : zoek->findChildren<QLineEdit*>())
                    QVERIFY2(!vak->text().contains(u'\r'), qPrintable(vak->objectName()));
            }
        }
        QVERIFY(p.bruikbaar());
        QCOMPARE(delen(), QStringList{deel});
    }

    void cleanup() {
        // Each case starts from whole files.
        for (const QString& soort : QStringList{"prent", "midi", "mp3", "module", "Componist.txt",
                                                "Componist2.txt", "Lijst1.txt", "Lijst2.txt"}) {
            if (soort == u"mp3" && !m_gezongen) {
                QFile::remove(pad(soort));
                continue;
            }
            const QString p = pad(soort);
            QDir(p).removeRecursively();
            QFile::remove(p);
            QFile::remove(p + QStringLiteral(".ander"));
            QFile::copy(bron(soort), p);
        }
    }
};

QTEST_MAIN(TstFoutbestanden)
#include "tst_foutbestanden.moc"
