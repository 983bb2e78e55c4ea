/*
 * Gathers the catalogue's songs for a printed book, spreads their blocks over pages and derives
 * the table of contents from that plan. liedboekInhoud looks up song i as piece i, so planPaginas
 * must be given one piece per song in the same order. Page 0 marks a heading in the contents,
 * which inhoudsKolommen relies on, so eerste has to be at least 1. The source lines are read
 * separately, keyed by stem.
 */
#include "songs/Liedboek.h"

#include "songs/Liedjescatalogus.h"
#include "songs/Luisterlied.h"

#include <QFile>
#include <algorithm>

namespace tralalino {

QString Boeklied::titel() const {
    if (luisterlied)
        return luisterlied->titelTekst();
    QString t = lijst->liedje(nummer).caption();
    if (t.startsWith(QLatin1String("*** ")))
        t.remove(0, 4);
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

QString Boeklied::stam() const {
    if (luisterlied)
        return QLatin1String(luisterlied->stam);
    QString bestand = QLatin1String(lijst->liedje(nummer).bestand);
    bestand.chop(4); // ".mid"
    return bestand;
}

std::vector<Boeklied> liedboekLiedjes() {
    std::vector<Boeklied> uit;
    // By reference, because each song keeps the address of its table row; the address of a loop
    // copy would dangle.
    for (const auto& lijst : Liedjescatalogus::lijsten())
        for (int nr = 1; nr <= 10; ++nr)
            uit.push_back(
                {&lijst, nr,
                 lijst.liedje(nr).speeltDirect()
                     ? nullptr
                     : Luisterlied::zoek(QLatin1String(lijst.scherm), QString::number(nr))});
    return uit;
}

// Counts the lists of the same theme up to and including this one, so the first gets 1. The end is
// found by address: a copy of a row would run on and get the theme's total.
QString lijstKop(const Liedjeslijst& lijst) {
    int plaats = 0;
    for (const auto& l : Liedjescatalogus::lijsten()) {
        if (qstrcmp(l.thema, lijst.thema) == 0)
            ++plaats;
        if (&l == &lijst)
            break;
    }
    return QString::fromUtf8(lijst.thema) + u' ' + QString::number(plaats);
}

QHash<QString, QString> leesBoekbronnen(const QString& pad, QString* fout) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *fout = pad + QStringLiteral(": ") + f.errorString();
        return {};
    }
    QHash<QString, QString> uit;
    int nr = 0;
    while (!f.atEnd()) {
        // Blank lines count too, so the number in the message is the line's place in the file.
        ++nr;
        const QString regel = QString::fromUtf8(f.readLine()).trimmed();
        if (regel.isEmpty())
            continue;
        const qsizetype streep = regel.indexOf(u'|');
        // Catches a missing bar (-1), an empty stem (0) and an empty source. Only the first bar
        // splits: "a|b|c" gives stem "a" and source "b|c".
        if (streep <= 0 || streep == regel.size() - 1) {
            *fout = pad + QStringLiteral(": regel %1 is geen \"stam|bron\"").arg(nr);
            return {};
        }
        // A stem that occurs twice keeps its last line.
        uit.insert(regel.left(streep), regel.mid(streep + 1));
    }
    return uit;
}

