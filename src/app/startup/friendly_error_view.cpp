/*
 * A centred warning page built from the style's warning icon, a heading, advice and a reload
 * button, whose only behaviour is to pass the button's click on as reloadRequested.
 */
#include "app/startup/friendly_error_view.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

FriendlyErrorView::FriendlyErrorView(QWidget* parent) : QWidget(parent)
{
    setObjectName("friendlyErrorView");
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet("color: #FF9800;");

    auto* heading = new QLabel(QStringLiteral("حدث خطأ غير متوقع"), this);
    heading->setStyleSheet("font-weight: bold; font-size: 16px;");
    heading->setAlignment(Qt::AlignCenter);

    auto* advice = new QLabel(QStringLiteral("يرجى إعادة تحميل الصفحة"), this);
    advice->setAlignment(Qt::AlignCenter);

    auto* reload = new QPushButton(QStringLiteral("إعادة تحميل"), this);
    reload->setObjectName("reloadButton");
    // The click is re-emitted as the view's own signal, so what a reload does is left to whoever
    // connects to reloadRequested.
    connect(reload, &QPushButton::clicked, this, &FriendlyErrorView::reloadRequested);

    auto* layout = new QVBoxLayout(this);
    // Equal stretches above and below keep the column centred vertically as the page grows.
    layout->addStretch();
    layout->addWidget(icon);
    layout->addWidget(heading);
    layout->addWidget(advice);
    layout->addWidget(reload, 0, Qt::AlignHCenter);
    layout->addStretch();
}
