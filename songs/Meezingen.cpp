#include "songs/Meezingen.h"

#include "shell/Leesbestand.h"
#include "shell/Logboek.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace tralalino {

namespace {
// After its last note a line stays lit this long, unless the next one begins sooner: a breath
// between two lines keeps the line, an interlude does not.
constexpr double Naklank = 0.6;
constexpr qint64 Grootst = 1 << 20;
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
    if (regels.isEmpty() || regels.first().trimmed() != QLatin1String("tralalino-tijden 1"))
        return mis(QStringLiteral("geen tijdenbestand"));
    Meezingen m;
    double vorigeRegel = 0;
    double vorigeMaat = 0;
    for (qsizetype i = 1; i < regels.size(); ++i) {
        const QStringList v = regels[i].split(u' ', Qt::SkipEmptyParts);
        if (v.isEmpty())
            continue;
        const bool regel = v[0] == QLatin1String("regel") && v.size() == 4;
        const bool maat = v[0] == QLatin1String("maat") && v.size() == 7;
        if (!regel && !maat)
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
        double& vorige = regel ? vorigeRegel : vorigeMaat;
        if (!ok1 || !ok2 || begin < vorige || einde < begin)
            return mis(QStringLiteral("regel %1 onleesbaar").arg(i + 1));
        vorige = begin;
        if (regel)
            m.regels.push_back({begin, einde, getallen[0]});
        else
            m.maten.push_back(
                {begin, einde, QRect(getallen[0], getallen[1], getallen[2], getallen[3])});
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

std::optional<QRect> Meezingen::maatOp(double t) const {
    for (const Maat& m : maten)
        if (t >= m.begin && t < m.einde)
            return m.plaats;
    return std::nullopt;
}

} // namespace tralalino
