#pragma once

#include <memory>
#include <optional>

#include <QWidget>

class AuthCubit;
class QLabel;
class QStackedWidget;
class QToolButton;
class ReportsCubit;
class ReportsMenu;

// The reports centre: a header naming the open report (with a way back to the menu) over either
// the menu of the five reports or the open report's page. Every failure of a report shows in a
// red snack bar as well.
class ReportsCenterPage : public QWidget {
    Q_OBJECT
public:
    ReportsCenterPage(std::shared_ptr<ReportsCubit> reports, AuthCubit& auth, QWidget* parent = nullptr);

    void selectReport(int index);
    void backToMenu();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showHeader();
    [[nodiscard]] ReportsMenu& menu();
    [[nodiscard]] QWidget* pageOf(int index);

    std::shared_ptr<ReportsCubit> m_reports;
    AuthCubit& m_auth;
    std::optional<int> m_selected;
    QToolButton* m_back;
    QLabel* m_title;
    QLabel* m_subtitle;
    QStackedWidget* m_stack;
    ReportsMenu* m_menu = nullptr;
    QWidget* m_page = nullptr;
};
