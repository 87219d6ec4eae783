/*
 * Builds the health results dialog from a HealthReport. It shows a tinted box with the overall
 * verdict and response time, a caption, one row per check, and a button row. healthLookOf maps
 * each status to a theme tint, two icon names and a verdict text; the box, the rows and the title
 * icon all use it. The recheck button appears only when the status is not Healthy. It sets
 * m_recheck before accepting, and outcome() reports that flag; the close button rejects and leaves
 * it false.
 */
#include "features/maintenance/presentation/views/health_results_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "features/maintenance/domain/health_report.h"

using namespace Qt::StringLiterals;

namespace {

// icon is the large one used in the status box and the title; rowIcon is the lighter variant drawn
// beside each check.
struct StatusLook {
    QString tint; // theme role of the colour
    QString icon;
    QString rowIcon;
    QString text;
};

// Unhealthy breaks out to the final return, which also catches any value outside the three cases,
// so every status gets a look.
StatusLook healthLookOf(HealthStatus status)
{
    switch (status) {
    case HealthStatus::Healthy:
        return {u"success"_s, u"check_circle"_s, u"check_circle_outline"_s, u"النظام يعمل بشكل طبيعي"_s};
    case HealthStatus::Warning:
        return {u"warning"_s, u"warning"_s, u"warning_amber"_s, u"النظام يعمل مع تحذيرات"_s};
    case HealthStatus::Unhealthy:
        break;
    }
    return {u"danger"_s, u"error"_s, u"error_outline"_s, u"يوجد مشاكل في النظام"_s};
}

QLabel* healthIcon(const QString& icon, const QString& tint, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(materialPixmap(icon, AppTheme::roleColor(tint), size));
    return label;
}

// The verdict's text role is the tint plus "Title", e.g. "warningTitle" for Warning; a report with
// no response time shows 0ms.
QWidget* healthStatusBox(const HealthReport& report, QWidget* parent)
{
    const StatusLook look = healthLookOf(report.status);
    auto* box = new QFrame(parent);
    box->setObjectName(u"healthStatusBox"_s);
    box->setProperty("surfaceRole", u"healthBox"_s);
    box->setProperty("tint", look.tint);
    auto* text = new QLabel(look.text, box);
    text->setObjectName(u"healthStatusText"_s);
    text->setProperty("textRole", look.tint + u"Title"_s);
    auto* time = new QLabel(u"وقت الاستجابة: %1ms"_s.arg(report.responseTimeMs.value_or(0)), box);
    time->setObjectName(u"healthResponseTime"_s);
    time->setProperty("textRole", u"muted"_s);
    auto* texts = new QVBoxLayout;
    texts->addWidget(text);
    texts->addWidget(time);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    layout->addWidget(healthIcon(look.icon, look.tint, 32, box));
    layout->addLayout(texts, 1);
    return box;
}

// The row's object name joins "healthRow_" with the check's name. An empty message is replaced by
// a fixed fallback text, and the 22-pixel icon is top-aligned so it stays beside the name when the
// message wraps.
QWidget* checkRow(const HealthCheck& check, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(u"healthRow_"_s + check.name);
    auto* name = new QLabel(check.name, row);
    name->setProperty("textRole", u"strong"_s);
    auto* message = new QLabel(check.message.isEmpty() ? u"لا توجد معلومات"_s : check.message, row);
    message->setObjectName(u"healthMessage"_s);
    message->setProperty("textRole", u"note"_s);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(name);
    texts->addWidget(message);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(healthIcon(healthLookOf(check.status).rowIcon, healthLookOf(check.status).tint, 22, row), 0,
                      Qt::AlignTop);
    layout->addLayout(texts, 1);
    return row;
}

} // namespace

HealthResultsDialog::HealthResultsDialog(const HealthReport& report, QWidget* parent)
    : ResponsiveDialog(u"نتائج فحص الصحة"_s, parent)
{
    setObjectName(u"healthResultsDialog"_s);
    const StatusLook look = healthLookOf(report.status);
    setTitleIcon(materialPixmap(look.icon, AppTheme::roleColor(look.tint), 24));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(12);
    layout->addWidget(healthStatusBox(report, content));
    auto* caption = new QLabel(u"حالة المكونات:"_s, content);
    caption->setProperty("textRole", u"boxTitle"_s);
    layout->addWidget(caption);
    // Rows follow the report's order of checks; an empty list leaves just the caption.
    for (const HealthCheck& check : report.checks)
        layout->addWidget(checkRow(check, content));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // A healthy report offers only the close button, since rechecking has nothing to resolve.
    if (report.status != HealthStatus::Healthy) {
        auto* recheck = new QPushButton(u"إعادة الفحص"_s, content);
        recheck->setObjectName(u"recheckButton"_s);
        connect(recheck, &QPushButton::clicked, this, [this] {
            m_recheck = true;
            accept();
        });
        buttons->addWidget(recheck);
    }
    auto* close = new QPushButton(u"إغلاق"_s, content);
    close->setObjectName(u"closeHealthButton"_s);
    close->setProperty("buttonKind", u"text"_s);
    // Closing rejects without touching m_recheck, so outcome() stays false.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    setContent(content);
}
