#pragma once

#include <QComboBox>
#include <QIcon>
#include <QList>
#include <QVariant>

// The drop-down of every form and filter bar: as wide as the place its layout gives it, never
// wider, whatever its entries. A long entry is cut with an ellipsis in the closed box, which then
// carries the whole text as its tooltip; the open list grows beyond the box to its widest entry
// and stays within its window: as wide as the window at most, and showing fewer entries at a time
// when the window's bottom is near; below the box, or above it where the window has no room below.
//
// Its entries come through setChoices(), which cuts a long stored text to `shownChoiceLength`
// characters; the box and its list show each entry in its reading order ("البرمجة بلغة C++").
class FormCombo : public QComboBox {
    Q_OBJECT
public:
    struct Choice {
        QString text;
        QVariant value = {};
        QIcon icon = {};
    };

    explicit FormCombo(QWidget* parent = nullptr);

    // Puts the choices in place of the entries. The entries at the start that are already the same
    // (text and value) stay, and the chosen one with them; the caller chooses the entry to show.
    void setChoices(const QList<Choice>& choices);

    // Whether the closed box cuts the text it shows.
    [[nodiscard]] bool isTextElided() const;
    // The text the closed box draws: the chosen entry or the placeholder, elided to its room, in
    // its reading order as in the open list.
    [[nodiscard]] QString drawnText() const;
    // The entry the open list shows marked while nothing is chosen, so a long list opens at the
    // likely choice; opening chooses nothing. None (-1) unless set.
    void setOpeningIndex(int index) { m_openingIndex = index; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] int shownTextWidth() const;
    [[nodiscard]] QString shownText() const;
    void updateToolTip();
    [[nodiscard]] QRect windowRoom() const;
    void widenListToItsEntries();
    void keepListInWindow();
    [[nodiscard]] bool hasList() const;
    void takeFontIntoList();

    int m_openingIndex = -1;
    bool m_listFontPending = false;
};
