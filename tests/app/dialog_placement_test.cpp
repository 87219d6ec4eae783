#include <functional>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "app/date_time/date_entry_dialog.h"
#include "app/date_time/date_range_calendar_dialog.h"
#include "app/date_time/date_range_entry_dialog.h"
#include "app/date_time/time_picker_dialog.h"
#include "app/dialogs/college_multi_select_dialog.h"
#include "app/dialogs/confirmation_dialog.h"
#include "app/dialogs/notice_dialog.h"
#include "app/dialogs/progress_dialog.h"
#include "app/theme/app_theme.h"
#include "support/cut_texts.h"

using namespace Qt::StringLiterals;

namespace {

struct KitDialog {
    const char* name;
    std::function<QDialog*(QWidget* window)> make;
};

const QDateTime firstDay = QDate(2024, 1, 1).startOfDay();
const QDateTime lastDay = QDate(2030, 12, 31).startOfDay();
const DateRange someDays{QDate(2026, 3, 1), QDate(2026, 3, 9)};

const KitDialog kitDialogs[] = {
    {"confirmation",
     [](QWidget* w) {
         return new ConfirmationDialog(u"تأكيد"_s,
                                       u"هل أنت متأكد من حذف امتحان Programming in C++ وكل ما حُجز له من مقاعد "
                                       u"في قاعة الامتحانات الكبرى بمبنى الكليات العلمية الجديد؟"_s,
                                       u"تأكيد"_s, ConfirmationDialogType::Warning, std::nullopt, w);
     }},
    {"notice", [](QWidget* w) { return new NoticeDialog({.title = u"تنبيه"_s, .content = {u"رسالة"_s}}, w); }},
    {"date", [](QWidget* w) { return new DateEntryDialog(QDate(2026, 3, 1), firstDay, lastDay, u"التاريخ"_s, w); }},
    {"date range", [](QWidget* w) { return new DateRangeEntryDialog(someDays, firstDay, lastDay, u"الفترة"_s, w); }},
    {"range calendar",
     [](QWidget* w) { return new DateRangeCalendarDialog(someDays, firstDay.date(), lastDay.date(), w); }},
    {"time", [](QWidget* w) { return new TimePickerDialog(QTime(9, 0), w); }},
    {"colleges",
     [](QWidget* w) {
         return new CollegeMultiSelectDialog({{u"c1"_s, u"كلية الهندسة"_s},
                                              {u"c2"_s, u"كلية الدراسات العليا في العلوم التطبيقية والهندسة الكهربائية "
                                                        u"والحاسبات ونظم المعلومات الحديثة"_s}},
                                             {}, CollegeMultiSelectDialog::Kind::Filter, w);
     }},
    {"progress", [](QWidget* w) { return new ProgressDialog(u"جاري الحفظ..."_s, w); }},
};

// The dialog's frame as shown over a window whose frame is at `windowFrame`.
QRect shownFrame(const KitDialog& kit, const QRect& windowFrame)
{
    SCOPED_TRACE(kit.name);
    QWidget window;
    window.setGeometry(windowFrame);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::unique_ptr<QDialog> dialog(kit.make(&window));
    dialog->show();
    QCoreApplication::processEvents();
    // A window manager keeps only a position the program gave itself; Qt's own centring on
    // showing is a guess that the manager is free to replace with the screen's corner.
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_Moved));
    return dialog->frameGeometry();
}

// Holds back the window system's activation of a dialog, as a busy window manager does.
class LateActivation : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return event->type() == QEvent::WindowActivate; }
};

// A window of three quarters of the screen, shown at its centre, for dialogs to open over.
class DialogsOverAWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.moveCenter(screen.center());
        host.setGeometry(window);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QRect window{0, 0, screen.width() * 3 / 4, screen.height() * 3 / 4};
    QWidget host;
};

} // namespace

TEST(DialogPlacement, everyKitDialogOpensCentredOnAWindowAwayFromTheScreensCentre)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Off the screen's centre in both directions, with room around it for the widest dialog: in
    // the theme's fonts the two calendars of a range leave the screen a few pixels either side.
    QRect window(0, 0, screen.width() * 3 / 4, screen.height() * 3 / 4);
    window.moveCenter(screen.center() + QPoint(4, -screen.height() / 10));
    for (const KitDialog& kit : kitDialogs) {
        const QRect frame = shownFrame(kit, window);
        EXPECT_LE((frame.center() - window.center()).manhattanLength(), 2) << kit.name;
        EXPECT_TRUE(screen.contains(frame)) << kit.name;
    }
}

