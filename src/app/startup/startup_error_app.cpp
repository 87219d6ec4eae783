/*
 * Lays out the start-up error page in one centred column: the theme's error icon, a heading,
 * advice, the given error text and a reload button. The page carries its own title, which
 * startTovlira also puts on the main window when this page becomes its central widget.
 */
#include "app/startup/startup_error_app.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"

using namespace Qt::StringLiterals;

StartupErrorApp::StartupErrorApp(const QString& errorText, QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QString::fromUtf8(title));
    setObjectName(u"startupErrorApp"_s);

    auto* icon = new QLabel(this);
    icon->setPixmap(appIconPixmap(AppIcon::Error, AppTheme::danger, 64));
    icon->setAlignment(Qt::AlignCenter);

    auto* heading = new QLabel(u"خطأ في تهيئة التطبيق"_s, this);
    heading->setObjectName(u"heading"_s);
    heading->setProperty("textRole", u"startupHeading"_s);
    heading->setAlignment(Qt::AlignCenter);

    auto* advice = new QLabel(u"يرجى المحاولة مرة أخرى أو الاتصال بالدعم التقني"_s, this);
    advice->setAlignment(Qt::AlignCenter);

    // The error text follows a fixed prefix; word wrap lets a long reason or path break over lines
    // instead of widening the page, and mouse selection lets the user copy it.
    auto* details = new QLabel(u"تفاصيل الخطأ: "_s + errorText, this);
    details->setObjectName(u"details"_s);
    details->setProperty("textRole", u"note"_s);
    details->setAlignment(Qt::AlignCenter);
    details->setWordWrap(true);
    details->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The reload button is shown as designed but does nothing: no retry can succeed without a restart.
    auto* reload = new QPushButton(u"إعادة تحميل"_s, this);
    reload->setObjectName(u"reloadButton"_s);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(24);
    layout->addStretch();
    // The four parts take the column's full width; only the button, added after them with its own
    // alignment, is centred at its natural width.
    for (QWidget* part : {static_cast<QWidget*>(icon), static_cast<QWidget*>(heading), static_cast<QWidget*>(advice),
                          static_cast<QWidget*>(details)})
        layout->addWidget(part);
    layout->addWidget(reload, 0, Qt::AlignHCenter);
    layout->addStretch();
}
