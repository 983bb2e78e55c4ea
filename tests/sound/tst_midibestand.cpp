// The MIDI file reader and writer: what the player gets of a whole, cut or odd file, what
// the content tools and the tests read event by event, and what the writer makes.

#include "sound/MidiBestand.h"

#include <QTest>

using namespace tralalino;

namespace {

// Writes the lowest n bytes of v with the highest first, the byte order of MIDI files: be(480, 2)
// gives 01 e0.
QByteArray be(quint32 v, int n) {
    QByteArray b;
    for (int i = n - 1; i >= 0; --i)
        b.append(char((v >> (8 * i)) & 0xff));
    return b;
}

// The length is counted from the events given, so a track built here always matches its own length
// field; rows that need a false length write the chunk by hand or cut the finished file.
QByteArray spoor(const QByteArray& gebeurtenissen) {
    return "MTrk" + be(gebeurtenissen.size(), 4) + gebeurtenissen;
}

// The header takes 14 bytes: four letters, a length of 6 and three 16-bit fields. The rows below
// count on that when they cut or insert at offset 14, where the first track chunk begins. The
// events are not checked, so broken ones can be put in.
QByteArray smf(int formaat, int deling, const QList<QByteArray>& sporen) {
    QByteArray d = "MThd" + be(6, 4) + be(formaat, 2) + be(sporen.size(), 2) + be(deling, 2);
    for (const QByteArray& s : sporen)
        d += spoor(s);
    return d;
}

// Starts with its own delta time of 0, so it can be put straight after an event, but not after a
// loose delta time.
const QByteArray eindeSpoor = QByteArray::fromHex("00ff2f00");
// Bytes 0 to 3 are the whole note-on, bytes 4 and 5 the delta time (87 40 is 7 * 128 + 64 = 960)
// and the last three the note-off. The rows that cut with left(4) and left(6) depend on this
// layout.
const QByteArray noot = QByteArray::fromHex("00903c64"
                                            "8740803c00"); // 960 ticks

} // namespace

// Two readers get much the same damaged files: leesMidiInhoud refuses what leesMidi mends or
// passes on with a remark. A change to one reader's rules therefore shows in its own table only.
// Qt Test runs a test once for each row of the _data slot with the same name.
class TestMidiBestand : public QObject {
    Q_OBJECT

private slots:
    void inhoud_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("fout"); // part of the reason; empty: read
        QTest::addColumn<int>("noten");
        QTest::addColumn<double>("seconden");      // until the last note ends
        QTest::addColumn<double>("spoorseconden"); // until the end of the longest track

        // There is no tempo event here, so the 120 beats a minute are the default of the format:
        // 960 ticks are two quarters, 1.0 s.
        QTest::newRow("one note at 120 bpm")
            << smf(0, 480, {noot + eindeSpoor}) << QString() << 1 << 1.0 << 1.0;
        // 480 ticks at 60 bpm, then 480 at 120 bpm; the tempo track is not the note track.
        const QByteArray tempi = QByteArray::fromHex("00ff51030f4240"
                                                     "8360ff510307a120");
        // The first 480 ticks take 1,000,000 µs (0f4240) and the next 480 take 500,000 µs
        // (07a120), 1.5 s together. Applying tempo only to the track it stands in would give 1.0.
        QTest::newRow("tempo change in another track")
            << smf(1, 480, {tempi + eindeSpoor, noot + eindeSpoor}) << QString() << 1 << 1.5 << 1.5;
        // The status 90 is written once and holds for the three events after it. 83 60 is 480
        // ticks, so both notes end at 0.5 s.
        QTest::newRow("running status, velocity 0 is a note-off")
            << smf(0, 480,
                   {QByteArray::fromHex("00903c64"
                                        "004064"
                                        "83603c00"
                                        "004000") +
                    eindeSpoor})
            << QString() << 2 << 0.5 << 0.5;
        // Note off after 96 ticks (a quarter note), end of track 192 ticks later.
        QTest::newRow("track ends later than the last note")
            << smf(0, 96,
                   {noot.left(4) + QByteArray::fromHex("60803c00"
                                                       "8140ff2f00")})
            << QString() << 1 << 0.5 << 1.5;

