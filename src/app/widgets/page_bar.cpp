/*
 * Lays out a page's top bar in one row: the title stretches to fill, then the trailing layout for
 * the page's own widgets, then icon buttons in the order they are added. A back button is inserted
 * at the front, ahead of the title.
 */
#include "app/widgets/page_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"

using namespace Qt::StringLiterals;

PageBar::PageBar(const QString& title, QWidget* parent)
    : QFrame(parent), m_row(new QHBoxLayout(this)), m_title(new QLabel(title, this)), m_trailing(new QHBoxLayout)
{
    setObjectName(u"pageBar"_s);
    setProperty("surfaceRole", u"pageBar"_s);
    m_title->setObjectName(u"pageTitle"_s);
    m_title->setProperty("textRole", u"pageTitle"_s);
    m_row->addWidget(m_title, 1);
    m_row->addLayout(m_trailing);
}

QToolButton* PageBar::addBackButton(std::function<void()> onBack)
{
    // Back points to the leading edge: right in a right-to-left window.
    const QString arrow = layoutDirection() == Qt::RightToLeft ? u"arrow_forward"_s : u"arrow_back"_s;
    QToolButton* back = addIconButton(arrow, {}, u"backButton"_s);
    // The back button has no tooltip, so this name is what assistive tools read for it.
    back->setAccessibleName(u"رجوع"_s);
    m_row->insertWidget(0, back);
    connect(back, &QToolButton::clicked, this, std::move(onBack));
    return back;
}

QToolButton* PageBar::addIconButton(const QString& icon, const QString& toolTip, const QString& objectName)
{
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setIcon(materialIcon(icon, AppTheme::onSurfaceVariant));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    m_row->addWidget(button);
    return button;
}
