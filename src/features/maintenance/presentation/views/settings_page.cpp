/*
 * Builds the settings page as a scrolling column of headed sections: two navigation tiles, the
 * update card and a system-information card whose values are fixed text. Widget looks come from
 * dynamic properties such as "textRole", "card" and "surfaceRole". The page only reflects the
 * shared cubit. The check button calls checkForUpdates, stateChanged drives the update card's busy
 * ring, updateOffered opens the update dialog, and snackRequested shows a snack bar. updateCard
 * must run before showState, because showState dereferences m_updateCard; the constructor keeps
 * that order.
 */
#include "features/maintenance/presentation/views/settings_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/navigation/navigator.h"
#include "app/navigation/route_paths.h"
#include "app/widgets/action_card.h"
#include "app/widgets/divider_line.h"
#include "app/widgets/navigation_tile.h"
#include "app/widgets/progress_ring.h"
#include "app/widgets/snack_bar.h"
#include "features/maintenance/presentation/state/settings_page_cubit.h"
#include "features/maintenance/presentation/views/update_dialog.h"

using namespace Qt::StringLiterals;

namespace {

// The role is stored as the dynamic property textRole; the label gets no other styling here.
QLabel* settingsLabel(const QString& text, const QString& role, QWidget* parent)
{
    auto* shown = new QLabel(text, parent);
    shown->setProperty("textRole", role);
    return shown;
}

// Only marks the frame with the boolean property card; the caller gives it a layout.
QFrame* settingsCard(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setProperty("card", true);
    return frame;
}

// A row of the system card: an icon, the name, and the value in bold at the end.
QWidget* infoRow(const QString& icon, const QString& name, const QString& value, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->addWidget(iconBadge(icon, row));
    // Stretch 1 lets the name take all spare width, so the value sits at the row's end whatever
    // its length.
    layout->addWidget(settingsLabel(name, u"muted"_s, row), 1);
    layout->addWidget(settingsLabel(value, u"strong"_s, row));
    return row;
}

} // namespace

SettingsPage::SettingsPage(Navigator& navigator, std::shared_ptr<SettingsPageCubit> cubit, QWidget* parent)
    : QWidget(parent), m_cubit(std::move(cubit))
{
    setObjectName(u"settingsPage"_s);
    // Created without a parent. The scroll area takes ownership at setWidget below, and the
    // widgets built with body as parent go with it.
    auto* body = new QWidget;
    body->setProperty("surfaceRole", u"pageBody"_s);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    layout->addWidget(settingsLabel(u"إعدادات النظام"_s, u"pageTitle"_s, body));

    auto* branding = new NavigationTile(u"palette"_s, u"الهوية البصرية للتقارير"_s,
                                        u"تخصيص اسم المؤسسة والشعارات في كافة التقارير المطبوعة."_s, body);
    branding->setObjectName(u"brandingTile"_s);
    // The lambda keeps a reference to navigator, so the Navigator must outlive this page. The
    // connection ends with the page because this is its context object.
    connect(branding, &QPushButton::clicked, this, [&navigator] { navigator.go(RoutePaths::adminBranding); });
    addSection(layout, u"إعدادات التقارير والمظهر"_s, branding);

    auto* backup = new NavigationTile(u"backup"_s, u"إدارة النسخ الاحتياطي"_s,
                                      u"إنشاء واستعادة نسخ احتياطية لقاعدة البيانات محلياً أو سحابياً."_s, body);
    backup->setObjectName(u"backupTile"_s);
    connect(backup, &QPushButton::clicked, this, [&navigator] { navigator.go(RoutePaths::adminBackup); });
    addSection(layout, u"إعدادات قواعد البيانات والنسخ"_s, backup);

    // Both cards are first parented to the page itself, and so are their headings, since
    // addSection parents a heading to content->parentWidget(). Adding them to the body's layout
    // reparents them all into the body.
    addSection(layout, u"تحديثات النظام"_s, updateCard());
    addSection(layout, u"معلومات النظام"_s, systemCard());
    layout->addStretch(1);

    auto* scroll = new QScrollArea(this);
    // Resizable makes the body follow the viewport's width, and the final stretch keeps the
    // sections packed at the top when the page is taller than they are.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    connect(m_cubit.get(), &SettingsPageCubit::stateChanged, this, &SettingsPage::showState);
    connect(m_cubit.get(), &SettingsPageCubit::updateOffered, this, &SettingsPage::offerUpdate);
    connect(m_cubit.get(), &SettingsPageCubit::snackRequested, this, [this](const QString& text, bool isError) {
        SnackBar::show(this, text, isError ? SnackBar::Kind::Error : SnackBar::Kind::Success);
    });
    // Applied once here, so a check already running when the page is built shows its busy ring
    // without waiting for the next stateChanged.
    showState();
}

// Stores the card in m_updateCard before returning it, because showState reaches the card only
// through that member.
QWidget* SettingsPage::updateCard()
{
    m_updateCard = new ActionCard(u"system_update"_s, this);
    // The running version is read once, when the card is built, and is not refreshed afterwards.
    auto* version = settingsLabel(u"الإصدار الحالي: "_s + m_cubit->runningVersion(), u"strong"_s, m_updateCard);
    version->setObjectName(u"versionLabel"_s);
    m_updateCard->texts()->addWidget(version);
    m_updateCard->texts()->addWidget(
        settingsLabel(u"تحقق من وجود تحديثات جديدة للحصول على آخر التحسينات والأمان."_s, u"caption"_s, m_updateCard));
    QPushButton* check = m_updateCard->button();
    check->setText(u"فحص التحديثات"_s);
    check->setObjectName(u"checkUpdatesButton"_s);
    m_updateCard->ring()->setObjectName(u"checkUpdatesRing"_s);
    // The click goes straight to the cubit; the busy look comes back only through stateChanged and
    // showState.
    connect(check, &QPushButton::clicked, m_cubit.get(), &SettingsPageCubit::checkForUpdates);
    return m_updateCard;
}

QWidget* SettingsPage::systemCard()
{
    // Reads nothing from the cubit; the two rows are constant text split by one divider.
    QFrame* frame = settingsCard(this);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->addWidget(infoRow(u"computer"_s, u"اسم النظام"_s, u"Tovlira - PC Edition"_s, frame));
    layout->addWidget(dividerLine(frame));
    layout->addWidget(infoRow(u"dns"_s, u"نوع قاعدة البيانات"_s, u"SQLite (محلية)"_s, frame));
    return frame;
}

void SettingsPage::addSection(QVBoxLayout* layout, const QString& heading, QWidget* content)
{
    auto* title = settingsLabel(heading, u"boxTitle"_s, content->parentWidget());
    // The extra 8 pixels add to the layout's spacing of 12, so each heading stands 20 pixels below
    // the previous section.
    layout->addSpacing(8);
    layout->addWidget(title);
    layout->addWidget(content);
}

void SettingsPage::offerUpdate(const UpdateInfo& info)
{
    // The page cubit builds a dialog cubit for this offer. No onClosed callback is passed, so
    // nothing runs here when the dialog closes.
    showUpdateDialog(this, m_cubit->updateDialogFor(info));
}

void SettingsPage::showState()
{
    // Only the checking flag of the state is shown on this page.
    m_updateCard->setBusy(m_cubit->state().isCheckingUpdate);
}