        // Only the first four letters are wrong; the rest reads as a good header with format 0,
        // one track and 480 ticks, so the refusal must come from the letters.
        QTest::newRow("no header") << QByteArray("RIFF\0\0\0\6\0\0\0\1\1\xe0", 14)
                                   << "geen MIDI-bestand" << 0 << 0.0 << 0.0;
        // A division with its top bit set counts ticks per video frame instead of per quarter
        // note, so tempo arithmetic does not apply to it.
        QTest::newRow("SMPTE division")
            << smf(0, 0xe728, {noot + eindeSpoor}) << "tikken per kwartnoot" << 0 << 0.0 << 0.0;
        QTest::newRow("format 2") << smf(2, 480, {noot + eindeSpoor}) << "formaat 2" << 0 << 0.0
                                  << 0.0;
        // The length field is raised along with the two extra bytes, so the header is consistent
        // in itself and is refused for its size alone.
        QByteArray langeKop = smf(0, 480, {noot + eindeSpoor});
        langeKop.insert(14, QByteArray(2, '\0'));
        langeKop[7] = 8;
        QTest::newRow("header of 8 bytes") << langeKop << "kop van 8" << 0 << 0.0 << 0.0;
        QTest::newRow("no tracks") << smf(0, 480, {}) << "zonder sporen" << 0 << 0.0 << 0.0;
        QTest::newRow("no end of track")
            << smf(0, 480, {noot}) << "spoor 1 zonder einde" << 0 << 0.0 << 0.0;
        // The chunk still announces 13 bytes while 10 are left: the note and the delta time of the
        // end event.
        QByteArray afgekapt = smf(0, 480, {noot + eindeSpoor});
        afgekapt.chop(3);
        QTest::newRow("file cut off") << afgekapt << "afgebroken" << 0 << 0.0 << 0.0;
        // The text event announces 32 bytes (20 hex), but only the four of the end event follow
        // within the track.
        QTest::newRow("meta event longer than its track")
            << smf(0, 480, {QByteArray::fromHex("00ff0120") + eindeSpoor}) << "afgebroken" << 0
            << 0.0 << 0.0;
        // 3c is below 80 and so asks for the running status, which no earlier event has set.
        QTest::newRow("data byte before any status")
            << smf(0, 480, {QByteArray::fromHex("003c64") + eindeSpoor}) << "afgebroken" << 0 << 0.0
            << 0.0;
        // The velocity is 90, with its top bit set; data bytes run from 00 to 7f.
        QTest::newRow("status byte where data belongs")
            << smf(0, 480, {QByteArray::fromHex("00903c90") + eindeSpoor}) << "afgebroken" << 0
            << 0.0 << 0.0;
        // The extra chunk is well formed, with a right length, and stands between header and
        // track.
        QByteArray vreemd = smf(0, 480, {noot + eindeSpoor});
        vreemd.insert(14, "XFIH" + be(2, 4) + "ab");
        QTest::newRow("a chunk that is no track") << vreemd << "geen spoor" << 0 << 0.0 << 0.0;
    }

    // What reads a file event by event takes only a whole, plain one.
    void inhoud() {
        QFETCH(QByteArray, data);
        QFETCH(QString, fout);
        QString gevonden;
        const auto m = leesMidiInhoud(data, &gevonden);
        // A refused file must give a reason and an accepted one none. The numbers in refused rows
        // are placeholders that are never compared.
        QCOMPARE(m.has_value(), fout.isEmpty());
        if (!m) {
            QVERIFY2(gevonden.contains(fout), qPrintable(gevonden));
            return;
        }
        QVERIFY(gevonden.isEmpty());
        QFETCH(int, noten);
        QFETCH(double, seconden);
        QFETCH(double, spoorseconden);
        // The end event stays in the list as the last event, so last() has something to return for
        // an accepted track.
        for (const MidiSpoor& s : m->sporen)
            QCOMPARE(s.gebeurtenissen.last().metaSoort(), 0x2f);
        QCOMPARE(m->noten(), noten);
        QCOMPARE(m->seconden(m->laatsteNoot()), seconden);
        QCOMPARE(m->seconden(m->laatsteTik()), spoorseconden);
    }

    void gebeurtenissen() {
        // One event of each kind: a lyric, a system exclusive message, a program change 16 ticks
        // later, and a note-on on the second channel.
        const QByteArray tekst = QByteArray::fromHex("00ff0503") + "la-" +
                                 QByteArray::fromHex("00f0027f7f"
                                                     "10c005"
                                                     "00913c64");
        QString fout;
        const auto m = leesMidiInhoud(smf(0, 480, {tekst + eindeSpoor}), &fout);
        QVERIFY2(m, qPrintable(fout));
        const auto& g = m->sporen[0].gebeurtenissen;
        QCOMPARE(g.size(), 5);
        QCOMPARE(g[0].metaSoort(), 5);
        QCOMPARE(g[0].metaData(), QByteArray("la-"));
        // The stored bytes leave out the delta time but keep the length byte 02 of the message.
        QCOMPARE(g[1].bytes, QByteArray::fromHex("f0027f7f"));
        QVERIFY(!g[1].isKanaal() && g[1].metaSoort() == -1);
        QCOMPARE(g[2].tik, quint64(16));
        QCOMPARE(g[2].bytes, QByteArray::fromHex("c005"));
        // Channels count from 0: status 91 is channel 1.
        QVERIFY(g[3].isNootAan() && g[3].kanaal() == 1 && g[3].toon() == 60);
        QCOMPARE(g[4].bytes, QByteArray::fromHex("ff2f00"));
    }

    // The player's check: a cut file is mended to its whole events and says so; what it
    // passes on is whole.
    void voorDeSpeler_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("bruikbaar");
        QTest::addColumn<QString>("fout");
        QTest::addColumn<QString>("afwijking");
        QTest::addColumn<QByteArray>("sporen"); // the tracks passed on, after the header

        const QByteArray heel = smf(0, 480, {noot + eindeSpoor});
        QTest::newRow("whole") << heel << true << QString() << QString() << heel.mid(14);
        // Six bytes of events remain: the note-on and a delta time without its event. That delta
        // is dropped, and an end event is added at the tick of the last whole event.
        QTest::newRow("cut in a note") << heel.left(14 + 8 + 6) << true << "afgebroken in spoor 1"
                                       << QString() << spoor(noot.left(4) + eindeSpoor);
        // Tracks after a cut one are not read; the header counts what is passed on.
        QTest::newRow("cut in the first of two")
            << smf(1, 480, {noot.left(6), noot + eindeSpoor}) << true << "afgebroken in spoor 1"
            << QString() << spoor(noot.left(4) + eindeSpoor);
        // A track cut after its end event keeps that one: a second would be read as junk.
        QTest::newRow("cut after the end event")
            << heel.left(14) + "MTrk" + be(noot.size() + 4 + 10, 4) + noot + eindeSpoor +
                   QByteArray("\x00\x90", 2)
            << true << "afgebroken in spoor 1" << QString() << spoor(noot + eindeSpoor);
        // A missing end event is a deviation, not a fault, and none is added. The strict reader
        // refuses the same file.
        QTest::newRow("no end event: played as it is")
            << smf(0, 480, {noot}) << true << QString() << "spoor 1 zonder einde" << spoor(noot);
        QByteArray vreemd = heel;
        vreemd.insert(14, "XFIH" + be(2, 4) + "ab");
        QTest::newRow("other chunks are left out")
            << vreemd << true << QString() << "geen spoor" << heel.mid(14);
        // The header still announces one track; what counts is that none follows.
        QTest::newRow("header only")
            << heel.left(14) << false << "zonder sporen" << QString() << QByteArray();
        QTest::newRow("empty") << QByteArray() << false << "geen MIDI-bestand" << QString()
                               << QByteArray();
    }

    void voorDeSpeler() {
        QFETCH(QByteArray, data);
        QFETCH(bool, bruikbaar);
        QFETCH(QString, fout);
        QFETCH(QString, afwijking);
        QFETCH(QByteArray, sporen);
        const MidiBestand m = leesMidi(data);
        QCOMPARE(m.bruikbaar, bruikbaar);
        // A fault does not make a file unusable: a mended one has both bruikbaar and a text in
        // fout. An expected empty text must be really empty, as contains() would accept anything
        // then.
        QVERIFY2(fout.isEmpty() ? m.fout.isEmpty() : m.fout.contains(fout), qPrintable(m.fout));
        QVERIFY2(afwijking.isEmpty() ? m.afwijking.isEmpty() : m.afwijking.contains(afwijking),
                 qPrintable(m.afwijking));
        if (!bruikbaar)
            return;
        QCOMPARE(m.data.mid(14), sporen);
        // Byte 11 is the low byte of the track count. Each usable row passes on one track, also
        // the one that began with two.
        QCOMPARE(quint8(m.data[11]), quint8(1));
        // Reading the result again must change nothing. Only fout has to be empty then, since a
        // track without an end event is passed on that way.
        const MidiBestand nogmaals = leesMidi(m.data);
        QVERIFY(nogmaals.bruikbaar && nogmaals.fout.isEmpty());
        QCOMPARE(nogmaals.data, m.data);
    }

    // Written in the order of the ticks, at one tick in the order given, ended once; read back
    // the same.
    void schrijven() {
        // Out of order on purpose. At tick 960 the note-off is given before the note-on and must
        // stay so, which takes a stable sort.
        const QList<MidiGebeurtenis> lijst = {
            {960, QByteArray::fromHex("803c00")},  {0, QByteArray::fromHex("ff510307a120")},
            {0, QByteArray::fromHex("903c64")},    {960, QByteArray::fromHex("903e64")},
            {1200, QByteArray::fromHex("803e00")},
        };
        const QByteArray bestand = schrijfMidi(lijst, 96);
        // Ticks become differences: 960 is 87 40, the second event at 960 gets 00, and 1200 - 960
        // = 240 is 81 70. The end event is the writer's own.
        QCOMPARE(bestand, smf(0, 96,
                              {QByteArray::fromHex("00ff510307a120"
                                                   "00903c64"
                                                   "8740803c00"
                                                   "00903e64"
                                                   "8170803e00") +
                               eindeSpoor}));
        QString fout;
        const auto m = leesMidiInhoud(bestand, &fout);
        QVERIFY2(m, qPrintable(fout));
        // Six ticks for five events given: the added end event shares the last tick.
        const QList<quint64> tikken = {0, 0, 960, 960, 1200, 1200};
        QCOMPARE(m->sporen.size(), 1);
        QCOMPARE(m->sporen[0].gebeurtenissen.size(), tikken.size());
        for (int i = 0; i < tikken.size(); ++i)
            QCOMPARE(m->sporen[0].gebeurtenissen[i].tik, tikken[i]);
        QCOMPARE(m->seconden(1200), 6.25); // 12.5 quarters at 120 beats a minute
        // A track that ends later than its last note keeps its own end.
        const QByteArray later = schrijfMidi(
            {{0, QByteArray::fromHex("903c64")}, {96, QByteArray::fromHex("ff2f00")}}, 96);
        // The end event given at tick 96 (60 hex) is the only one; the writer adds no second.
        QCOMPARE(later, smf(0, 96,
                            {QByteArray::fromHex("00903c64"
                                                 "60ff2f00")}));
    }
};

// Runs without a graphical application, so no display is needed. The moc file is included after
// the class because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// unit.
QTEST_GUILESS_MAIN(TestMidiBestand)
#include "tst_midibestand.moc"
