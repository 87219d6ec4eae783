#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/widgets/table/row_table_model.h"
#include "features/reports/export/report_table.h"
#include "features/reports/presentation/state/report_body.h"
#include "features/reports/presentation/state/reports_cubit.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class ReportExportBar;
class RowTableView;

// What a table report exports: its file name, print title, copy message, header texts ("#"
// first), each row's cells after the running number, and an optional closing row of the
// printed table.
template <class Row> struct ReportExport {
    QString fileName;
    QString printTitle;
    QString copyMessage;
    QStringList headers;
    std::function<QStringList(const Row&)> cells;
    std::function<QString(const std::vector<Row>&)> closingRow = {};
};

// The common frame of the report pages: a filter card with the search button, and a body that
// follows the screen's ReportsCubit. A table report (follow) shows the idle text, a progress
// ring, the failure's message, the not-searched or empty text, or the headline, the export bar
// and the results table; a report with a view of its own (followView) shows that view once
// loaded, the progress ring while loading and the idle text otherwise. A page builds the frame,
// adds its filters and calls one of the two follows with its state holder.
class ReportPageFrame : public QWidget {
    Q_OBJECT
public:
    struct Texts {
        QString idle;
        QString notSearched;
        QString empty;
        // Shown alone until the first search, whatever the holder's state, when not empty.
        QString beforeFirstSearch = {};
        // Under the progress ring while a report loads, when not empty.
        QString loading = {};
    };
    // The filter card's heading (none when empty), the button that closes its row, and whether
    // the page scrolls as a whole (a tall report view) or only its results table does.
    struct Layout {
        QString cardTitle = {};
        QString actionText = QStringLiteral("بحث وعرض");
        QString actionIcon = QStringLiteral("search");
        QString actionName = QStringLiteral("searchButton");
        bool scrollsWhole = false;
    };

    explicit ReportPageFrame(const Texts& texts, QWidget* parent = nullptr);
    ReportPageFrame(const Texts& texts, const Layout& layout, QWidget* parent = nullptr);

    // A field of the filter card under its bold caption (none when empty).
    void addFilter(const QString& caption, QWidget* field, int stretch = 1);
    // A line of the filter card under its fields (a notice about them).
    void addCardNote(QWidget* note);
    void setActionEnabled(bool enabled);
    // Counts as a search: pages whose filters search at once call it.
    void markSearched();

    // Shows the report whose loaded state is Loaded, its rows in the model.
    template <class Loaded, class Row>
    void follow(ReportsCubit& cubit, RowTableModel<Row>* model,
                std::function<QString(const std::vector<Row>&)> headline, ReportExport<Row> exports)
    {
        m_render = [this, &cubit, model, headline = std::move(headline), exports = std::move(exports)] {
            std::vector<Row> rows;
            const ReportBody body = reportBodyOf<Loaded>(cubit.state(), m_searched, rows);
            m_headlineText = body.view == ReportBody::View::Results ? headline(rows) : QString();
            m_table = ReportTable::of(exports.headers, rows, exports.cells);
            m_closingRow = exports.closingRow ? exports.closingRow(rows) : QString();
            m_fileName = exports.fileName;
            m_printTitle = exports.printTitle;
            m_copyMessage = exports.copyMessage;
            model->setRows(std::move(rows));
            showBody(body);
        };
        setModel(model);
        connect(&cubit, &StateHolder::stateChanged, this, [this] { m_render(); });
        m_render();
    }

    // Shows the report whose loaded state is Loaded in a view built by `build` for each loaded
    // state; a failure is left to the centre's snack bar.
    template <class Loaded> void followView(ReportsCubit& cubit, std::function<QWidget*(const Loaded&)> build)
    {
        auto render = [this, &cubit, build = std::move(build)] {
            const ReportsState& state = cubit.state();
            const auto* loaded = std::get_if<Loaded>(&state);
            showView(loaded ? build(*loaded) : nullptr, std::holds_alternative<ReportsLoading>(state));
        };
        connect(&cubit, &StateHolder::stateChanged, this, render);
        render();
    }

signals:
    void searchRequested();

private:
    void setModel(RowTableModelBase* model);
    void showBody(const ReportBody& body);
    // The page's own view when given, else the progress ring while loading, else the idle text.
    void showView(QWidget* view, bool loading);
    void showMessage(const QString& text, const QString& role);
    void copyReport();
    void printReport();
    void exportCsv();
    [[nodiscard]] QWidget* buildCard(const Layout& shape);
    [[nodiscard]] QWidget* buildLoading() const;
    [[nodiscard]] QWidget* buildResults();

    Texts m_texts;
    bool m_searched = false;
    std::function<void()> m_render;
    ReportTable m_table;
    QString m_closingRow;
    QString m_fileName;
    QString m_printTitle;
    QString m_copyMessage;
    QString m_headlineText;

    QVBoxLayout* m_card;
    QHBoxLayout* m_filters;
    QPushButton* m_action;
    QStackedWidget* m_body;
    QLabel* m_message;
    QWidget* m_loading;
    QWidget* m_results = nullptr;
    QWidget* m_ownView = nullptr;
    QLabel* m_headline = nullptr;
    ReportExportBar* m_exportBar = nullptr;
    RowTableView* m_tableView = nullptr;
};
