#pragma once

#include <QString>

namespace tralalino {
class MediaSpeler;
}

// The shared procedures of the background music.
namespace tralalino::Muziek {

// The background music: Geluid/universe.mid in the working folder.
QString Achtergrondmuziek();

// Gives the background player the background music and plays it.
void StartMuziek(MediaSpeler& mediaPlayer1);

// A toggle: a playing player stops, a stopped one plays its file again, any other state is
// left alone. Used for the background music, and on the timeline for the song player.
void MuziekAanUit(MediaSpeler& speler);

} // namespace tralalino::Muziek
