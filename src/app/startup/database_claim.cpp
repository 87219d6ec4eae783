#include "app/startup/database_claim.h"

#include <utility>

#include <QMainWindow>
#include <QMessageBox>

#include "app/startup/startup.h"
#include "app/widgets/after_first_paint.h"
#include "database/database_file.h"
#include "platform/single_instance.h"

using namespace Qt::StringLiterals;

namespace {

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
        QMessageBox::information(nullptr, QString::fromLatin1(programTitle),
                                 u"البرنامج مفتوح بالفعل على هذا الجهاز. تم إظهار نافذته المفتوحة، "
                                 u"يرجى متابعة العمل فيها."_s);
        return false;
    }
    QObject::connect(m_instance, &SingleInstance::activationRequested, &m_window,
                     [&window = m_window] { bringToFront(window); });
    // Only a later start needs the server; it costs the first frame nothing.
    afterFirstPaint(&m_window, [instance = m_instance] { instance->listen(); });
    return true;
}