Paginaplan planPaginas(std::span<const Boekstuk> stukken, double hoogte, double tussenruimte) {
    // A block taller than a page, or the block under a title, is scaled down where it stands
    // when at least this share of a page is left there: a long sheet stays under its title.
    constexpr double kGenoegVoorGeschaald = 0.6;
    Paginaplan plan;
    double y = 0;    // the bottom of the last block on the current page
    double voet = 0; // the footer of the current page so far
    auto nieuwePagina = [&] {
        plan.stukkenOpPagina.emplace_back();
        y = 0;
        voet = 0;
    };
    auto leeg = [&] { return plan.stukkenOpPagina.back().empty(); };
    // The lambdas use back(), so a page must exist first; a plan without pieces therefore has one
    // page.
    nieuwePagina();
    for (int s = 0; s < int(stukken.size()); ++s) {
        const Boekstuk& stuk = stukken[std::size_t(s)];
        auto& plaatsen = plan.plaatsen.emplace_back();
        if (stuk.eigenPagina && !leeg())
            nieuwePagina();
        const double heleBladzijde = hoogte - stuk.voet;
        for (std::size_t b = 0; b < stuk.blokken.size(); ++b) {
            // The room left here for this block, with the piece's footer line on a page it is
            // not on yet.
            auto ruimte = [&] {
                const auto& hier = plan.stukkenOpPagina.back();
                const bool erAl = !hier.empty() && hier.back() == s;
                return hoogte - voet - (erAl ? 0 : stuk.voet) - y - (y > 0 ? tussenruimte : 0);
            };
            // With page height 100, no footers, gap 5, a title of 10 and a sheet of 80, this asks
            // 10 + 5 + min(80, 60) = 75. If 80 is left the title stays, and the sheet is scaled to
            // the remaining 65.
            double nodig = stuk.blokken[b];
            // A title brings (the start of) the block below it along.
            if (b == 0 && stuk.blokken.size() > 1)
                nodig +=
                    tussenruimte + std::min(stuk.blokken[1], kGenoegVoorGeschaald * heleBladzijde);
            const bool schaalbaar = stuk.blokken[b] > heleBladzijde || b == 1;
            if (!leeg() && nodig > ruimte() &&
                !(schaalbaar && ruimte() >= kGenoegVoorGeschaald * heleBladzijde))
                nieuwePagina();
            auto& pagina = plan.stukkenOpPagina.back();
            // Measured before the gap is added to y, since ruimte() already subtracts it.
            const double hier = ruimte();
            if (pagina.empty() || pagina.back() != s) {
                pagina.push_back(s);
                voet += stuk.voet;
            }
            if (y > 0)
                y += tussenruimte;
            // When no room is left the block keeps its full size, as the scale must not become
            // zero or negative.
            const double schaal = stuk.blokken[b] > hier && hier > 0 ? hier / stuk.blokken[b] : 1.0;
            plaatsen.push_back({plan.paginas() - 1, y, schaal});
            y += stuk.blokken[b] * schaal;
        }
        // beginpagina() reads the first place unchecked, so this list may not stay empty.
        if (plaatsen.empty()) // a piece without blocks still has a place: where it would begin
            plaatsen.push_back({plan.paginas() - 1, y, 1.0});
    }
    return plan;
}

std::vector<Inhoudsregel> liedboekInhoud(std::span<const Boeklied> liedjes, const Paginaplan& plan,
                                         int eerste) {
    std::vector<Inhoudsregel> uit;
    const Liedjeslijst* lijst = nullptr;
    for (int i = 0; i < int(liedjes.size()); ++i) {
        const Boeklied& lied = liedjes[std::size_t(i)];
        // A heading is made whenever the list changes, so songs of one list must be adjacent.
        if (lied.lijst != lijst) {
            lijst = lied.lijst;
            uit.push_back({lijstKop(*lijst), 0});
        }
        uit.push_back({lied.titel(), plan.beginpagina(i) + eerste});
    }
    return uit;
}

std::vector<std::vector<int>> inhoudsKolommen(std::span<const Inhoudsregel> regels,
                                              int regelsPerKolom) {
    std::vector<std::vector<int>> kolommen;
    // With one line per column a heading would always stand alone.
    regelsPerKolom = std::max(regelsPerKolom, 2);
    for (int i = 0; i < int(regels.size()); ++i) {
        const bool kop = regels[std::size_t(i)].pagina == 0;
        // With five lines per column, a heading that would be the fifth opens the next column
        // instead.
        if (kolommen.empty() || int(kolommen.back().size()) >= regelsPerKolom ||
            (kop && int(kolommen.back().size()) == regelsPerKolom - 1))
            kolommen.emplace_back();
        kolommen.back().push_back(i);
    }
    return kolommen;
}

} // namespace tralalino
