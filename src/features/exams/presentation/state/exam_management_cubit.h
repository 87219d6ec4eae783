#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/result.h"
#include "core/state_holder.h"
#include "features/exams/presentation/state/exam_management_state.h"
#include "features/records/colleges/domain/college.h"

class CollegeRepository;
class ExamRepository;
struct User;

// The exams of a period for the exam-management and overview pages, with a text and a college
// filter. The setters and the delete act only on a loaded list.
class ExamManagementCubit : public Cubit<ExamManagementState> {
    Q_OBJECT
public:
    ExamManagementCubit(std::shared_ptr<ExamRepository> repository, std::shared_ptr<CollegeRepository> colleges,
                        QObject* parent = nullptr);

    // The colleges to choose from, ordered by name; read when asked.
    [[nodiscard]] Result<std::vector<College>> colleges() const;
    void load(const QDateTime& startDate, const QDateTime& endDate);
    void setQuery(const QString& text);
    // None or an empty list shows every college.
    void setCollegeFilter(const std::optional<QStringList>& collegeIds);
    // Reloads the period and applies the same filters again.
    void deleteExam(const QString& examId, const User& user);

private:
    std::shared_ptr<ExamRepository> m_repository;
    std::shared_ptr<CollegeRepository> m_colleges;
};

// The exams of the colleges (when a non-empty list is given) whose subject, college name,
// faculty year or program contains the query, ignoring case; the query is not trimmed.
[[nodiscard]] QList<Exam> filterExams(const QList<Exam>& exams, const QString& query,
                                      const std::optional<QStringList>& collegeIds);
