#include "app/startup/database_claim.h"

#include <utility>

#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include "app/startup/startup.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/after_first_paint.h"
#include "database/database_file.h"
#include "platform/single_instance.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int noticeIconSize = 48;

// In the program's look: the theme's icon, not the platform's.
void showAlreadyOpenNotice()
{
    QMessageBox notice(QMessageBox::NoIcon, QString::fromLatin1(programTitle),
                       u"البرنامج مفتوح بالفعل على هذا الجهاز. تم إظهار نافذته المفتوحة، "
                       u"يرجى متابعة العمل فيها."_s,
                       QMessageBox::Ok);
    notice.setIconPixmap(appIconPixmap(AppIcon::Info, AppTheme::primary, noticeIconSize));
    notice.button(QMessageBox::Ok)->setIcon(QIcon());
    notice.exec();
}

void bringToFront(QMainWindow& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

} // namespace

DatabaseClaim::DatabaseClaim(QMainWindow& window) : m_window(window)
{
    try {
        m_instance = new SingleInstance(getDatabaseFile(), &window);
    } catch (const std::exception&) {
        // No folder for the database: the bootstrap reports that on its error page.
        return;
    }
    m_instance->beginClaim();
}

bool DatabaseClaim::isOurs()
{
    if (!m_instance)
        return true;
    if (m_instance->claim() == SingleInstance::Claim::HeldElsewhere) {
        delete std::exchange(m_instance, nullptr);
        showAlreadyOpenNotice();
        return false;
    }
    QObject::connect(m_instance, &SingleInstance::activationRequested, &m_window,
                     [&window = m_window] { bringToFront(window); });
    // Only a later start needs the server; it costs the first frame nothing.
    afterFirstPaint(&m_window, [instance = m_instance] { instance->listen(); });
    return true;
}
