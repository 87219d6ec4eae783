#include "app/startup/startup_error_app.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/theme/app_theme.h"

StartupErrorApp::StartupErrorApp(const QString& errorText, QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QString::fromUtf8(title));
    setLayoutDirection(Qt::LeftToRight);
    setObjectName("startupErrorApp");
    // Shown before the window's theme is applied; it carries the theme's sheet itself.
    setStyleSheet(AppTheme::styleSheet());

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(64, 64));
    icon->setAlignment(Qt::AlignCenter);

    auto* heading = new QLabel(QStringLiteral("خطأ في تهيئة التطبيق"), this);
    heading->setObjectName("heading");
    heading->setProperty("textRole", QStringLiteral("startupHeading"));
    heading->setAlignment(Qt::AlignCenter);

    auto* advice = new QLabel(QStringLiteral("يرجى المحاولة مرة أخرى أو الاتصال بالدعم التقني"), this);
    advice->setAlignment(Qt::AlignCenter);

    auto* details = new QLabel(QStringLiteral("تفاصيل الخطأ: ") + errorText, this);
    details->setObjectName("details");
    details->setProperty("textRole", QStringLiteral("note"));
    details->setAlignment(Qt::AlignCenter);
    details->setWordWrap(true);
    details->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The reload button is shown as designed but does nothing: no retry can succeed without a restart.
    auto* reload = new QPushButton(QStringLiteral("إعادة تحميل"), this);
    reload->setObjectName("reloadButton");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(24);
    layout->addStretch();
    for (QWidget* part : {static_cast<QWidget*>(icon), static_cast<QWidget*>(heading), static_cast<QWidget*>(advice),
                          static_cast<QWidget*>(details)})
        layout->addWidget(part);
    layout->addWidget(reload, 0, Qt::AlignHCenter);
    layout->addStretch();
}
