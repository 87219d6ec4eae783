#pragma once

#include <QFrame>

class FocusKeeper;
class ProgressRing;
class QPushButton;
class QVBoxLayout;

// A card of one action: an icon in a tinted circle, the page's lines beside it, and at the end the
// action's button, for which a progress ring stands while the action runs; the focus the button
// had waits in its place meanwhile.
class ActionCard : public QFrame {
    Q_OBJECT
public:
    ActionCard(const QString& icon, QWidget* parent);

    // Where the page puts its lines.
    [[nodiscard]] QVBoxLayout* texts() const { return m_texts; }
    [[nodiscard]] QPushButton* button() const { return m_button; }
    [[nodiscard]] ProgressRing* ring() const { return m_ring; }
    void setBusy(bool busy);

private:
    QVBoxLayout* m_texts;
    QPushButton* m_button;
    ProgressRing* m_ring;
    FocusKeeper* m_focusKeeper;
};