TEST(DialogPlacement, aDialogOverAWindowAtTheScreensEdgeStaysOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A window hanging over the bottom right corner, smaller than its dialogs.
    const QRect window(screen.right() - 150, screen.bottom() - 100, 300, 200);
    for (const KitDialog& kit : kitDialogs) {
        const QRect frame = shownFrame(kit, window);
        EXPECT_TRUE(screen.contains(frame)) << kit.name << " " << frame.x() << "," << frame.y();
    }
}

// A window system that settles a dialog's size after showing it (a busy machine: the dialog first
// mapped tiny, its size coming later) leaves it centred on its window all the same.
TEST_F(DialogsOverAWindow, aDialogWhoseSizeSettlesAfterShowingStaysCentred)
{
    for (const KitDialog& kit : kitDialogs) {
        const std::unique_ptr<QDialog> dialog(kit.make(&host));
        dialog->show();
        QCoreApplication::processEvents();
        const QSize settled = dialog->size();
        // The window manager placed the dialog itself while it was still tiny, centring what it
        // had, and the settled size then grows from there.
        const QPoint placed = host.geometry().center();
        dialog->windowHandle()->setGeometry(QRect(placed, QSize(1, 1)));
        QCoreApplication::processEvents();
        // A dialog as small as it can be tells the window manager so with its window, which then
        // maps it at that size.
        if (dialog->size() == settled)
            continue;
        dialog->windowHandle()->setGeometry(QRect(placed, settled));
        QCoreApplication::processEvents();
        EXPECT_LE((dialog->frameGeometry().center() - host.frameGeometry().center()).manhattanLength(), 2) << kit.name;
    }
}

// A window manager may place a dialog itself as it first maps it, in spite of the position asked
// for, and a busy one may do so late: over a window that was itself placed meanwhile too. The
// dialog is back on its window's centre once the window system activates it.
TEST_F(DialogsOverAWindow, aDialogPlacedElsewhereAsItFirstMapsIsCentredOnItsWindowOnceActive)
{
    for (const KitDialog& kit : kitDialogs) {
        for (const bool hostPlacedMeanwhile : {false, true}) {
            SCOPED_TRACE(hostPlacedMeanwhile ? "window placed meanwhile" : "window in place");
            host.setGeometry(window);
            QCoreApplication::processEvents();
            const std::unique_ptr<QDialog> dialog(kit.make(&host));
            LateActivation late;
            dialog->installEventFilter(&late);
            dialog->show();
            // The manager puts the dialog at the screen's corner before the dialog hears of it.
            dialog->windowHandle()->setFramePosition(screen.topLeft());
            if (hostPlacedMeanwhile)
                host.setGeometry(window.translated(4, -screen.height() / 10));
            QCoreApplication::processEvents();
            dialog->removeEventFilter(&late);
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(dialog.get(), &activate);
            QCoreApplication::processEvents();
            EXPECT_LE((dialog->frameGeometry().center() - host.frameGeometry().center()).manhattanLength(), 2)
                << kit.name;
        }
    }
}

TEST(KitDialogLook, noKitDialogCutsALabelOrAHintOverTheSmallestWindow)
{
    AppTheme::apply(*qApp);
    QWidget window;
    window.setGeometry(0, 0, 1024, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const KitDialog& kit : kitDialogs) {
        const std::unique_ptr<QDialog> dialog(kit.make(&window));
        dialog->show();
        QCoreApplication::processEvents();
        const QStringList cut = cutTexts(*dialog);
        EXPECT_TRUE(cut.isEmpty()) << kit.name << ":\n" << qPrintable(cut.join(u'\n'));
    }
}

// A dialog without a title of its own shows the program's name in its frame, which tells the
// user nothing of what it asks. The progress note asks nothing: its one line says what runs.
TEST(KitDialogLook, everyKitDialogThatAsksNamesItselfInItsFrame)
{
    QWidget window;
    for (const KitDialog& kit : kitDialogs) {
        if (std::string_view(kit.name) == "progress")
            continue;
        const std::unique_ptr<QDialog> dialog(kit.make(&window));
        EXPECT_FALSE(dialog->windowTitle().isEmpty()) << kit.name;
    }
}

// A dialog belongs to its window: its frame offers no minimising, maximising or help, only closing.
TEST(KitDialogLook, noKitDialogFrameOffersToMinimiseOrMaximise)
{
    QWidget window;
    for (const KitDialog& kit : kitDialogs) {
        const std::unique_ptr<QDialog> dialog(kit.make(&window));
        const Qt::WindowFlags flags = dialog->windowFlags();
        // Without this hint X11's window managers draw every button whatever the others say.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << kit.name;
        EXPECT_FALSE(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)) << kit.name;
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << kit.name;
    }
}
