#pragma once

#include <QWidget>

// The copy, print and CSV buttons above a report table.
class ReportExportBar : public QWidget {
    Q_OBJECT
public:
    explicit ReportExportBar(QWidget* parent = nullptr);

signals:
    void copyRequested();
    void printRequested();
    void exportCsvRequested();
};
