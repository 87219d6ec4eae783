/*
 * Builds a row of three labelled buttons from a table of specs, each click re-emitted as that
 * button's own signal so the page decides what copying, printing or exporting does.
 */
#include "features/reports/presentation/views/report_export_bar.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "app/widgets/labelled_button.h"

using namespace Qt::StringLiterals;

ReportExportBar::ReportExportBar(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    struct Button {
        QString name;
        QString text;
        QString icon;
        QString kind;
        QString toolTip;
        // A pointer to one of the bar's signals; connecting clicked to it forwards the click
        // without a slot.
        void (ReportExportBar::*signal)();
    };
    const Button buttons[] = {
        {u"copyButton"_s, u"نسخ البيانات"_s, u"content_copy"_s, u""_s, u"نسخ الجدول إلى الحافظة"_s,
         &ReportExportBar::copyRequested},
        {u"printButton"_s, u"طباعة التقرير"_s, u"print"_s, u"warning"_s, u"طباعة التقرير بتنسيق A4"_s,
         &ReportExportBar::printRequested},
        {u"csvButton"_s, u"تصدير CSV"_s, u"download"_s, u"success"_s, u"تنزيل التقرير بصيغة ملف Excel"_s,
         &ReportExportBar::exportCsvRequested},
    };
    // Buttons are added in table order: copy, print, CSV.
    for (const Button& spec : buttons) {
        QPushButton* button = labelledButton(spec.text, spec.icon, spec.kind, this);
        button->setObjectName(spec.name);
        button->setToolTip(spec.toolTip);
        connect(button, &QPushButton::clicked, this, spec.signal);
        layout->addWidget(button);
    }
}
