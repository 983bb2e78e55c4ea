#pragma once

#include "shell/Sessie.h"
#include "shell/ui/Ontwerp.h"

#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tralalino {

class Focusrand;
class KlikLabel;
class Prent;
class Schermen;

// The base of every screen: its controls, placed in design twips and scaled as one drawing
// to any window; an optional load step; the moves to other screens.
class Scherm : public QWidget {
    Q_OBJECT
public:
    enum class Stijl {
        Standaard, // caption "TRALALINO   2", light green
        Grijs,     // own caption, grey background, no title label
        Intro,     // the fixed start-up panel without title bar
    };

    Scherm(Schermen& schermen, const QString& soort, Stijl stijl);

    const QString& soort() const { return m_soort; }
    const QString& titel() const { return m_titel; }
    Stijl stijl() const { return m_stijl; }

    // Runs once when the screen is opened fresh, before it becomes visible.
    virtual void Form_Load() {}
    // Runs when the screen is closed, while it is still whole.
    virtual void Form_Unload() {}

    // Design to screen pixels at the current size, and the top-left of the design area.
    double schaal() const { return m_schaal; }
    QPoint oorsprong() const { return m_oorsprong; }
    // The design rectangle (twips) of a placed control, for tests of layout.
    std::optional<QRect> ontwerpVan(const QWidget* control) const;
    // The design size of this screen in twips.
    QSize ontwerpGrootte() const;
    // A font of the design at a scale (design pixels to screen pixels).
    static QFont letterOpSchaal(const Letter& letter, double schaal);
    // The scale of the screen a widget stands on; for one outside any screen (or none), the
    // scale a full-screen screen has on the primary screen.
    static double schaalBij(const QWidget* widget);

    // The mark around the control that has the keyboard focus.
    Focusrand* focusrand() const { return m_focusrand; }

    Schermen& schermen() { return m_schermen; }
    Omgeving& omgeving();
    Sessie& sessie();
    MediaSpeler& MediaPlayer1();
    MediaSpeler& MediaPlayer2();

protected:
    void zetTitel(const QString& titel) { m_titel = titel; }
    void zetAchtergrond(unsigned kleur);

    // Moves, as the screen graph names them.
    Scherm* open(const QString& doel);
    void sluit();
    void verberg();

    // Controls. Places and sizes are design twips: QRect(left, top, width, height).
    QLabel* label(const char* naam, const QString& tekst, QRect twips, Letter letter,
                  unsigned tekstkleur, Qt::Alignment uitlijning = Qt::AlignLeft | Qt::AlignTop);
    KlikLabel* klikLabel(const char* naam, const QString& tekst, QRect twips, Letter letter,
                         unsigned tekstkleur);
    // A coloured button shows its background colour; without one it is a plain system button.
    QPushButton* knop(const char* naam, const QString& tekst, QRect twips, Letter letter,
                      std::optional<unsigned> achtergrond = std::nullopt);
    // Changes a button's caption; a caption too wide for one line is broken at its blanks.
    void zetOpschrift(QPushButton* knop, const QString& tekst);
    QLineEdit* tekstregel(const char* naam, QRect twips, Letter letter, unsigned tekstkleur,
                          unsigned achtergrond);
    QPlainTextEdit* tekstvak(const char* naam, QRect twips, Letter letter, unsigned tekstkleur,
                             unsigned achtergrond, bool schuifbalk);
    Prent* prent(const char* naam, QRect twips, bool uitgerekt, const QString& omschrijving);
    // Loads a picture from Beeld3/Beeld4 under the program folder into a picture box.
    void laadPrent(Prent* prent, const QString& map, const QString& bestand);

    // The pieces that most screens share.
    QLabel* titelLabel(int breedte = 10815);
    QPushButton* knopEinde(const QString& tekst, QRect twips = {5400, 7440, 1455, 615});
    // "&MUZIEK AAN/UIT" at 360,7440; switches the background music.
    QPushButton* knopMuziek();
    // " INFO &TRALALINO": opens the information screen, writes the code, hides this screen.
    QPushButton* knopInfo(int links, const QString& code);

    // Places any other control (a frame, a hidden field) on the design.
    void plaats(QWidget* control, QRect twips, Letter letter = {});

    void resizeEvent(QResizeEvent* e) override;
    // Return presses the button that has the focus, as Space does.
    void keyPressEvent(QKeyEvent* e) override;

public:
    // Places and sizes every control for the current size of the screen.
    void herschik();
    // The intro panel goes on the screen before it is complete, so that its window is there
    // before any font is loaded or picture decoded; this completes it before its first paint:
    // each label's text is fitted to its box (from now on at every placing), and a screen adds
    // what else it left for then.
    virtual void maakAf();
    // Has fontconfig read its configuration and font caches on a thread of its own while the
    // application connects to the display; the first text fitted waits for it.
    static void leesLettertypenVooruit();

private:
    struct Plaats {
        QWidget* control;
        QRect twips;
        Letter letter;
    };
    // The scale and origin for the current size; true when either changed.
    bool zetSchaal();
    // Every control at the scale set.
    void herschikOpSchaal();
    void schik(const Plaats& plaats);
    void pasIn(QLabel* label, QFont font, QSize vak);

    Schermen& m_schermen;
    QString m_soort;
    QString m_titel;
    Stijl m_stijl;
    std::vector<Plaats> m_plaatsen;
    double m_schaal = 1.0;
    QPoint m_oorsprong;
    Focusrand* m_focusrand;
    bool m_af; // see maakAf
};

} // namespace tralalino
