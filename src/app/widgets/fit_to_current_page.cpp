/*
 * Sizes a stack by its current page: the other pages get Ignored policies, so the layout
 * disregards their size hints.
 */
#include "app/widgets/fit_to_current_page.h"

#include <QStackedWidget>

void fitToCurrentPage(QStackedWidget* stack)
{
    for (int i = 0; i < stack->count(); ++i) {
        const QSizePolicy::Policy policy = i == stack->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        stack->widget(i)->setSizePolicy(policy, policy);
    }
    // The layout recomputes with the new policies.
    stack->updateGeometry();
}
