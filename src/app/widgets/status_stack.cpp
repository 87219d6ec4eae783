/*
 * Switches a stacked widget among a centred wrapped message, a centred progress ring, a StatusView
 * and an optional page-supplied content widget. The first three are built once in the constructor;
 * setContent adds the content last and deletes the one it replaces. Each show call only sets that
 * page's data, then makes it current.
 */
#include "app/widgets/status_stack.h"

#include <QLabel>

#include "app/theme/style_role.h"
#include "app/widgets/centred.h"
#include "app/widgets/progress_ring.h"
#include "app/widgets/wrapped_label.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int loadingDiameter = 40;

} // namespace

StatusStack::StatusStack(QWidget* parent)
    : QStackedWidget(parent), m_message(new WrappedLabel), m_status(new StatusView(this))
{
    m_message->setObjectName(u"idleText"_s);
    m_message->setProperty("textRole", u"muted"_s);
    m_message->setAlignment(Qt::AlignCenter);
    m_messagePage = centred(m_message, this);
    m_loading = centred(new ProgressRing(loadingDiameter), this);
    m_loading->setObjectName(u"loadingView"_s);
    m_status->setObjectName(u"statusView"_s);
    addWidget(m_messagePage);
    addWidget(m_loading);
    addWidget(m_status);
    // The inner button is re-emitted so that a page connects to the stack rather than to its
    // status view.
    connect(m_status, &StatusView::buttonClicked, this, &StatusStack::statusButtonClicked);
}

void StatusStack::setContent(QWidget* content)
{
    if (m_content) {
        removeWidget(m_content);
        delete m_content;
    }
    m_content = content;
    addWidget(content);
}

void StatusStack::showMessage(const QString& text, const QString& textRole)
{
    m_message->setText(text);
    setStyleRole(m_message, "textRole", textRole);
    setCurrentWidget(m_messagePage);
}

void StatusStack::showLoading()
{
    setCurrentWidget(m_loading);
}

void StatusStack::showStatusView(const StatusContent& content)
{
    m_status->setContent(content);
    setCurrentWidget(m_status);
}

void StatusStack::showContent()
{
    // Before any setContent this does nothing, leaving the current page shown.
    if (m_content)
        setCurrentWidget(m_content);
}

const StatusContent& StatusStack::statusContent() const
{
    return m_status->content();
}
