#pragma once

#include <QDateTime>
#include <QString>

// The longest college name a dialog takes, after trimming, in UTF-16 code units.
inline constexpr qsizetype collegeNameMaxLength = 100;

// A college as the administration pages list it, with the numbers of its user profiles and of
// its exams (past ones included). The id is empty in a college about to be added.
struct CollegeManagement {
    QString id;
    QString name;
    QDateTime createdAt;
    qint64 activeUsers = 0;
    qint64 activeExams = 0;

    // Without the creation time.
    [[nodiscard]] QString toString() const;

    bool operator==(const CollegeManagement&) const = default;
};
