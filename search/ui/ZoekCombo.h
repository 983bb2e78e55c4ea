#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;

namespace tralalino {

// A simple combo box: a search line above an always-open list of titles. Typing scrolls the
// first title that begins with the typed text to the top and selects it without choosing it.
// A title is chosen by a click, or by moving the selection with the arrow and page keys;
// choosing puts its text in the line without counting as a change. Esc empties the line.
class ZoekCombo : public QWidget {
    Q_OBJECT
public:
    explicit ZoekCombo(QWidget* ouder = nullptr);

    void zetTitels(const QStringList& titels);
    QString tekst() const;
    // Empties the line; that is a change like any other.
    void maakLeeg();
    // Chooses title `index`, as a click on it would.
    void kies(int index);
    // The title at the top of the visible list, and the selected one (-1: none).
    int bovenste() const;
    int geselecteerd() const;

    QLineEdit* regel() const { return m_regel; }
    QListWidget* lijst() const { return m_lijst; }

signals:
    void veranderd();        // the line was changed by typing or emptied
    void gekozen(int index); // a title was chosen

protected:
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void zoek();
    // The whole line selected, the cursor at its start so a long title shows its beginning.
    void selecteerRegel();
    void beweeg(int stappen);
    void schik();
    void hoogtes();

    QLineEdit* m_regel;
    QListWidget* m_lijst;
};

} // namespace tralalino
