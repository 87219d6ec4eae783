/*
 * Switches the reports route among three views according to the auth state, and checks again on
 * every auth state change. The switch happens in `showAccess`. A user who is not signed in sees a
 * waiting ring, and a signed-in user without report permission sees the access-denied view.
 * Everyone else sees the reports centre. Each view is built the first time it is needed and then
 * stays in the stack.
 */
#include "features/reports/presentation/views/reports_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/progress_ring.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/reports/domain/report_permission.h"
#include "features/reports/presentation/views/reports_center_page.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int lockIconSize = 64;

// Made without a parent; `showView` adds it to the stack, which takes ownership.
QWidget* waitingView()
{
    auto* view = new QWidget;
    view->setObjectName(u"waitingView"_s);
    auto* layout = new QVBoxLayout(view);
    // A ring of size 40, centred in the otherwise empty view.
    layout->addWidget(new ProgressRing(40), 0, Qt::AlignCenter);
    return view;
}

// All labels and the card here are parentless at creation; the layouts and then the stack take
// ownership of them.
QWidget* accessDeniedView()
{
    auto* view = new QWidget;
    view->setObjectName(u"accessDeniedView"_s);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* headingRow = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(appIconPixmap(AppIcon::Analytics, AppTheme::primary, 28));
    headingRow->addWidget(icon);
    auto* heading = new QLabel(u"التقارير المتقدمة"_s);
    heading->setProperty("textRole", u"pageTitle"_s);
    headingRow->addWidget(heading, 1);
    layout->addLayout(headingRow);
    auto* adminsOnly = new QLabel(u"صلاحيات المدير فقط"_s);
    adminsOnly->setProperty("textRole", u"warningTitle"_s);
    layout->addWidget(adminsOnly);

    auto* card = new QFrame;
    card->setProperty("card", true);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(32, 32, 32, 32);
    auto* lock = new QLabel;
    lock->setPixmap(appIconPixmap(AppIcon::Lock, AppTheme::danger, lockIconSize));
    cardLayout->addWidget(lock, 0, Qt::AlignCenter);
    auto* denied = new QLabel(u"الوصول مرفوض"_s);
    denied->setObjectName(u"accessDeniedTitle"_s);
    denied->setProperty("textRole", u"statusTitle"_s);
    cardLayout->addWidget(denied, 0, Qt::AlignCenter);
    auto* line = new QLabel(u"ليس لديك صلاحية للوصول إلى التقارير المتقدمة.\nهذه الصفحة متاحة للمديرين فقط."_s);
    line->setAlignment(Qt::AlignCenter);
    line->setProperty("textRole", u"muted"_s);
    cardLayout->addWidget(line, 0, Qt::AlignCenter);
    layout->addWidget(card);
    layout->addStretch();
    return view;
}

} // namespace

ReportsPage::ReportsPage(AuthCubit& auth, std::shared_ptr<ReportsCubit> reports, QWidget* parent)
    : QStackedWidget(parent), m_auth(auth), m_reports(std::move(reports))
{
    setObjectName(u"reportsPage"_s);
    // Any change of auth state, sign-out included, runs the choice again.
    connect(&m_auth, &StateHolder::stateChanged, this, &ReportsPage::showAccess);
    showAccess();
}

void ReportsPage::showAccess()
{
    // Any state other than `Authenticated` counts as not signed in and shows the waiting ring.
    const auto* signedIn = std::get_if<Authenticated>(&m_auth.state());
    if (!signedIn) {
        showView(m_waiting, &waitingView);
        return;
    }
    // Permission is judged from the signed-in user alone, by `canGenerateReports`.
    if (!canGenerateReports(signedIn->user)) {
        showView(m_denied, &accessDeniedView);
        return;
    }
    // Once made, the centre stays in the stack even across a sign-out, so a later permitted
    // sign-in reuses it as it was left.
    if (!m_centre) {
        m_centre = new ReportsCenterPage(m_reports, m_auth, this);
        addWidget(m_centre);
    }
    setCurrentWidget(m_centre);
}

// Takes the member pointer by reference so that the first call stores the built view, and later
// calls only switch to it.
void ReportsPage::showView(QWidget*& view, QWidget* (*build)())
{
    if (!view) {
        view = build();
        addWidget(view);
    }
    setCurrentWidget(view);
}
