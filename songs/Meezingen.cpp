#include "songs/Meezingen.h"

#include "base/Leesbestand.h"
#include "base/Logboek.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace tralalino {

namespace {
// After its last note a line stays lit this long, unless the next one begins sooner: a breath
// between two lines keeps the line, an interlude does not.
constexpr double Naklank = 0.6;
constexpr qint64 Grootst = 1 << 20;
// The line being sung stands this far down the lyrics box (a part of its height): the line
// before it stays in view, the lines to come fill the rest.
constexpr double Bovenin = 0.2;
// How long the lyrics box takes to glide on to the next line.
constexpr double Glijtijd = 0.5;
} // namespace

QString Meezingen::pad(const QString& geluidspad) {
    const QFileInfo info(geluidspad);
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".tijden");
}

std::optional<Meezingen> Meezingen::ontleed(const QString& tekst, QString* fout) {
    const auto mis = [&](const QString& reden) -> std::optional<Meezingen> {
        if (fout)
            *fout = reden;
        return std::nullopt;
    };
    const QStringList regels = tekst.split(u'\n');
    const QString kop = regels.isEmpty() ? QString() : regels.first().trimmed();
    const bool versie1 = kop == QLatin1String("tralalino-tijden 1");
    if (!versie1 && kop != QLatin1String("tralalino-tijden 2"))
        return mis(QStringLiteral("geen tijdenbestand"));
    // Each kind of record with its number of fields after the two times.
    enum Soort { Regels, Lettergrepen, Maten };
    const auto soortVan = [&](const QStringList& v) -> std::optional<Soort> {
        if (v[0] == QLatin1String("regel") && v.size() == 4)
            return Regels;
        if (v[0] == QLatin1String("lettergreep") && v.size() == 6 && !versie1)
            return Lettergrepen;
        if (v[0] == QLatin1String("maat") && v.size() == 7)
            return Maten;
        return std::nullopt;
    };
    Meezingen m;
    double vorige[3] = {0, 0, 0};
    for (qsizetype i = 1; i < regels.size(); ++i) {
        const QStringList v = regels[i].split(u' ', Qt::SkipEmptyParts);
        if (v.isEmpty())
            continue;
        const std::optional<Soort> soort = soortVan(v);
        if (!soort)
            return mis(QStringLiteral("regel %1 onleesbaar").arg(i + 1));
        bool ok1 = false;
        bool ok2 = false;
        const double begin = v[1].toDouble(&ok1);
        const double einde = v[2].toDouble(&ok2);
        std::vector<int> getallen;
        for (qsizetype k = 3; k < v.size(); ++k) {
            bool ok = false;
            getallen.push_back(v[k].toInt(&ok));
            ok1 = ok1 && ok && getallen.back() >= 0;
        }
        if (!ok1 || !ok2 || begin < vorige[*soort] || einde < begin ||
            (*soort == Lettergrepen && getallen[2] < getallen[1]))
            return mis(QStringLiteral("regel %1 onleesbaar").arg(i + 1));
        vorige[*soort] = begin;
        switch (*soort) {
        case Regels:
            m.regels.push_back({begin, einde, getallen[0]});
            break;
        case Lettergrepen:
            m.lettergrepen.push_back({begin, einde, getallen[0], getallen[1], getallen[2]});
            break;
        case Maten:
            m.maten.push_back(
                {begin, einde, QRect(getallen[0], getallen[1], getallen[2], getallen[3])});
            break;
        }
    }
    if (m.regels.empty() && m.maten.empty())
        return mis(QStringLiteral("leeg"));
    return m;
}

std::optional<Meezingen> Meezingen::lees(const QString& geluidspad) {
    const QString p = pad(geluidspad);
    QFile f(p);
    QString fout;
    std::optional<Meezingen> m;
    if (const QString waarom = openOmTeLezen(f); !waarom.isEmpty())
        fout = QFileInfo::exists(p) ? waarom : QStringLiteral("ontbreekt");
    else if (f.size() > Grootst)
        fout = QStringLiteral("te groot");
    else
        m = ontleed(QString::fromUtf8(f.readAll()), &fout);
    if (!m)
        qCWarning(lcSongs).noquote()
            << QStringLiteral("tijden \"%1\" %2; zonder meezingen").arg(p, fout);
    return m;
}

std::optional<int> Meezingen::regelOp(double t) const {
    for (std::size_t i = regels.size(); i-- > 0;) {
        const Regel& r = regels[i];
        if (r.begin > t)
            continue;
        const double tot = i + 1 < regels.size() ? std::min(r.einde + Naklank, regels[i + 1].begin)
                                                 : r.einde + Naklank;
        if (t < tot)
            return r.regel;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Meezingen::Lettergreep> Meezingen::lettergreepOp(double t) const {
    const auto na = std::upper_bound(lettergrepen.begin(), lettergrepen.end(), t,
                                     [](double t, const Lettergreep& g) { return t < g.begin; });
    if (na == lettergrepen.begin())
        return std::nullopt;
    const Lettergreep& g = *std::prev(na);
    const double tot =
        na != lettergrepen.end() ? std::min(g.einde + Naklank, na->begin) : g.einde + Naklank;
    if (t >= tot || regelOp(t) != g.regel)
        return std::nullopt;
    return g;
}

std::optional<QRect> Meezingen::maatOp(double t) const {
    for (const Maat& m : maten)
        if (t >= m.begin && t < m.einde)
            return m.plaats;
    return std::nullopt;
}

std::optional<double> Meezingen::schuifOp(double t, const std::vector<Regelplaats>& plaatsen,
                                          double hoogte, double grootste) const {
    // Where the box stands while line record i is sung.
    const auto doel = [&](std::size_t i) {
        const auto plaats = [&](int regel) {
            return plaatsen[std::size_t(std::clamp<qsizetype>(regel, 0, plaatsen.size() - 1))];
        };
        const Regelplaats zelf = plaats(regels[i].regel);
        double onder = std::max(zelf.onder, plaats(regels[i].regel + 1).onder);
        // The next line sung, when it is further down (after an empty line) and fits too.
        if (i + 1 < regels.size()) {
            const double volgende = plaats(regels[i + 1].regel).onder;
            if (volgende - zelf.boven <= hoogte)
                onder = std::max(onder, volgende);
        }
        double y = std::max(zelf.boven - Bovenin * hoogte, onder - hoogte);
        y = std::min(y, zelf.boven);
        return std::clamp(y, 0.0, std::max(0.0, grootste));
    };
    if (regels.empty() || plaatsen.empty())
        return std::nullopt;
    const auto na = std::upper_bound(regels.begin(), regels.end(), t,
                                     [](double t, const Regel& r) { return t < r.begin; });
    if (na == regels.end())
        return doel(regels.size() - 1);
    const std::size_t volgende = std::size_t(na - regels.begin());
    if (volgende == 0)
        return doel(0);
    const Regel& nu = regels[volgende - 1];
    // The glide ends when the next line begins; it starts shortly before, or just after the
    // line when a rest follows it.
    const double eind = na->begin;
    const double start = std::max(nu.begin, std::min(eind - Glijtijd, nu.einde + Naklank / 2));
    const double van = doel(volgende - 1);
    const double naar = doel(volgende);
    if (t <= start)
        return van;
    const double x = std::min(1.0, (t - start) / std::max(1e-3, std::min(Glijtijd, eind - start)));
    return van + (naar - van) * x * x * (3 - 2 * x); // eased in and out
}

} // namespace tralalino
