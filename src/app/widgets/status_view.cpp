/*
 * Lays out an icon, title, line and button in a centred vertical column and fills them from a
 * StatusContent, hiding each part whose text or icon name is empty. The stretches above and below
 * keep the group vertically centred, and the constructor ends with an empty content so that every
 * part starts hidden.
 */
#include "app/widgets/status_view.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/wrapped_label.h"

using namespace Qt::StringLiterals;

StatusView::StatusView(QWidget* parent)
    : QWidget(parent), m_icon(new QLabel(this)), m_title(new WrappedLabel({}, this)),
      m_line(new WrappedLabel({}, this)), m_button(new QPushButton(this))
{
    m_icon->setObjectName(u"statusIcon"_s);
    m_title->setObjectName(u"statusTitle"_s);
    m_title->setProperty("textRole", u"statusTitle"_s);
    m_title->setAlignment(Qt::AlignCenter);
    m_line->setObjectName(u"statusLine"_s);
    m_line->setProperty("textRole", u"muted"_s);
    m_line->setAlignment(Qt::AlignCenter);
    m_button->setObjectName(u"statusButton"_s);
    // The click is only forwarded as buttonClicked; the view attaches no action of its own.
    connect(m_button, &QPushButton::clicked, this, &StatusView::buttonClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_icon, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(m_title);
    layout->addSpacing(8);
    layout->addWidget(m_line);
    layout->addSpacing(16);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    layout->addStretch();
    setContent({});
}

void StatusView::setContent(const StatusContent& content)
{
    // Kept whole so that content() returns exactly what was last set, as
    // StatusStack::statusContent reads it.
    m_content = content;
    m_icon->setPixmap(content.icon.isEmpty()
                          ? QPixmap()
                          : materialPixmap(content.icon, AppTheme::roleColor(content.iconRole), iconSize));
    m_icon->setVisible(!content.icon.isEmpty());
    m_title->setText(content.title);
    m_title->setVisible(!content.title.isEmpty());
    m_line->setText(content.line);
    m_line->setVisible(!content.line.isEmpty());
    m_button->setText(content.buttonText);
    // Drawn in the theme's onPrimary colour at 20 pixels; the button's visibility depends only on
    // buttonText, so an icon without text stays hidden.
    m_button->setIcon(content.buttonIcon.isEmpty() ? QIcon()
                                                   : materialIcon(content.buttonIcon, AppTheme::onPrimary, 20));
    m_button->setVisible(!content.buttonText.isEmpty());
}
