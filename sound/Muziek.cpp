#include "sound/Muziek.h"

#include "base/Paden.h"
#include "base/Spoor.h"
#include "sound/MediaSpeler.h"

namespace tralalino::Muziek {

QString Achtergrondmuziek() {
    return WerkmapPad(QStringLiteral("Geluid"), QStringLiteral("universe.mid"));
}

void StartMuziek(MediaSpeler& mediaPlayer1) {
    mediaPlayer1.setFile(Achtergrondmuziek());
    mediaPlayer1.play();
}

void MuziekAanUit(MediaSpeler& speler) {
    Spoor::schrijf(QStringLiteral("MuziekAanUit"));
    if (speler.playState() == MediaSpeler::Speelt) {
        speler.stop();
        return;
    }
    // Asked again on purpose: a player that was still opening its file may have settled.
    if (speler.playState() == MediaSpeler::Gestopt)
        speler.play();
}

} // namespace tralalino::Muziek
