/*
 * Builds the export buttons from a table of specs, connecting each button's click straight to its
 * own signal through a pointer to a member signal. Every button is kept in m_buttons, so
 * setListEmpty can enable or disable all of them at once.
 */
#include "features/exams/presentation/views/exam_table_export_bar.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "app/widgets/common_texts.h"
#include "app/widgets/labelled_button.h"

using namespace Qt::StringLiterals;

ExamTableExportBar::ExamTableExportBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"examTableExportBar"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Adding a button takes a row in the table below and a parameterless signal of this class for
    // its member-signal pointer.
    struct Button {
        QString name;
        QString text;
        QString icon;
        QString kind;
        void (ExamTableExportBar::*signal)();
    };
    const Button buttons[] = {
        {u"printButton"_s, CommonTexts::print, u"print"_s, u"outlined"_s, &ExamTableExportBar::printRequested},
        {u"copyButton"_s, u"نسخ"_s, u"content_copy"_s, u"outlined"_s, &ExamTableExportBar::copyRequested},
        {u"csvButton"_s, CommonTexts::exportCsv, u"download"_s, u"success"_s, &ExamTableExportBar::csvRequested},
    };
    for (const Button& spec : buttons) {
        QPushButton* button = labelledButton(spec.text, spec.icon, spec.kind, this);
        button->setObjectName(spec.name);
        connect(button, &QPushButton::clicked, this, spec.signal);
        layout->addWidget(button);
        m_buttons.append(button);
    }
}

void ExamTableExportBar::setListEmpty(bool empty)
{
    // The page calls this on each loaded state with whether the filtered list is empty.
    for (QPushButton* button : m_buttons)
        button->setEnabled(!empty);
}
