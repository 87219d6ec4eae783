#pragma once

#include <QDialog>

#include "features/reports/presentation/state/report_catalog.h"

// "شرح التقرير": what a report measures, when it is needed and how it is computed.
class ReportExplanationDialog : public QDialog {
    Q_OBJECT
public:
    ReportExplanationDialog(const report_catalog::Explanation& explanation, QWidget* parent);

    // Opens the explanation of the report with that index; nothing for an unknown index.
    static void explain(QWidget* parent, int index);
};
