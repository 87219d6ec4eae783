#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/widgets/row_table_model.h"
#include "features/reports/export/report_table.h"
#include "features/reports/presentation/state/report_body.h"
#include "features/reports/presentation/state/reports_cubit.h"

class QHBoxLayout;
class QLabel;
class QStackedWidget;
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

// The common frame of the four table reports: a filter card with the search button, and a body
// that follows the screen's ReportsCubit: the idle text, a progress ring, the failure's message,
// the not-searched or empty text, or the headline, the export bar and the results table.
class ReportPageFrame : public QWidget {
    Q_OBJECT
public:
    struct Texts {
        QString idle;
        QString notSearched;
        QString empty;
        // Shown alone until the first search, whatever the holder's state, when not empty.
        QString beforeFirstSearch = {};
    };

    explicit ReportPageFrame(const Texts& texts, QWidget* parent = nullptr);

    // A field of the filter card under its bold caption (none when empty).
    void addFilter(const QString& caption, QWidget* field, int stretch = 1);
    [[nodiscard]] bool searched() const { return m_searched; }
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

signals:
    void searchRequested();

private:
    void setModel(RowTableModelBase* model);
    void showBody(const ReportBody& body);
    void showMessage(const QString& text, const QString& role);
    void copyReport();
    void printReport();
    void exportCsv();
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

    QHBoxLayout* m_filters;
    QStackedWidget* m_body;
    QLabel* m_message;
    QWidget* m_loading;
    QWidget* m_results;
    QLabel* m_headline;
    ReportExportBar* m_exportBar;
    RowTableView* m_tableView;
};
