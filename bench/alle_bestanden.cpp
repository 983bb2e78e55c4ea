// Plays every MIDI and MP3 file under a folder (default: the program folder of this build)
// through one player, rendered into memory, and reports files that stay silent, do not end,
// clip or warn, with the peak levels and the slowest block. Run: geluid_alle_bestanden [map]
// [soundfont]. The files are played from the working directory, as the program does.

#include "sound/Menger.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace tralalino;

namespace {
// Seconds of CPU time used by the calling thread alone, so preemption and work on other threads do
// not lengthen a measured block.
double draadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString map =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TRALALINO_PROGRAMMAMAP);
    Menger menger;
    const QString soundfont =
        menger.laadSoundfont(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    QStringList bestanden;
    QDirIterator it(map, {QStringLiteral("*.mid"), QStringLiteral("*.mp3")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        bestanden << it.next();
    // The iterator promises no order; sorting makes the reports of two runs comparable line by
    // line.
    bestanden.sort();
    std::printf("# Every sound file under `%s`\n\nSoundfont `%s`.\n\n", qPrintable(map),
                qPrintable(soundfont));

    constexpr int Blok = 256;
    float blok[2 * Blok];
    std::vector<float> pieken;
    double seconden = 0;
    std::vector<float> bloktijden;
    double langsteBlok = 0;
    QString langsteBlokIn;
    int fouten = 0;
    const double begin = draadCpu();
    for (const QString& bestand : bestanden) {
        MediaSpeler& speler = menger.MediaPlayer2();
        speler.setFile(bestand);
        speler.play();
        // The samples of a play load on another thread; without this wait the loop could render
        // blocks before the music starts.
        menger.wachtOpKlanken();
        long frames = 0;
        float piek = 0;
        // The limit is 900 seconds of rendered sound, not of elapsed time; a file still playing
        // there is reported below as not ending.
        while (speler.playState() == MediaSpeler::Speelt && frames < 900L * Menger::Samplerate) {
            const double t = draadCpu();
            menger.render(blok, Blok);
            const double duur = draadCpu() - t;
            bloktijden.push_back(float(duur));
            if (duur > langsteBlok) {
                langsteBlok = duur;
                langsteBlokIn = bestand;
            }
            for (float x : blok)
                piek = std::max(piek, std::fabs(x));
            // Whole blocks are counted, so a length is rounded up to a multiple of 256 frames.
            frames += Blok;
        }
        seconden += double(frames) / Menger::Samplerate;
        pieken.push_back(piek);
        // The first match wins: a file still playing at the limit counts as not ending even if it
        // is silent. A peak of 0.005 is silent, 0.5 gives no report and 1.0 clips.
        const char* fout = speler.playState() == MediaSpeler::Speelt ? "does not end"
                           : piek < 0.01f                            ? "silent"
                           : piek >= 0.999f                          ? "clips"
                                                                     : nullptr;
        // One fault a file at most. The stop matters for a file cut off at the limit, since the
        // next file goes to the same player.
        if (fout) {
            ++fouten;
            std::printf("- %s: %s\n", qPrintable(bestand), fout);
            speler.stop();
        }
    }
    std::sort(pieken.begin(), pieken.end());
    std::printf("\n| What | value |\n|---|---|\n");
    std::printf("| files | %lld |\n| silent, not ending or clipping | %d |\n",
                static_cast<long long>(bestanden.size()), fouten);
    std::printf("| audio | %.0f s |\n| CPU | %.1f s (%.0fx realtime) |\n", seconden,
                draadCpu() - begin, seconden / (draadCpu() - begin));
    if (!pieken.empty())
        std::printf("| peak level: lowest, median, highest | %.2f, %.2f, %.2f |\n", pieken.front(),
                    pieken[pieken.size() / 2], pieken.back());
    // With 20,000 blocks sorted, the indexes are 10,000, 19,980 and 19,998. Integer division keeps
    // them below the size, so a short run of, say, 500 blocks prints its slowest block for both
    // high percentages.
    std::sort(bloktijden.begin(), bloktijden.end());
    if (!bloktijden.empty())
        std::printf(
            "| 256-frame block, CPU time: median, 99.9 %%, 99.99 %% | %.3f, %.2f, %.2f ms |\n",
            1000 * bloktijden[bloktijden.size() / 2],
            1000 * bloktijden[bloktijden.size() * 999 / 1000],
            1000 * bloktijden[bloktijden.size() * 9999 / 10000]);
    std::printf("| slowest 256-frame block (CPU time) | %.2f ms (`%s`) |\n", 1000 * langsteBlok,
                qPrintable(QDir(map).relativeFilePath(langsteBlokIn)));
    return 0;
}
