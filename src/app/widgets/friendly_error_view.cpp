/*
 * Builds a centred error panel: a 48-pixel warning icon, a heading, a line of advice and a reload
 * button in one column, with stretches above and below. The view does no reloading itself; its
 * only output is the reloadRequested signal.
 */
#include "app/widgets/friendly_error_view.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"

FriendlyErrorView::FriendlyErrorView(QWidget* parent) : QWidget(parent)
{
    setObjectName("friendlyErrorView");
    auto* icon = new QLabel(this);
    icon->setPixmap(appIconPixmap(AppIcon::Warning, AppTheme::warning, 48));
    icon->setAlignment(Qt::AlignCenter);

    auto* heading = new QLabel(QStringLiteral("حدث خطأ غير متوقع"), this);
    heading->setProperty("textRole", QStringLiteral("errorHeading"));
    heading->setAlignment(Qt::AlignCenter);

    auto* advice = new QLabel(QStringLiteral("يرجى إعادة تحميل الصفحة"), this);
    advice->setAlignment(Qt::AlignCenter);

    auto* reload = new QPushButton(QStringLiteral("إعادة تحميل"), this);
    reload->setObjectName("reloadButton");
    // The button's clicked signal is forwarded straight to reloadRequested, so the owner decides
    // what a reload means.
    connect(reload, &QPushButton::clicked, this, &FriendlyErrorView::reloadRequested);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(icon);
    layout->addWidget(heading);
    layout->addWidget(advice);
    layout->addWidget(reload, 0, Qt::AlignHCenter);
    layout->addStretch();
}
