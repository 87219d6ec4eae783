#pragma once

#include <optional>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "features/records/colleges/domain/college.h"

class FormCombo;

// The college, program and level drop-downs of the courses page. A program is offered only once
// a college is chosen, a level only once a program is; "all" stands first in each.
class CourseFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit CourseFilterBar(QWidget* parent = nullptr);

    void setColleges(const std::vector<College>& colleges);
    void showPrograms(const QStringList& programs, bool collegeChosen, const std::optional<QString>& selected);
    void showLevels(const QStringList& levels, bool programChosen, const std::optional<QString>& selected);

signals:
    // The index into the colleges given; none for all colleges.
    void collegeChosen(std::optional<int> index);
    void programChosen(const std::optional<QString>& program);
    void levelChosen(const std::optional<QString>& level);

private:
    FormCombo* m_colleges;
    FormCombo* m_programs;
    FormCombo* m_levels;
    QStringList m_programTexts;
    QStringList m_levelTexts;
};
