/*
 * Builds the page the router shows when no route applies: an error icon, a headline saying the
 * page does not exist, a line saying the requested path is unavailable, and a button back to the
 * overview. The button only calls Navigator::go, so the router's redirects still decide where a
 * signed-out user ends up.
 */
#include "app/router/not_found_page.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/navigation/navigator.h"
#include "app/navigation/route_paths.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"

NotFoundPage::NotFoundPage(Navigator& navigator, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("notFoundPage"));
    auto* home = new QPushButton(QStringLiteral("العودة للرئيسية"), this);
    home->setObjectName(QStringLiteral("homeButton"));
    auto* icon = new QLabel(this);
    icon->setPixmap(appIconPixmap(AppIcon::Error, AppTheme::danger, 64));
    auto* heading = new QLabel(QStringLiteral("صفحة غير موجودة"), this);
    heading->setFont(AppTheme::font(AppTheme::TextStyle::HeadlineSmall));
    auto* detail = new QLabel(QStringLiteral("المسار المطلوب غير متاح"), this);
    detail->setFont(AppTheme::font(AppTheme::TextStyle::BodyMedium));
    // The lambda keeps a reference to the navigator, which therefore must outlive this page.
    connect(home, &QPushButton::clicked, this, [&navigator] { navigator.go(RoutePaths::overview); });

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(detail, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(home, 0, Qt::AlignHCenter);
    layout->addStretch();
}
