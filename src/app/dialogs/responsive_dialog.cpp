#include "app/dialogs/responsive_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/dialogs/responsive_helper.h"
#include "app/dialogs/responsive_text.h"

ResponsiveDialog::ResponsiveDialog(const QString& title, QWidget* parent)
    : QDialog(parent), m_titleIcon(new QLabel(this)), m_contentArea(new QScrollArea(this))
{
    QFont bold = font();
    bold.setBold(true);
    m_title = new ResponsiveText(title, 20, bold, std::nullopt, this);
    setWindowTitle(title);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    divider->setProperty("surfaceRole", QStringLiteral("divider"));

    m_contentArea->setWidgetResizable(true);
    m_contentArea->setFrameShape(QFrame::NoFrame);
    m_contentArea->viewport()->setBackgroundRole(QPalette::Base);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(24, 24, 24, 24);
    m_titleIcon->setObjectName(QStringLiteral("dialogTitleIcon"));
    m_titleIcon->hide();
    titleRow->addWidget(m_titleIcon);
    titleRow->addWidget(m_title, 1);
    layout->addLayout(titleRow);
    layout->addWidget(divider);
    layout->addWidget(m_contentArea, 1);
    setFixedWidth(qRound(ResponsiveHelper::instance().dialogWidth(parent)));
}

void ResponsiveDialog::setContent(QWidget* content)
{
    content->setContentsMargins(24, 24, 24, 24);
    m_contentArea->setWidget(content);
}

QString ResponsiveDialog::title() const
{
    return m_title->text();
}

void ResponsiveDialog::setTitle(const QString& title)
{
    m_title->setText(title);
    setWindowTitle(title);
}

void ResponsiveDialog::setTitleIcon(const QPixmap& icon)
{
    m_titleIcon->setPixmap(icon);
    m_titleIcon->show();
}

// The column takes only the height it needs, up to the window's. Wrapped lines are measured at
// the width left beside a scroll bar: one shown during an earlier layout narrows the text, and the
// lines it wraps anew would keep it shown.
void ResponsiveDialog::showEvent(QShowEvent* event)
{
    if (QWidget* content = m_contentArea->widget()) {
        const int textWidth = width() - m_contentArea->verticalScrollBar()->sizeHint().width();
        const int contentHeight =
            content->hasHeightForWidth() ? content->heightForWidth(textWidth) : content->sizeHint().height();
        const int needed = m_title->sizeHint().height() + 48 + 1 + contentHeight + 2;
        const QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
        resize(width(), host ? qMin(needed, host->height()) : needed);
    }
    QDialog::showEvent(event);
}
