#pragma once

#include <QLatin1StringView>
#include <QStringView>
#include <iterator>
#include <ranges>

namespace tralalino {

// The first row of a table whose text field `veld` equals `naam`, or nullptr. The program's
// tables name screens, pieces and lists with plain ASCII texts; a row without the field (null)
// never matches.
template <std::ranges::forward_range Rijen,
          typename Rij = std::remove_cvref_t<std::ranges::range_reference_t<Rijen>>>
const Rij* zoekRij(const Rijen& rijen, const char* const Rij::*veld, QStringView naam) {
    for (const Rij& rij : rijen)
        if (rij.*veld && naam == QLatin1StringView(rij.*veld))
            return &rij;
    return nullptr;
}

} // namespace tralalino
