#include "features/reports/presentation/views/report_page_frame.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/theme/style_role.h"
#include "app/widgets/centred.h"
#include "app/widgets/labelled_button.h"
#include "app/widgets/progress_ring.h"
#include "app/widgets/row_table_view.h"
#include "app/widgets/snack_bar.h"
#include "features/reports/export/report_exporter.h"
#include "features/reports/presentation/views/report_export_bar.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int frameLoadingDiameter = 40;

} // namespace

ReportPageFrame::ReportPageFrame(const Texts& texts, QWidget* parent)
    : QWidget(parent), m_texts(texts), m_body(new QStackedWidget(this)), m_message(new QLabel)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);

    auto* card = new QFrame(this);
    card->setObjectName(u"filterCard"_s);
    card->setProperty("surfaceRole", u"filterCard"_s);
    m_filters = new QHBoxLayout(card);
    m_filters->setContentsMargins(16, 16, 16, 16);
    m_filters->setSpacing(16);
    QPushButton* search = labelledButton(u"بحث وعرض"_s, u"search"_s, u"strong"_s, card);
    search->setObjectName(u"searchButton"_s);
    m_filters->addWidget(search, 0, Qt::AlignBottom);
    connect(search, &QPushButton::clicked, this, [this] {
        markSearched();
        emit searchRequested();
    });
    layout->addWidget(card);

    m_message->setObjectName(u"bodyText"_s);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_body->setObjectName(u"reportBody"_s);
    m_body->addWidget(centred(m_message));
    m_loading = centred(new ProgressRing(frameLoadingDiameter));
    m_loading->setObjectName(u"loadingView"_s);
    m_body->addWidget(m_loading);
    m_results = buildResults();
    m_body->addWidget(m_results);
    layout->addWidget(m_body, 1);
}

QWidget* ReportPageFrame::buildResults()
{
    auto* results = new QWidget;
    results->setObjectName(u"resultsView"_s);
    auto* layout = new QVBoxLayout(results);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* titleRow = new QHBoxLayout;
    m_headline = new QLabel(results);
    m_headline->setObjectName(u"headline"_s);
    m_headline->setProperty("textRole", u"reportHeadline"_s);
    m_exportBar = new ReportExportBar(results);
    titleRow->addWidget(m_headline, 1);
    titleRow->addWidget(m_exportBar);
    layout->addLayout(titleRow);
    m_tableView = new RowTableView(results);
    m_tableView->setObjectName(u"reportTable"_s);
    m_tableView->setProperty("surfaceRole", u"card"_s);
    layout->addWidget(m_tableView, 1);
    connect(m_exportBar, &ReportExportBar::copyRequested, this, &ReportPageFrame::copyReport);
    connect(m_exportBar, &ReportExportBar::printRequested, this, &ReportPageFrame::printReport);
    connect(m_exportBar, &ReportExportBar::exportCsvRequested, this, &ReportPageFrame::exportCsv);
    return results;
}

void ReportPageFrame::addFilter(const QString& caption, QWidget* field, int stretch)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption);
        label->setProperty("textRole", u"strong"_s);
        column->addWidget(label);
    }
    column->addWidget(field);
    // The fields stand before the search button, which closes the row.
    m_filters->insertLayout(m_filters->count() - 1, column, stretch);
}

void ReportPageFrame::markSearched()
{
    m_searched = true;
    if (m_render)
        m_render();
}

void ReportPageFrame::setModel(RowTableModelBase* model)
{
    m_tableView->setRowModel(model);
}

void ReportPageFrame::showMessage(const QString& text, const QString& role)
{
    m_message->setText(text);
    setStyleRole(m_message, "textRole", role);
    m_body->setCurrentIndex(0);
}

void ReportPageFrame::showBody(const ReportBody& body)
{
    if (!m_searched && !m_texts.beforeFirstSearch.isEmpty())
        return showMessage(m_texts.beforeFirstSearch, u"hint"_s);
    switch (body.view) {
    case ReportBody::View::Idle:
        return showMessage(m_texts.idle, u"muted"_s);
    case ReportBody::View::Loading:
        m_body->setCurrentWidget(m_loading);
        return;
    case ReportBody::View::Failed:
        return showMessage(body.message, u"danger"_s);
    case ReportBody::View::NotSearched:
        return showMessage(m_texts.notSearched, u"muted"_s);
    case ReportBody::View::Empty:
        return showMessage(m_texts.empty, u"muted"_s);
    case ReportBody::View::Results:
        m_headline->setText(m_headlineText);
        m_body->setCurrentWidget(m_results);
        return;
    }
}

void ReportPageFrame::copyReport()
{
    QGuiApplication::clipboard()->setText(m_table.clipboardText());
    SnackBar::show(this, m_copyMessage, SnackBar::Kind::Info);
}

void ReportPageFrame::printReport()
{
    const Result<QString> printed = ReportExporter::printHtml(
        m_printTitle, m_table.headers, m_table.htmlRows() + m_closingRow, m_table.columnClasses());
    if (!printed)
        SnackBar::show(this, printed.error().userMessage(), SnackBar::Kind::Error);
}

void ReportPageFrame::exportCsv()
{
    const Result<QString> saved = ReportExporter::exportCsv(m_table.csvRows(), m_fileName);
    SnackBar::showExportOutcome(this, saved);
}
