#pragma once

#include <QWidget>

class QPushButton;

// The print, copy and CSV buttons beside the exam list's counts; usable only while the list shows
// exams.
class ExamTableExportBar : public QWidget {
    Q_OBJECT
public:
    explicit ExamTableExportBar(QWidget* parent = nullptr);

    void setListEmpty(bool empty);

signals:
    void printRequested();
    void copyRequested();
    void csvRequested();

private:
    QList<QPushButton*> m_buttons;
};
