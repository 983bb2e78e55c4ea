#pragma once

#include <QtGlobal>

namespace tralalino {

// Where a button of the composer menu leads.
enum class Knopdoel {
    Componistscherm, // frmKlassiek2; the number is a composer number for txtComponist2
    Tijdsbalk,       // frmKlassiek1; the number is a composition number for txtComponist
};

// One button of the composer menu, Command<knop>.
struct Componistknop {
    int knop;            // 1..46
    const char* caption; // UTF-8
    quint32 kleur;       // &H00BBGGRR&
    Knopdoel doel;
    const char* nummer;  // the text written into the session field
    const char* sleutel; // the composer, as in Beeld3/componisten/<sleutel>.gif
};

} // namespace tralalino
