#include "sound/Geluidsmodule.h"

#include "base/Leesbestand.h"
#include "base/Logboek.h"
#include "sound/Geluidsmotor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <link.h> // ElfW: the ELF types of this program's own class

namespace tralalino {

namespace {

// This program's own ELF header, as the loader mapped it: a module must match it.
const ElfW(Ehdr) & eigenKop() {
    static const ElfW(Ehdr)* kop = [] {
        Dl_info info{};
        dladdr(reinterpret_cast<const void*>(&eigenKop), &info);
        return static_cast<const ElfW(Ehdr)*>(info.dli_fbase);
    }();
    return *kop;
}

QString bits(unsigned char klasse) {
    return klasse == ELFCLASS64   ? QStringLiteral("64 bit")
           : klasse == ELFCLASS32 ? QStringLiteral("32 bit")
                                  : QStringLiteral("klasse %1").arg(klasse);
}

} // namespace

QString Geluidsmodule::gebrek(const QString& pad) {
    QFile bestand(pad);
    if (QString reden = openOmTeLezen(bestand); !reden.isEmpty())
        return reden;
    const qint64 grootte = bestand.size();
    ElfW(Ehdr) kop{};
    if (bestand.read(reinterpret_cast<char*>(&kop), sizeof kop) < qint64(SELFMAG) ||
        std::memcmp(kop.e_ident, ELFMAG, SELFMAG) != 0)
        return QStringLiteral("geen ELF-bestand");
    const ElfW(Ehdr)& eigen = eigenKop();
    if (kop.e_ident[EI_CLASS] != eigen.e_ident[EI_CLASS])
        return QStringLiteral("een bibliotheek van %1, dit programma is %2")
            .arg(bits(kop.e_ident[EI_CLASS]), bits(eigen.e_ident[EI_CLASS]));
    if (kop.e_ident[EI_DATA] != eigen.e_ident[EI_DATA])
        return QStringLiteral("een bibliotheek met een andere bytevolgorde dan dit programma");
    if (grootte < qint64(sizeof kop))
        return QStringLiteral("afgebroken in de ELF-kop (%1 bytes)").arg(grootte);
    if (kop.e_machine != eigen.e_machine)
        return QStringLiteral("een bibliotheek voor een andere processor (ELF-machine %1, dit "
                              "programma %2)")
            .arg(kop.e_machine)
            .arg(eigen.e_machine);
    if (kop.e_type != ET_DYN)
        return QStringLiteral("geen gedeelde bibliotheek (ELF-type %1)").arg(kop.e_type);
    if (kop.e_phentsize != sizeof(ElfW(Phdr)) || kop.e_phnum == 0)
        return QStringLiteral("geen bruikbare programmakoppen");
    const quint64 kopEinde = quint64(kop.e_phoff) + quint64(kop.e_phnum) * sizeof(ElfW(Phdr));
    if (kop.e_phoff > quint64(grootte) || kopEinde > quint64(grootte))
        return QStringLiteral("afgebroken: de programmakoppen reiken tot byte %1, het bestand "
                              "is %2 bytes")
            .arg(kopEinde)
            .arg(grootte);
    if (!bestand.seek(qint64(kop.e_phoff)))
        return QStringLiteral("niet te lezen (%1)").arg(bestand.errorString());
    for (int i = 0; i < kop.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (bestand.read(reinterpret_cast<char*>(&segment), sizeof segment) != sizeof segment)
            return QStringLiteral("niet te lezen (%1)").arg(bestand.errorString());
        // The loader maps each of these from the file; past its end lies a fatal signal.
        if (segment.p_type != PT_LOAD && segment.p_type != PT_DYNAMIC)
            continue;
        const quint64 eind = quint64(segment.p_offset) + quint64(segment.p_filesz);
        if (eind < segment.p_offset || eind > quint64(grootte))
            return QStringLiteral("afgebroken: segment %1 reikt tot byte %2, het bestand is %3 "
                                  "bytes")
                .arg(i + 1)
                .arg(eind)
                .arg(grootte);
    }
    return {};
}

// Stands in for one of the engine's players. Before the engine is there it keeps the file and
// whether a play is wanted, and reports that play as playing, so a screen waiting for its end
// keeps waiting; once connected, it passes the wish on and everything after it.
class Geluidsmodule::Doorgever : public MediaSpeler {
public:
    void setFile(const QString& pad) override {
        m_bestand = pad;
        if (m_doel)
            m_doel->setFile(pad);
    }
    void bereidVoor(const QStringList& paden) override {
        m_voorbereid = paden;
        if (m_doel)
            m_doel->bereidVoor(paden);
    }
    void play() override {
        if (m_doel)
            m_doel->play();
        else
            m_speelt = !m_stil;
    }
    void stop() override {
        if (m_doel)
            m_doel->stop();
        m_speelt = false;
    }
    int playState() const override {
        if (m_doel)
            return m_doel->playState();
        return m_speelt ? Speelt : Gestopt;
    }
    double positie() const override { return m_doel ? m_doel->positie() : -1; }
    void zetTempo(int procent) override {
        m_tempo = procent;
        if (m_doel)
            m_doel->zetTempo(procent);
    }
    int tempo() const override { return m_doel ? m_doel->tempo() : m_tempo; }

