#pragma once

#include "app/widgets/form/form_dialog_frame.h"
#include "features/reports/presentation/state/report_catalog.h"

// "شرح التقرير": what a report measures, when it is needed and how it is computed, on the kit's
// form-dialog frame with "فهمت" as its only button.
class ReportExplanationDialog : public FormDialogFrame {
    Q_OBJECT
public:
    static constexpr int width = 548;

    ReportExplanationDialog(const report_catalog::Explanation& explanation, QWidget* parent);

    // Opens the explanation of the report with that index; nothing for an unknown index.
    static void explain(QWidget* parent, int index);
};
