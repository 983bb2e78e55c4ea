#include "songs/Liedjescatalogus.h"

#include "sound/Paden.h"

namespace tralalino {

QString Liedjeslijst::geluidspad(int nummer) const {
    return WerkmapPad(QLatin1String(geluidsmap), QLatin1String(liedje(nummer).bestand));
}

QString Liedjeslijst::merkteken(int nummer) {
    return QStringLiteral("img%1").arg(nummer, 2, 10, QLatin1Char('0'));
}

namespace {

// Listening songs carry no file (nullptr); their list names its listening screen.
constexpr const char* luister = nullptr;

// clang-format off
constexpr Liedjeslijst tabel[] = {
    {"frmSintkerst", "Sint en kerst", "sneeuw2.gif", "10", "&Verder", "frmSintkerst2", "frm3Luister", "", {{
        {"*** Sinterklaasje, bonne, bonne, bonne.",      luister},
        {"*** Sinterklaas kapoentje.",                   luister},
        {"*** Zoetjes gaan de paardenvoetjes.",          luister},
        {"*** Sinterklaasje kom maar binnen.",           luister},
        {"*** De zak van Sinterklaas.",                  luister},
        {"*** Dag Sinterklaasje.",                       luister},
        {"*** Daar wordt aan de deur geklopt.",          luister},
        {"*** O, kom er eens kijken.",                   luister},
        {"*** Zie ginds komt de stoomboot.",             luister},
        {"*** Jongens, heb je 't al vernomen ?",         luister},
    }}},
    {"frmSintkerst2", "Sint en kerst", "ski.gif", "11", "&Verder", "frmSintkerst3", "frm3Luister2", "", {{
        {"*** Zie, de maan schijnt door de bomen.",      luister},
        {"*** Hoor wie klopt daar kind'ren.",            luister},
        {"*** Sinterklaas, die goeie heer.",             luister},
        {"*** Wie komt er alle jaren ?",                 luister},
        {"*** Sinterklaas is jarig.",                    luister},
        {"*** Sinterklaas komt aangereden.",             luister},
        {"*** Het paard van Sinterklaas is ziek.",       luister},
        {"*** Sinterklaas op zijn witte paard.",         luister},
        {"*** Op de hoge, hoge daken.",                  luister},
        {"*** Hij komt, hij komt.",                      luister},
    }}},
    {"frmSintkerst3", "Sint en kerst", "slede.gif", "12", "&Sluiten", "frmMenu", "frm3Luister3", "Geluid5", {{
        {"*** Hoor de wind waait door de bomen.",        luister},
        {"*** Zwarte Piet ging uit fietsen.",            luister},
        {"*** Zwarte Piet, wiede wiede wiet.",           luister},
        {"*** Sinterklaas, goed heilig man.",            luister},
        {"*** Langzame Piet en Vlugge Piet.",            "vluggepiet.mid"},
        {"*** Arme, arme Zwarte Piet.",                  "armepiet.mid"},
        {"*** De Pietenboot.",                           "pietenboot.mid"},
        {"*** Zie daar komt de stoomboot aan.",          "stoombootaan.mid"},
        {"*** Sinterklaas is verdwenen.",                "verdwenen.mid"},
        {"*** Zwarte, zwarte Piet.",                     "zwartepiet.mid"},
    }}},
    {"frmSintkerst4", "Sint en kerst", "sneeuw.gif", "13", "&Sluiten", "frmMenu", "", "Geluid5", {{
        {"*** De herdertjes lagen bij nachte.",          "herdertjes.mid"},
        {"*** Stille nacht, heilige nacht.",             "stillenacht.mid"},
        {"*** Er is een kindeke geboren.",               "geboren.mid"},
        {"*** De kleine trommelaar.",                    "trommelaar.mid"},
        {"*** Kerstklokje, klingeling.",                 "kerstklokje.mid"},
        {"*** Jingle bells.",                            "jinglebells.mid"},
        {"*** Nu zijt wellekome.",                       "wellekome.mid"},
        {"*** Als d'engelen zingen.",                    "engelen.mid"},
        {"*** O kindeke klein.",                         "kindeke.mid"},
        {"*** O dennenboom.",                            "dennenboom.mid"},
    }}},
    {"frmFeestspel", "feest en spel", "feest.gif", "14", "&Sluiten", "frmMenu3", "frm5Luister", "Geluid4", {{
        {"*** Er is er één jarig.",                      luister},
        {"*** Bim bam beieren. ",                        luister},
        {"*** Driekoningen, driekoningen.",              luister},
        {"*** Lang zal hij leven.",                      luister},
        {"*** Nieuwjaarke zoete.",                       luister},
        {"*** Foekepotterij.",                           "foekepotterij.mid"},
        {"*** Overal eitjes.",                           "overaleitjes.mid"},
        {"*** We wish ... merry christmas).",            "wewish.mid"},
        {"*** Carnaval.",                                "carnaval.mid"},
        {"*** Paashaas, paashaas.",                      "paashaas.mid"},
    }}},
    {"frmFeestspel2", "feest en spel", "spel1.gif", "15", "&Verder", "frmFeestspel3", "frm5Luister2", "", {{
        {"*** Zakdoekje leggen. ",                       luister},
        {"*** Schipper, mag ik overvaren ?",             luister},
        {"*** Jan Huygen in de ton. ",                   luister},
        {"*** Arabine Koeterine.",                       luister},
        {"*** Ik stond laatst voor een poppenkraam.",    luister},
        {"*** Hinkel de pinkel.",                        luister},
        {"*** Mijn één been staat.",                     luister},
        {"*** Mooi Ietje.",                              luister},
        {"*** Ik heb een roosje in mijn hand.",          luister},
        {"*** k Heb de zon zien zakken in de zee.",      luister},
    }}},
    {"frmFeestspel3", "feest en spel", "spel2.gif", "16", "&Sluiten", "frmMenu3", "frm5Luister3", "Geluid4", {{
        {"*** Antoinette heeft de bal.",                 luister},
        {"*** Groen grasje.",                            luister},
        {"*** O, wat zijn wij heden blij.",              luister},
        {"*** Iene miene mutte.",                        luister},
        {"*** Juju paardje.",                            luister},
        {"*** En we gaan nog niet naar huis.",           "nogniethuis.mid"},
        {"*** Van voor naar achter.",                    "voorachter.mid"},
        {"*** Een dikke vlieg.",                         "dikkevlieg2.mid"},
        {"*** Bakker, bakker.",                          "bakkerbakker.mid"},
        {"*** Po, een oude appelboom.",                  "appelboom.mid"},
    }}},
    {"frmDeuntje1", "leuke deuntjes", "fiets.gif", "", "&Verder", "frmDeuntje2", "", "Geluid4", {{
        {"*** 'k Heb een stuiver.",                      "stuiver.mid"},
        {"*** Mijn hoed heeft 4 deukjes.",               "mijnhoed.mid"},
        {"*** Notte Belle.",                             "nottebelle.mid"},
        {"*** Poffertjes eten.",                         "poffertjes.mid"},
        {"*** Vlieg op, dikke vlieg.",                   "dikkevlieg.mid"},
        {"*** Mara Maroesjka.",                          "maroesjka.mid"},
        {"*** Do re mi.",                                "doremi.mid"},
        {"*** Drie dwaze heksen.",                       "3heksen.mid"},
        {"*** Zeg Juf.",                                 "zegjuf.mid"},
        {"*** Helikopter.",                              "helikopter.mid"},
    }}},
    {"frmDeuntje2", "leuke deuntjes", "school.gif", "", "&Verder", "frmDeuntje3", "", "Geluid4", {{
        {"*** Er liep een aardig meisje.",               "meisje.mid"},
        {"*** Noorse bruiloft.",                         "bruiloft.mid"},
        {"*** Olie bambolie.",                           "bambolie.mid"},
        {"*** Vertel eens, vlinder.",                    "vlinder.mid"},
        {"*** Rood zijn de kersen.",                     "kersen.mid"},
        {"*** Kwek kwek kwek.",                          "kwekkwek.mid"},
        {"*** Zie je de zon ?",                          "zon.mid"},
        {"*** De eekhoorn.",                             "eekhoorn.mid"},
        {"*** Keukenconcert.",                           "keuken.mid"},
        {"*** De spin.",                                 "spin.mid"},
    }}},
    {"frmDeuntje3", "leuke deuntjes", "schommel.gif", "", "&Verder", "frmDeuntje4", "", "Geluid4", {{
        {"*** Buiten is er wind en regen.",              "windregen.mid"},
        {"*** Een ezel balkte noten na.",                "ezel.mid"},
        {"*** Kling Klang Klokkenklank.",                "klingklang.mid"},
        {"*** Napoleon.",                                "napoleon.mid"},
        {"*** Mannetje Boe.",                            "mannetjeboe.mid"},
        {"*** De markt.",                                "markt.mid"},
        {"*** Er was een oorlogsschip.",                 "oorlogschip.mid"},
        {"*** Het circus.",                              "circus.mid"},
        {"*** Zeurenikske.",                             "zeurenikske.mid"},
        {"*** Voorbij is weer de winter.",               "winter.mid"},
    }}},
    {"frmDeuntje4", "leuke deuntjes", "sneeuwpop.gif", "", "&Sluiten", "frmMenu", "", "Geluid4", {{
        {"*** De bolletjes.",                            "bolletjes.mid"},
        {"*** Ik zie een bode graven.",                  "bodegraven.mid"},
        {"*** Hoy ahoy.",                                "ahoy.mid"},
        {"*** Krik krak.",                               "krikkrak.mid"},
        {"*** Acht kleine vogeltjes.",                   "8vogeltjes.mid"},
        {"*** Pinda.",                                   "pinda.mid"},
        {"*** De autobus.",                              "autobus.mid"},
        {"*** In die grote stad Zaltbommel.",            "zaltbommel.mid"},
        {"*** In de kelder zit een muisje.",             "muisje.mid"},
        {"*** In Amsterdam daar staat een huis.",        "amsterdam.mid"},
    }}},
};
// clang-format on

} // namespace

std::span<const Liedjeslijst> Liedjescatalogus::lijsten() {
    return tabel;
}

const Liedjeslijst* Liedjescatalogus::lijst(const QString& scherm) {
    for (const Liedjeslijst& l : tabel)
        if (scherm == QLatin1String(l.scherm))
            return &l;
    return nullptr;
}

const Liedje* Liedjescatalogus::liedje(const QString& scherm, const QString& nummer) {
    const Liedjeslijst* l = lijst(scherm);
    if (!l)
        return nullptr;
    // Compared as text: "01" or " 1" is no song number.
    for (int n = 1; n <= 10; ++n)
        if (nummer == QString::number(n))
            return &l->liedje(n);
    return nullptr;
}

QString Liedjescatalogus::luisterscherm(const QString& lijstscherm) {
    const Liedjeslijst* l = lijst(lijstscherm);
    return l ? QLatin1String(l->luisterscherm) : QString();
}

QString Liedjescatalogus::lijstschermVan(const QString& luisterscherm) {
    if (luisterscherm.isEmpty())
        return {};
    for (const Liedjeslijst& l : tabel)
        if (luisterscherm == QLatin1String(l.luisterscherm))
            return QLatin1String(l.scherm);
    return {};
}

QString Liedjescatalogus::lijstschermMetNummer(const QString& lijstnummer) {
    if (lijstnummer.isEmpty())
        return {};
    for (const Liedjeslijst& l : tabel)
        if (lijstnummer == QLatin1String(l.lijstnummer))
            return QLatin1String(l.scherm);
    return {};
}

} // namespace tralalino
