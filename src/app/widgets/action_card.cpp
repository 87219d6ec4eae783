/*
 * Lays the card out in one row of badge, texts, button and ring, and swaps the button for the ring
 * while busy, with the focus keeper holding before the swap and releasing after it.
 */
#include "app/widgets/action_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/focus_keeper.h"
#include "app/widgets/navigation_tile.h"
#include "app/widgets/progress_ring.h"

ActionCard::ActionCard(const QString& icon, QWidget* parent)
    : QFrame(parent), m_texts(new QVBoxLayout), m_button(new QPushButton(this)), m_ring(new ProgressRing(28, this)),
      m_focusKeeper(new FocusKeeper(m_button))
{
    setProperty("card", true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(16);
    layout->addWidget(iconBadge(icon, this));
    layout->addLayout(m_texts, 1);
    layout->addWidget(m_button);
    layout->addWidget(m_ring);
}

void ActionCard::setBusy(bool busy)
{
    // Order matters: hold comes before the button hides, and release comes only after it is
    // visible again.
    if (busy)
        m_focusKeeper->hold();
    m_button->setVisible(!busy);
    m_ring->setVisible(busy);
    if (!busy)
        m_focusKeeper->release();
}
