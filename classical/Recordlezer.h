#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tralalino {

// Reads the pipe-separated data files: 8-bit Windows-1252 text with CR LF line ends. Every
// call opens, reads and closes the file; nothing is cached. A missing file is an answer, not
// an error.
//
// What no file of ours holds is read anyway, with one line on standard error each: a file
// saved with a UTF-8 byte-order mark is read as UTF-8; a field longer than any real one is
// cut to LangsteVeld characters, and a line is never read further than LangsteRegel bytes.
class Recordlezer {
public:
    enum class Fout { Geen, BestandOntbreekt, VoorbijEinde, GeenGetal };

    static constexpr int LangsteVeld = 1000;
    static constexpr qint64 LangsteRegel = 4 << 20;

    struct Record {
        Fout fout = Fout::Geen;
        QStringList velden; // all fields of the line, empty ones kept
        QString reden;      // why the file could not be read
    };

    // Line n (counted from 1) split on "|"; n <= 1 reads the first line.
    static Record leesRecord(const QString& pad, int n);
    // As above, n being the integer value of a session field's text ("7", " 7", "07" all read
    // line 7); a text that is no whole number reads nothing.
    static Record leesRecord(const QString& pad, const QString& nummer);

    // Record `nummer` of Data/<bestand> under the working directory, whose first field is that
    // number. What goes wrong (no file, no such line, no number, an empty line, a line that
    // holds another record, fewer than `velden` fields) is said in one line on standard error;
    // nullopt when the line is missing, empty or another record's, else the fields it has.
    static std::optional<QStringList> leesGegevens(const QString& bestand, const QString& nummer,
                                                   int velden);

    // Every line of the file, without line ends; nullopt (and one line on standard error)
    // when the file cannot be opened.
    static std::optional<QStringList> leesRegels(const QString& pad);

    static QStringList splits(const QString& regel);
    static QString decodeer(const QByteArray& regel);

    // What went wrong, for the line on standard error ("regel 98 ontbreekt").
    static QString beschrijving(Fout fout, const QString& nummer);
};

} // namespace tralalino
