/*
 * Runs the system health check from a card. A click opens a progress dialog and asks the cubit to
 * check. reportReady or checkFailed then closes that dialog and shows either the results dialog or
 * an error snack bar. m_progress is the shared state: it is non-null from showProgress until
 * closeProgress, so repeated clicks reuse one progress dialog. When SystemHealthCubit::isOffered()
 * is false, the constructor stops early: the card is hidden, and no button or cubit connection is
 * made.
 */
#include "features/maintenance/presentation/views/system_health_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/open_modal.h"
#include "app/dialogs/progress_dialog.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/labelled_button.h"
#include "app/widgets/snack_bar.h"
#include "features/maintenance/presentation/state/system_health_cubit.h"
#include "features/maintenance/presentation/views/health_results_dialog.h"

using namespace Qt::StringLiterals;

SystemHealthCard::SystemHealthCard(std::shared_ptr<SystemHealthCubit> cubit, QWidget* parent)
    : QFrame(parent), m_cubit(std::move(cubit))
{
    setObjectName(u"systemHealthCard"_s);
    setProperty("card", true);
    if (!SystemHealthCubit::isOffered()) {
        setVisible(false);
        // Ignored size policies, together with hiding, let layouts give the card no space.
        // Returning here leaves every cubit signal unconnected to this card.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        return;
    }
    auto* icon = new QLabel(this);
    icon->setPixmap(materialPixmap(u"monitor_heart", AppTheme::danger, 28));
    auto* title = new QLabel(u"صحة النظام"_s, this);
    title->setProperty("textRole", u"cardTitle"_s);
    auto* button = labelledButton(u"فحص الصحة"_s, u"health_and_safety"_s, u"outlined"_s, this);
    button->setObjectName(u"healthCheckButton"_s);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(title, 1);
    top->addWidget(button);
    auto* line = new QLabel(u"اضغط لفحص حالة النظام والخدمات"_s, this);
    line->setProperty("textRole", u"muted"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addLayout(top);
    layout->addWidget(line);

    connect(button, &QPushButton::clicked, this, &SystemHealthCard::runHealthCheck);
    connect(m_cubit.get(), &SystemHealthCubit::reportReady, this, [this](const HealthReport& report) {
        // The progress dialog is closed before the results open, so the two dialogs never stand
        // together.
        closeProgress();
        showHealthResults(report);
    });
    connect(m_cubit.get(), &SystemHealthCubit::checkFailed, this, [this](const QString& text) {
        closeProgress();
        SnackBar::show(this, text, SnackBar::Kind::Error);
    });
}

void SystemHealthCard::runHealthCheck()
{
    showProgress();
    m_cubit->runHealthCheck();
}

void SystemHealthCard::showProgress()
{
    // A second call while a check runs keeps the one open dialog instead of stacking another.
    if (m_progress)
        return;
    m_progress = new ProgressDialog(u"جاري فحص صحة النظام..."_s, this);
    m_progress->setObjectName(u"healthProgressDialog"_s);
    m_progress->open();
}

void SystemHealthCard::closeProgress()
{
    if (m_progress)
        std::exchange(m_progress, nullptr)->finish();
}

void SystemHealthCard::showHealthResults(const HealthReport& report)
{
    auto* dialog = new HealthResultsDialog(report, this);
    // The results dialog reports whether a recheck was asked for; true starts the whole cycle
    // again, progress dialog included.
    openModal(dialog, std::function<void(bool)>([this](bool recheck) {
                  if (recheck)
                      runHealthCheck();
              }));
}
