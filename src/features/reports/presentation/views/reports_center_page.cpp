/*
 * Holds the reports centre: a header above a stack with the report menu and at most one open
 * report page. The menu is made on the first show, and `m_selected` records which report is open.
 * `selectReport` swaps in a fresh page for the chosen report. `backToMenu` deletes that page and
 * resets the shared reports holder. The header's back button, title and subtitle are worked out
 * again from `m_selected` after each of these steps. Any `ReportsError` state of the holder
 * appears as an error snack bar whichever page is open.
 */
#include "features/reports/presentation/views/reports_center_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/snack_bar.h"
#include "features/reports/presentation/state/report_catalog.h"
#include "features/reports/presentation/state/reports_cubit.h"
#include "features/reports/presentation/views/college_distribution_report_page.h"
#include "features/reports/presentation/views/daily_hall_occupancy_report_page.h"
#include "features/reports/presentation/views/e_exam_statistics_report_page.h"
#include "features/reports/presentation/views/hall_usage_analytics_report_page.h"
#include "features/reports/presentation/views/report_explanation_dialog.h"
#include "features/reports/presentation/views/reports_menu.h"
#include "features/reports/presentation/views/student_movement_report_page.h"

using namespace Qt::StringLiterals;

// The back button, labels and stack are children of this widget, so Qt deletes them with the
// centre.
ReportsCenterPage::ReportsCenterPage(std::shared_ptr<ReportsCubit> reports, AuthCubit& auth, QWidget* parent)
    : QWidget(parent), m_reports(std::move(reports)), m_auth(auth), m_back(new QToolButton(this)),
      m_title(new QLabel(this)), m_subtitle(new QLabel(this)), m_stack(new QStackedWidget(this))
{
    setObjectName(u"reportsCenterPage"_s);
    setProperty("surfaceRole", u"pageBody"_s);
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QFrame(this);
    header->setProperty("surfaceRole", u"pageBar"_s);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(16, 12, 16, 12);
    m_back->setObjectName(u"backToCentre"_s);
    m_back->setIcon(materialIcon(u"arrow_forward", AppTheme::onSurface, 24));
    m_back->setToolTip(u"العودة للمركز"_s);
    headerLayout->addWidget(m_back);
    auto* titles = new QVBoxLayout;
    m_title->setObjectName(u"centreTitle"_s);
    m_title->setProperty("textRole", u"pageTitle"_s);
    m_subtitle->setObjectName(u"centreSubtitle"_s);
    m_subtitle->setProperty("textRole", u"muted"_s);
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    headerLayout->addLayout(titles, 1);
    layout->addWidget(header);
    layout->addWidget(m_stack, 1);

    connect(m_back, &QToolButton::clicked, this, &ReportsCenterPage::backToMenu);
    // Runs on every state change of the shared holder; only error states are acted on here, and
    // all other states are left to whatever page is open.
    connect(m_reports.get(), &StateHolder::stateChanged, this, [this] {
        if (const auto* failed = std::get_if<ReportsError>(&m_reports->state()))
            SnackBar::show(this, failed->failure.userMessage(), SnackBar::Kind::Error);
    });
    // Nothing is selected yet, so the back button is hidden and the catalog gives the titles for
    // the menu.
    showHeader();
}

// The menu is made when the centre first shows, at the size it is shown at: a filled page put in
// a stack is shown and laid out at once, before its place is known.
void ReportsCenterPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // When a report was opened before the first show, the open page stays current; later shows
    // with no selection find the menu already made.
    if (!m_selected)
        m_stack->setCurrentWidget(&menu());
}

ReportsMenu& ReportsCenterPage::menu()
{
    if (!m_menu) {
        m_menu = new ReportsMenu(m_stack);
        // Gives the menu the stack's current size before it joins the stack, so its card
        // arrangement starts from a real width rather than a default one.
        m_menu->setGeometry(m_stack->contentsRect());
        connect(m_menu, &ReportsMenu::reportSelected, this, &ReportsCenterPage::selectReport);
        connect(m_menu, &ReportsMenu::explanationRequested, this,
                [this](int index) { ReportExplanationDialog::explain(this, index); });
        // The menu is made once and kept for the centre's lifetime; only report pages come and go.
        m_stack->addWidget(m_menu);
    }
    return *m_menu;
}

// Made in the stack that shows it: a page moved there once filled would be styled again.
QWidget* ReportsCenterPage::pageOf(int index)
{
    // The index comes from a menu card's catalog entry; any index outside the five cases gets an
    // empty widget, so `selectReport` always has a page to show.
    switch (index) {
    case report_catalog::DailyHallOccupancy:
        // Every page shares the one holder and the auth state by reference; the centre's
        // `shared_ptr` keeps the holder alive while its child pages exist.
        return new DailyHallOccupancyReportPage(*m_reports, m_auth, m_stack);
    case report_catalog::HallUsageAnalytics:
        return new HallUsageAnalyticsReportPage(*m_reports, m_auth, m_stack);
    case report_catalog::CollegeDistribution:
        return new CollegeDistributionReportPage(*m_reports, m_auth, m_stack);
    case report_catalog::EExamStatistics:
        return new EExamStatisticsReportPage(*m_reports, m_auth, m_stack);
    case report_catalog::StudentMovement:
        return new StudentMovementReportPage(*m_reports, m_auth, m_stack);
    default:
        return new QWidget(m_stack);
    }
}

void ReportsCenterPage::selectReport(int index)
{
    // Every opening starts the report from its first values.
    delete m_page;
    // Set before `showHeader` so the header names the newly opened report and shows the back
    // button.
    m_selected = index;
    m_page = pageOf(index);
    m_stack->addWidget(m_page);
    m_stack->setCurrentWidget(m_page);
    showHeader();
}

void ReportsCenterPage::backToMenu()
{
    // Cleared first so that `showHeader` below gives the menu titles and hides the back button.
    m_selected.reset();
    // `menu()` also makes the menu if the way back is taken before the centre was ever shown.
    m_stack->setCurrentWidget(&menu());
    // The menu is already current, so removing the page cannot leave the stack showing some other
    // widget.
    delete m_page;
    m_page = nullptr;
    showHeader();
    // The holder is reset only after the page is gone, so no page reacts to the reset, and the
    // next report opened starts from a cleared state.
    m_reports->reset();
}

void ReportsCenterPage::showHeader()
{
    // The back button exists only while a report is open.
    m_back->setVisible(m_selected.has_value());
    // Title and subtitle both come from the catalog, keyed by the optional selection; an empty
    // selection gives the centre's own texts.
    m_title->setText(report_catalog::centreTitle(m_selected));
    m_subtitle->setText(report_catalog::centreSubtitle(m_selected));
}
