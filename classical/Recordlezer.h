#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tralalino {

// Reads the pipe-separated data files: 8-bit Windows-1252 text with CR LF line ends. Every
// call opens, reads and closes the file; nothing is cached. A missing file is an answer, not
// an error.
class Recordlezer {
public:
    enum class Fout { Geen, BestandOntbreekt, VoorbijEinde, GeenGetal };

    struct Record {
        Fout fout = Fout::Geen;
        QStringList velden; // all fields of the line, empty ones kept
    };

    // Line n (counted from 1) split on "|"; n <= 1 reads the first line.
    static Record leesRecord(const QString& pad, int n);
    // As above, n being the integer value of a session field's text ("7", " 7", "07" all read
    // line 7); a text that is no whole number reads nothing.
    static Record leesRecord(const QString& pad, const QString& nummer);

    // Record `nummer` of Data/<bestand> under the working directory. What goes wrong (no file,
    // no such line, no number, fewer than `velden` fields) is said in one line on standard
    // error; nullopt when there is no line at all, else the fields the line has.
    static std::optional<QStringList> leesGegevens(const QString& bestand, const QString& nummer,
                                                   int velden);

    // Every line of the file, without line ends; nullopt when the file cannot be opened.
    static std::optional<QStringList> leesRegels(const QString& pad);

    static QStringList splits(const QString& regel);
    static QString decodeer(const QByteArray& regel);

    // What went wrong, for the line on standard error ("regel 98 ontbreekt").
    static QString beschrijving(Fout fout, const QString& nummer);
};

} // namespace tralalino
