/*
 * Assembles a report page: a filter card whose row of fields ends with the action button, above a
 * stacked body that switches between a message label, a loading view, a results view built on
 * first use and any view a page supplies. The follow templates store a render function that
 * recomputes the body from the cubit state; showBody and showView pick the stacked page. The
 * export buttons act on the table, title and file name left by the last render, and markSearched
 * sets the flag that lifts the before-first-search text.
 */
#include "features/reports/presentation/views/report_page_frame.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/theme/style_role.h"
#include "app/widgets/centred.h"
#include "app/widgets/labelled_button.h"
#include "app/widgets/progress_ring.h"
#include "app/widgets/role_label.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/tab_stops.h"
#include "app/widgets/table/row_table_view.h"
#include "features/reports/export/report_exporter.h"
#include "features/reports/presentation/views/report_export_bar.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int frameLoadingDiameter = 40;

} // namespace

// Delegates with the default layout: a search button and no whole-page scrolling.
ReportPageFrame::ReportPageFrame(const Texts& texts, QWidget* parent) : ReportPageFrame(texts, Layout{}, parent) {}

ReportPageFrame::ReportPageFrame(const Texts& texts, const Layout& shape, QWidget* parent)
    : QWidget(parent), m_texts(texts), m_body(new QStackedWidget), m_message(new QLabel)
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addWidget(buildCard(shape));

    m_message->setObjectName(u"bodyText"_s);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_body->setObjectName(u"reportBody"_s);
    // The message must stay page 0 of the stack, because showMessage switches by index.
    m_body->addWidget(centred(m_message));
    m_loading = buildLoading();
    m_body->addWidget(m_loading);
    // Only a page that does not scroll as a whole lets the body take the leftover height.
    layout->addWidget(m_body, shape.scrollsWhole ? 0 : 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (!shape.scrollsWhole) {
        outer->addWidget(content);
        return;
    }
    // Inside the scroll area the stretch keeps the card and body at the top when they are shorter
    // than the viewport.
    layout->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"reportScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    outer->addWidget(scroll);
}

QWidget* ReportPageFrame::buildCard(const Layout& shape)
{
    auto* card = new QFrame;
    card->setObjectName(u"filterCard"_s);
    card->setProperty("surfaceRole", u"filterCard"_s);
    m_card = new QVBoxLayout(card);
    m_card->setContentsMargins(16, 16, 16, 16);
    m_card->setSpacing(12);
    if (!shape.cardTitle.isEmpty())
        m_card->addWidget(roleLabel(shape.cardTitle, u"boxTitle"_s, card));
    m_filters = new QHBoxLayout;
    m_filters->setSpacing(16);
    m_card->addLayout(m_filters);
    m_action = labelledButton(shape.actionText, shape.actionIcon, u"strong"_s, card);
    m_action->setObjectName(shape.actionName);
    // The action button is the last item of the filter row; addFilter relies on that to insert
    // fields before it.
    m_filters->addWidget(m_action, 0, Qt::AlignBottom);
    connect(m_action, &QPushButton::clicked, this, [this] {
        // Marking first reruns the render, so the before-first-search text gives way before
        // searchRequested reaches the page.
        markSearched();
        emit searchRequested();
    });
    return card;
}

QWidget* ReportPageFrame::buildLoading() const
{
    auto* ring = new ProgressRing(frameLoadingDiameter);
    // With no loading text the ring stands alone, centred.
    if (m_texts.loading.isEmpty()) {
        QWidget* loading = centred(ring);
        loading->setObjectName(u"loadingView"_s);
        return loading;
    }
    auto* loading = new QWidget;
    loading->setObjectName(u"loadingView"_s);
    auto* layout = new QVBoxLayout(loading);
    layout->addWidget(ring, 0, Qt::AlignCenter);
    layout->addWidget(roleLabel(m_texts.loading, u"muted"_s), 0, Qt::AlignCenter);
    return loading;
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
    // The headline's stretch pushes the export bar to the row's far end.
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
    // A page makes its fields before the frame, and Tab reached them before the page's title; they
    // take their place in the order they read, the search button after them.
    placeTabStopsBefore(*field, m_action);
}

void ReportPageFrame::addCardNote(QWidget* note)
{
    m_card->addWidget(note);
}

void ReportPageFrame::setActionEnabled(bool enabled)
{
    m_action->setEnabled(enabled);
}

void ReportPageFrame::markSearched()
{
    m_searched = true;
    // m_render is empty until follow runs; followView never sets it, so on such pages only the
    // flag changes.
    if (m_render)
        m_render();
}

void ReportPageFrame::setModel(RowTableModelBase* model)
{
    // The results view is built with the first model and reused; later calls only swap the table's
    // model.
    if (!m_results) {
        m_results = buildResults();
        m_body->addWidget(m_results);
    }
    m_tableView->setRowModel(model);
}

void ReportPageFrame::showView(QWidget* view, bool loading)
{
    // Each call replaces the previous own view; deleting it also takes it out of the stack.
    delete m_ownView;
    m_ownView = view;
    if (view) {
        m_body->addWidget(view);
        m_body->setCurrentWidget(view);
    } else if (loading) {
        m_body->setCurrentWidget(m_loading);
    } else {
        showMessage(m_texts.idle, u"muted"_s);
    }
}

void ReportPageFrame::showMessage(const QString& text, const QString& role)
{
    m_message->setText(text);
    setStyleRole(m_message, "textRole", role);
    m_body->setCurrentIndex(0);
}

void ReportPageFrame::showBody(const ReportBody& body)
{
    // Until the first search, a non-empty before-first-search text overrides every state, results
    // included.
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
        // The headline text also names the table for screen readers.
        m_headline->setText(m_headlineText);
        m_tableView->setAccessibleName(m_headlineText);
        m_body->setCurrentWidget(m_results);
        return;
    }
}

void ReportPageFrame::copyReport()
{
    // Copy, print and export all use the table, titles and file name stored by the most recent
    // render.
    QGuiApplication::clipboard()->setText(m_table.clipboardText());
    SnackBar::show(this, m_copyMessage, SnackBar::Kind::Info);
}

void ReportPageFrame::printReport()
{
    const Result<SavedFile> printed = ReportExporter::printHtml(
        m_printTitle, m_table.headers, m_table.htmlRows() + m_closingRow, m_table.columnClasses());
    SnackBar::showPrintOutcome(this, printed);
}

void ReportPageFrame::exportCsv()
{
    const Result<SavedFile> saved = ReportExporter::exportCsv(m_table.csvRows(), m_fileName);
    SnackBar::showExportOutcome(this, saved);
}
