#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QLoggingCategory;

namespace tralalino {

// Reads the pipe-separated data files: 8-bit Windows-1252 text with CR LF line ends. Every
// call opens, reads and closes the file; nothing is cached. A missing file is an answer, not
// an error.
//
// What no file of ours holds is read anyway where there is no doubt what it says, with one
// line on standard error for the file: text with a UTF-8 or UTF-16 byte-order mark, UTF-16
// without one when every character of its beginning says so, UTF-8 without one, lines ended
// by a bare CR. A field longer than any real one is cut to LangsteVeld characters (one line
// for its line). What is no text (NUL bytes that are no UTF-16, or a file larger than
// GrootsteBestand) is not read at all, with one line.
class Recordlezer {
public:
    enum class Fout { Geen, BestandOntbreekt, GeenTekst, VoorbijEinde, GeenGetal };

    static constexpr int LangsteVeld = 1000;
    static constexpr qint64 GrootsteBestand = 16 << 20;

    // The logging category of the part that reads a file: its lines go there.
    using Deel = const QLoggingCategory& (*)();

    struct Record {
        Fout fout = Fout::Geen;
        QStringList velden;    // all fields of the line, empty ones kept
        QString reden;         // why the file could not be read
        bool ingekort = false; // a field was cut, and the line about it said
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

    // Every line of the file, without line ends; nullopt (and one line on standard error, in
    // the category of `deel`) when the file cannot be opened or holds no text. teLang gets
    // the indexes of the lines whose fields were cut, which have had their line.
    static std::optional<QStringList> leesRegels(const QString& pad, Deel deel = nullptr,
                                                 QList<int>* teLang = nullptr);

    static QStringList splits(const QString& regel);
    static QString decodeer(const QByteArray& regel);

    // What went wrong, for the line on standard error ("regel 98 ontbreekt").
    static QString beschrijving(Fout fout, const QString& nummer);
};

} // namespace tralalino