    void verbind(MediaSpeler& doel) {
        m_doel = &doel;
        if (!m_voorbereid.isEmpty())
            m_doel->bereidVoor(m_voorbereid);
        if (!m_bestand.isEmpty())
            m_doel->setFile(m_bestand);
        m_doel->zetTempo(m_tempo);
        if (std::exchange(m_speelt, false))
            m_doel->play();
    }
    // No engine will come: every play ends at once.
    void zwijg() {
        m_stil = true;
        m_speelt = false;
    }

private:
    MediaSpeler* m_doel = nullptr;
    QString m_bestand;
    QStringList m_voorbereid;
    int m_tempo = 100;
    bool m_speelt = false;
    bool m_stil = false;
};

Geluidsmodule::Geluidsmodule()
    : m_speler1(std::make_unique<Doorgever>()), m_speler2(std::make_unique<Doorgever>()) {}

Geluidsmodule::~Geluidsmodule() {
    if (m_lader.joinable())
        m_lader.join();
    // The engine first: its players are the ones the stand-ins pass on to.
    m_motor.reset();
}

QString Geluidsmodule::standaardModule() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/modules/geluid.so");
}

void Geluidsmodule::laad(const QString& module, const QString& soundfont) {
    if (m_lader.joinable())
        return;
    m_lader = std::thread([this, module, soundfont] {
        const QString pad = QFileInfo(module).absoluteFilePath();
        QString reden = gebrek(pad);
        MaakGeluidsmotor maak = nullptr;
        if (reden.isEmpty()) {
            // Stays loaded: the engine's threads run its code until the program ends.
            void* bibliotheek = dlopen(QFile::encodeName(pad).constData(), RTLD_NOW | RTLD_LOCAL);
            if (bibliotheek)
                maak = reinterpret_cast<MaakGeluidsmotor>(dlsym(bibliotheek, MaakGeluidsmotorNaam));
            // The loader's own words: they name the library or symbol that is missing.
            if (!maak)
                reden = QString::fromLocal8Bit(dlerror());
        }
        if (!maak)
            qCWarning(lcSound).noquote()
                << QStringLiteral("geluidsmodule \"%1\" niet te laden: %2; er klinkt niets")
                       .arg(pad, reden);
        else
            m_motor.reset(maak(soundfont.toUtf8().constData()));
        QMetaObject::invokeMethod(
            &m_context, [this] { verbind(); }, Qt::QueuedConnection);
    });
}

void Geluidsmodule::verbind() {
    if (!m_motor) {
        m_speler1->zwijg();
        m_speler2->zwijg();
        return;
    }
    m_speler1->verbind(m_motor->MediaPlayer1());
    m_speler2->verbind(m_motor->MediaPlayer2());
    m_verbonden = true;
}

MediaSpeler& Geluidsmodule::MediaPlayer1() {
    return *m_speler1;
}
MediaSpeler& Geluidsmodule::MediaPlayer2() {
    return *m_speler2;
}
bool Geluidsmodule::verbonden() const {
    return m_verbonden;
}

} // namespace tralalino
