/*
 * Derives the file names of a listening song from its stem, and reads its lyrics from the
 * resources built into the program. The optional results follow the table's flags and folders, not
 * the disk, so a returned name does not prove that the file exists.
 */
#include "songs/Luisterlied.h"

#include "base/Logboek.h"
#include "base/Paden.h"
#include "songs/Liedjescatalogus.h"
#include "songs/Liedjestabel.h"

#include <QFile>

namespace tralalino {

QString Geluidsbestand::pad() const {
    return WerkmapPad(map, bestand);
}

namespace {

QString stamMet(const Luisterlied& l, const char* staart) {
    return QLatin1String(l.stam) + QLatin1String(staart);
}

} // namespace

QString Luisterlied::prent() const {
    return stamMet(*this, ".gif");
}

std::optional<QString> Luisterlied::notenblad() const {
    if (!heeftNotenblad)
        return std::nullopt;
    return stamMet(*this, "2.gif");
}

std::optional<Geluidsbestand> Luisterlied::gewoon() const {
    if (!heeftGewoon())
        return std::nullopt;
    return Geluidsbestand{QLatin1String(gewoonMap), stamMet(*this, ".mid")};
}

std::optional<Geluidsbestand> Luisterlied::extra() const {
    if (!heeftExtra())
        return std::nullopt;
    // The 2 belongs to the long tune: stem "abc" gives "abc2.mid", beside "abc.mid" for the short
    // one.
    return Geluidsbestand{QLatin1String(extraMap), stamMet(*this, "2.mid")};
}

std::optional<Geluidsbestand> Luisterlied::gezongen() const {
    if (!heeftGezongen)
        return std::nullopt;
    // Sung versions share one folder, so the row needs only a flag.
    return Geluidsbestand{QStringLiteral("Geluid3"), stamMet(*this, ".mp3")};
}

QString Luisterlied::tekst() const {
    QFile f(QStringLiteral(":/liedteksten/") + stamMet(*this, ".txt"));
    // Opened without the Text flag, so the CR LF line ends reach the caller unchanged.
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcSongs).noquote() << QStringLiteral("liedtekst ontbreekt: ") + f.fileName();
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

bool Luisterlied::heeftTekst() const {
    // Checks without opening, so a missing text logs no warning here.
    return QFile::exists(QStringLiteral(":/liedteksten/") + stamMet(*this, ".txt"));
}

std::span<const Luisterlied> Luisterlied::alle() {
    return liedjestabel::luisterliedjes;
}

const Luisterlied* Luisterlied::zoek(const QString& lijstscherm, const QString& nummer) {
    const Liedje* l = Liedjescatalogus::liedje(lijstscherm, nummer);
    // Null also for a direct-play song, which is found but has no record.
    return l ? l->luisterlied : nullptr;
}

} // namespace tralalino
