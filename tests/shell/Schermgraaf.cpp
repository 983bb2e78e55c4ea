/*
 * Holds the expected screen moves as one constant table and hands it out through a single
 * read-only view. Each row describes an exit twice: as enum values for the kind of move and the
 * fate of the screen left, and as an ordered step text. The two must agree: `Vers` goes with an
 * "open" step for the target and `Terug` with a "show" step, while `Gesloten` goes with a "close"
 * step for the screen left and `Verborgen` with a "hide" step. Nothing here checks that agreement
 * or parses the steps, so a change to one column has to be carried into the others by hand.
 */
#include "tests/shell/Schermgraaf.h"

namespace tralalino {

namespace {
using enum Beweging;
using enum Verlaten;

// clang-format off
constexpr GraafRij rijen[] = {
//  screen            control             target            move    screen left  steps, in order
    {"frmIntro",      "Timer1",           "frmStart",       Vers,   Gesloten,  "open frmStart; close frmIntro"},
    {"frmStart",      "cmdMenu1",         "frmMenu",        Vers,   Verborgen, "open frmMenu; hide frmStart"},
    {"frmStart",      "cmdInfo",          "frmInfo",        Vers,   Verborgen, "open frmInfo; txtInfo = 1; hide frmStart"},
    {"frmStart",      "cmdPavoli",        "frmGebruik",     Vers,   Verborgen, "open frmGebruik; hide frmStart"},
    {"frmStart",      "cmdEinde ja",      "frmEinde",       Vers,   Gesloten,  "open frmEinde; close frmStart; stop MediaPlayer1; stop MediaPlayer2"},
    {"frmStart",      "cmdEinde nee",     "",               Geen,   Blijft,    ""},
    {"frmGebruik",    "cmdSluit",         "frmStart",       Terug,  Gesloten,  "show frmStart; close frmGebruik"},
    {"frmMenu",       "Command4",         "frmMenu3",       Vers,   Gesloten,  "open frmMenu3; close frmMenu"},
    {"frmMenu",       "Command3",         "frmMenu2",       Vers,   Gesloten,  "open frmMenu2; close frmMenu"},
    {"frmMenu",       "Command1",         "frmMenu4",       Vers,   Gesloten,  "open frmMenu4; close frmMenu"},
    {"frmMenu",       "Command5",         "frmDeuntje1",    Vers,   Gesloten,  "open frmDeuntje1; close frmMenu; stop MediaPlayer1"},
    {"frmMenu",       "cmdInfo",          "frmLijst1",      Vers,   Verborgen, "open frmLijst1; hide frmMenu"},
    {"frmMenu",       "cmdEinde",         "frmStart",       Terug,  Gesloten,  "show frmStart; close frmMenu"},
    {"frmMenu2",      "Command2",         "frmSintkerst",   Vers,   Gesloten,  "open frmSintkerst; close frmMenu2"},
    {"frmMenu2",      "Command1",         "frmSintkerst4",  Vers,   Gesloten,  "stop MediaPlayer1; open frmSintkerst4; close frmMenu2"},
    {"frmMenu2",      "cmdInfo",          "frmInfo",        Vers,   Verborgen, "open frmInfo; txtInfo = 8; hide frmMenu2"},
    {"frmMenu2",      "cmdEinde",         "frmMenu",        Vers,   Gesloten,  "open frmMenu; close frmMenu2"},
    {"frmMenu3",      "Command2",         "frmFeestspel",   Vers,   Gesloten,  "open frmFeestspel; close frmMenu3"},
    {"frmMenu3",      "Command1",         "frmFeestspel2",  Vers,   Gesloten,  "stop MediaPlayer1; open frmFeestspel2; close frmMenu3"},
    {"frmMenu3",      "cmdInfo",          "frmInfo",        Vers,   Verborgen, "open frmInfo; txtInfo = 7; hide frmMenu3"},
    {"frmMenu3",      "cmdEinde",         "frmMenu",        Vers,   Gesloten,  "open frmMenu; close frmMenu3"},
    {"frmMenu4",      "composer screen",  "frmKlassiek2",   Vers,   Gesloten,  "txtComponist2 = <k>; stop MediaPlayer1; open frmKlassiek2; close frmMenu4"},
    {"frmMenu4",      "composition",      "frmKlassiek1",   Vers,   Gesloten,  "txtComponist = <k>; stop MediaPlayer1; open frmKlassiek1; close frmMenu4"},
    {"frmMenu4",      "cmdInfo",          "frmInfo",        Vers,   Verborgen, "open frmInfo; txtInfo = 6; hide frmMenu4"},
    {"frmMenu4",      "cmdEinde",         "frmMenu",        Vers,   Gesloten,  "open frmMenu; close frmMenu4"},
    {"frmKlassiek2",  "cmdLuisteren",     "frmKlassiek1",   Vers,   Gesloten,  "txtComponist = <k>; open frmKlassiek1; close frmKlassiek2"},
    {"frmKlassiek2",  "cmdEinde",         "frmMenu4",       Vers,   Gesloten,  "MuziekAanUit; open frmMenu4; close frmKlassiek2"},
    {"frmKlassiek1",  "cmdEinde",         "frmMenu4",       Vers,   Gesloten,  "stop MediaPlayer2; MuziekAanUit; open frmMenu4; close frmKlassiek1"},
    {"frmLijst1",     "cmdZoek",          "<lijst>",        Vers,   Gesloten,  "open <lijst>; close frmLijst1"},
    {"frmLijst1",     "cmdZoek2",         "frmLijst2",      Vers,   Gesloten,  "open frmLijst2; close frmLijst1"},
    {"frmLijst1",     "cmdHelp",          "frmHelp",        Vers,   Verborgen, "txtHelp = 1; open frmHelp; hide frmLijst1"},
    {"frmLijst1",     "cmdEinde",         "frmMenu",        Vers,   Gesloten,  "open frmMenu; close frmLijst1"},
    {"frmLijst2",     "cmdZoek",          "frmMenu4",       Vers,   Gesloten,  "open frmMenu4; close frmLijst2"},
    {"frmLijst2",     "cmdHelp",          "frmHelp",        Vers,   Verborgen, "txtHelp = 2; open frmHelp; hide frmLijst2"},
    {"frmLijst2",     "cmdEinde",         "frmMenu",        Vers,   Gesloten,  "open frmMenu; close frmLijst2"},
    {"frmHelp",       "cmdEinde",         "<opener>",       Terug,  Gesloten,  "show <opener>; close frmHelp"},
    {"frmInfo",       "cmdEinde",         "<opener>",       Terug,  Gesloten,  "show <opener>; close frmInfo"},
    {"frmSintkerst",  "cmdEinde",         "frmSintkerst2",  Vers,   Gesloten,  "open frmSintkerst2; close frmSintkerst"},
    {"frmSintkerst",  "lbl01..lbl10",     "frm3Luister",    Vers,   Verborgen, "txtLied = <n>; open frm3Luister; MuziekAanUit; hide frmSintkerst; stop MediaPlayer1"},
    {"frmSintkerst2", "cmdEinde",         "frmSintkerst3",  Vers,   Gesloten,  "open frmSintkerst3; close frmSintkerst2"},
    {"frmSintkerst2", "lbl01..lbl10",     "frm3Luister2",   Vers,   Verborgen, "txtLied = <n>; open frm3Luister2; MuziekAanUit; hide frmSintkerst2; stop MediaPlayer1"},
    {"frmSintkerst3", "cmdEinde",         "frmMenu",        Vers,   Gesloten,  "open frmMenu; close frmSintkerst3; stop MediaPlayer2; MuziekAanUit"},
    {"frmSintkerst3", "lbl01..lbl04",     "frm3Luister3",   Vers,   Verborgen, "txtLied = <n>; open frm3Luister3; MuziekAanUit; hide frmSintkerst3; stop MediaPlayer1; stop MediaPlayer2"},
    {"frmSintkerst4", "cmdEinde",         "frmMenu",        Vers,   Gesloten,  "stop MediaPlayer2; open frmMenu; close frmSintkerst4; MuziekAanUit"},
    {"frm3Luister",   "cmdEinde",         "frmSintkerst",   Vers,   Gesloten,  "stop MediaPlayer2; open frmSintkerst; close frm3Luister; MuziekAanUit"},
    {"frm3Luister2",  "cmdEinde",         "frmSintkerst2",  Vers,   Gesloten,  "stop MediaPlayer2; open frmSintkerst2; close frm3Luister2; MuziekAanUit"},
    {"frm3Luister3",  "cmdEinde",         "frmSintkerst3",  Vers,   Gesloten,  "stop MediaPlayer2; open frmSintkerst3; close frm3Luister3; MuziekAanUit"},
    {"frmFeestspel",  "cmdEinde",         "frmMenu3",       Vers,   Gesloten,  "open frmMenu3; stop MediaPlayer2; MuziekAanUit; close frmFeestspel"},
    {"frmFeestspel",  "lbl01..lbl05",     "frm5Luister",    Vers,   Verborgen, "txtLied = <n>; open frm5Luister; MuziekAanUit; hide frmFeestspel; stop MediaPlayer1; stop MediaPlayer2"},
    {"frmFeestspel2", "cmdEinde",         "frmFeestspel3",  Vers,   Gesloten,  "open frmFeestspel3; close frmFeestspel2; stop MediaPlayer2; MuziekAanUit"},
    {"frmFeestspel2", "lbl01..lbl10",     "frm5Luister2",   Vers,   Verborgen, "txtLied = <n>; open frm5Luister2; MuziekAanUit; hide frmFeestspel2; stop MediaPlayer1; stop MediaPlayer2"},
    {"frmFeestspel3", "cmdEinde",         "frmMenu3",       Vers,   Gesloten,  "open frmMenu3; close frmFeestspel3; stop MediaPlayer2; MuziekAanUit"},
    {"frmFeestspel3", "lbl01..lbl05",     "frm5Luister3",   Vers,   Verborgen, "txtLied = <n>; open frm5Luister3; MuziekAanUit; hide frmFeestspel3; stop MediaPlayer1; stop MediaPlayer2"},
    {"frm5Luister",   "cmdEinde",         "frmFeestspel",   Vers,   Gesloten,  "stop MediaPlayer2; open frmFeestspel; close frm5Luister; MuziekAanUit"},
    {"frm5Luister2",  "cmdEinde",         "frmFeestspel2",  Vers,   Gesloten,  "stop MediaPlayer2; open frmFeestspel2; close frm5Luister2; MuziekAanUit"},
    {"frm5Luister3",  "cmdEinde",         "frmFeestspel3",  Vers,   Gesloten,  "stop MediaPlayer2; open frmFeestspel3; close frm5Luister3; MuziekAanUit"},
    {"frmDeuntje1",   "cmdEinde",         "frmDeuntje2",    Vers,   Gesloten,  "stop MediaPlayer2; open frmDeuntje2; close frmDeuntje1"},
    {"frmDeuntje1",   "cmdInfo",          "frmInfo",        Vers,   Verborgen, "open frmInfo; txtInfo = 5; hide frmDeuntje1"},
    {"frmDeuntje2",   "cmdEinde",         "frmDeuntje3",    Vers,   Gesloten,  "stop MediaPlayer2; open frmDeuntje3; close frmDeuntje2"},
    {"frmDeuntje3",   "cmdEinde",         "frmDeuntje4",    Vers,   Gesloten,  "stop MediaPlayer2; open frmDeuntje4; close frmDeuntje3"},
    {"frmDeuntje4",   "cmdEinde",         "frmMenu",        Vers,   Gesloten,  "stop MediaPlayer2; open frmMenu; close frmDeuntje4; MuziekAanUit"},
    {"frmEinde",      "Timer1",           "",               Einde,  Blijft,    ""},
};
// clang-format on
} // namespace

// The table has internal linkage, so other source files can reach the rows only through this
// function. Step order differs between rows that look alike, so it must not be tidied: "cmdInfo"
// on frmStart gives "open frmInfo; txtInfo = 1; hide frmStart", with the session write after the
// open, whereas "cmdHelp" on frmLijst1 gives "txtHelp = 1; open frmHelp; hide frmLijst1", with the
// write before it. Text columns are plain `const char*`, so `==` on two of them compares
// addresses; a lookup by screen or control has to compare the characters.
std::span<const GraafRij> Schermgraaf() {
    // The array converts to a span of its first element and its length, 62 rows as the table
    // stands, so a row added or removed changes the count without an edit here. No row is copied.
    // The span does not own what it points at; it stays valid after the return because `rijen` and
    // the string literals in it have static storage duration. Were the table moved into this
    // function as an ordinary local array, every caller would be left with a dangling view. Rows
    // come out in the order written above, grouped by the screen that is left.
    return rijen;
}

} // namespace tralalino
