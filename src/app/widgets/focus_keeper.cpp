#include "app/widgets/focus_keeper.h"

#include <QAbstractButton>
#include <QWidget>

namespace {

bool hasWindowFocus(const QWidget* widget)
{
    return widget && widget->window()->focusWidget() == widget;
}

} // namespace

FocusKeeper::FocusKeeper(QWidget* control) : QObject(control), m_control(control) {}

void FocusKeeper::hold()
{
    // A control without the focus needs no holding, and without a parent widget there is nowhere
    // to put a sibling.
    if (!hasWindowFocus(m_control) || !m_control->parentWidget())
        return;
    if (!m_standIn) {
        m_standIn = new QWidget(m_control->parentWidget());
        m_standIn->setObjectName(QStringLiteral("focusStandIn"));
        m_standIn->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Tab never stops on it; it only holds the focus it is given.
        m_standIn->setFocusPolicy(Qt::ClickFocus);
    }
    const auto* button = qobject_cast<const QAbstractButton*>(m_control);
    m_standIn->setAccessibleName(!m_control->accessibleName().isEmpty() ? m_control->accessibleName()
                                 : button                               ? button->text()
                                                                        : QString());
    m_standIn->setGeometry(QRect(m_control->geometry().center(), QSize(0, 0)));
    m_standIn->show();
    QWidget::setTabOrder(m_control, m_standIn);
    m_standIn->setFocus(Qt::OtherFocusReason);
}

void FocusKeeper::release()
{
    if (!m_standIn)
        return;
    if (hasWindowFocus(m_standIn) && m_control->isEnabled() && m_control->isVisibleTo(m_control->window()))
        m_control->setFocus(Qt::OtherFocusReason);
    if (!hasWindowFocus(m_standIn))
        m_standIn->hide();
}
