#pragma once

#include <QWidget>

class AuthCubit;
class DailyExamsCubit;
class ExamsTable;
class QLabel;
class QToolButton;
class QVBoxLayout;
struct Exam;

// The day's schedule under the booking form: the exams the page's DailyExamsCubit delivers, a copy
// of them to the clipboard, and the delete of an exam that has not started, on a college the
// signed-in user may act on. It loads nothing itself and follows the holder's states.
class DailyExamsPanel : public QWidget {
    Q_OBJECT
public:
    DailyExamsPanel(DailyExamsCubit& cubit, AuthCubit& auth, QWidget* parent = nullptr);

private:
    [[nodiscard]] QList<QWidget*> views() const;
    ExamsTable* table();
    QWidget* loadingView();
    QWidget* errorView(const QString& text);
    void showState();
    void copySchedule();
    void confirmDelete(const Exam& exam);

    DailyExamsCubit& m_cubit;
    AuthCubit& m_auth;
    QWidget* m_initial;
    QWidget* m_loading = nullptr;
    QWidget* m_error = nullptr;
    QLabel* m_errorText = nullptr;
    QVBoxLayout* m_layout;
    ExamsTable* m_table = nullptr;
};
