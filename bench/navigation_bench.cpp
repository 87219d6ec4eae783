// What a user waits for when a page opens or a click answers: the program's window at 1280x800
// (offscreen), its main administrator signed in, on a centre's five years of exams, 500 accounts
// and 600 courses a college. Each navigation is a click on its entry of the side menu (opened
// before, untimed), run through the event loop to the settled window: the first frame painted with
// the new page, and after it the event loop about to wait with nothing posted left (what the page
// made after its first frame included). Beside it run the statements that navigation sent, bare
// on the same file with the values they were run with. Every side-menu entry is taken, and two
// clicks inside a page: the student movement report over 31 days and a booking. The two sides run
// in turns; after each, the window goes back to where it was, untimed. Each turn is timed in the
// thread's processor time and on the wall clock; each must stay within twice its statements plus
// one frame.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/app_view.h"
#include "app/navigation/route_paths.h"
#include "app/router/app_router.h"
#include "app/router/page_registry.h"
#include "app/shell/app_shell.h"
#include "app/shell/side_menu.h"
#include "app/startup/composition_root.h"
#include "app/startup/startup.h"
#include "app/widgets/form/choice_field.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/snack_bar.h"
#include "bench_platform.h"
#include "captured_floor.h"
#include "centre_data.h"
#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/reports/presentation/state/report_catalog.h"
#include "features/reports/presentation/views/reports_menu.h"
#include "interleaved.h"
#include "main_administrator.h"
#include "platform/local_time_zone.h"
#include "program_look.h"
#include "program_services.h"
#include "settled_window.h"

using namespace Qt::StringLiterals;

namespace {

const char* const movementName = "movement report, 31 days";
const char* const bookingName = "booking";

// The pages the side menu offers, in its order.
std::vector<QString> menuPaths()
{
    std::vector<QString> paths;
    for (const PageMenuEntry& entry : featurePages().menuEntries())
        paths.push_back(entry.path);
    return paths;
}

// The program's window over a generated centre, its main administrator signed in; made once.
struct Fixture {
    QTemporaryDir folder;
    QString file = folder.filePath(u"bench.db"_s);
    sqlite3* bare = nullptr;
    QMainWindow window;
    AppView* view = nullptr;

    Fixture()
    {
        registerProgramServices(file, folder.path());
        bare = centre_data::openBare(file);
        centre_data::generateCentreWithCoursesAndAccounts(bare);

        window.setFont(QApplication::font());
        setUpWindow(window);
        view = AppRoot::create(featurePages(), &window);
        window.setCentralWidget(view);
        signInAsMainAdministrator(view->authCubit());
        go(RoutePaths::profile);
    }
    ~Fixture() { sqlite3_close(bare); }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    // Made at the first use, closed by main() while the application still runs.
    static std::unique_ptr<Fixture>& slot()
    {
        static std::unique_ptr<Fixture> fixture;
        return fixture;
    }
    static Fixture& instance()
    {
        if (!slot())
            slot() = std::make_unique<Fixture>();
        return *slot();
    }

    [[nodiscard]] QWidget& page() const { return *view->router().currentPage(); }
    template <class Widget> [[nodiscard]] Widget& find(const QString& name) const
    {
        auto* widget = page().findChild<Widget*>(name);
        if (!widget) {
            std::fprintf(stderr, "no %s on the page\n", qPrintable(name));
            std::abort();
        }
        return *widget;
    }

    // Straight to a page, as a link does: where the measured clicks start from.
    void go(const QString& path) const
    {
        if (view->router().currentLocation() == path)
            return;
        runToSettledWindow([this] { return view->router().currentPage(); }, [&] { view->router().go(path); }, path);
    }

    void openSideMenu() const
    {
        window.findChild<AppShell*>()->openSideMenu();
        QCoreApplication::processEvents();
    }
    [[nodiscard]] QPushButton& menuEntry(const QString& path) const
    {
        return *window.findChild<SideMenu*>()->findChild<QPushButton*>(path);
    }
    // The click on the open side menu's entry, to the settled window with its page.
    void clickMenuEntry(QPushButton& entry) const
    {
        runToSettledWindow([this] { return view->router().currentPage(); }, [&entry] { entry.click(); },
                           entry.objectName());
    }
};

// Where a navigation starts from: the profile, or for the profile itself another light page.
QString startOf(const QString& path)
{
    return path == RoutePaths::profile ? RoutePaths::adminExamTypes : RoutePaths::profile;
}

// The click on the route's side-menu entry, beside its own read statements run bare.
void navigation(benchmark::State& state, const QString& path)
{
    Fixture& fixture = Fixture::instance();
    const QString start = startOf(path);
    const auto comeBack = [&] {
        fixture.go(start);
        fixture.openSideMenu();
    };
    comeBack();
    const TracedFloor floor(locator().get<DatabaseHandle>()->db().connection().raw(), fixture.bare,
                            [&] { fixture.clickMenuEntry(fixture.menuEntry(path)); });
    comeBack();
    state.counters["statements"] = double(floor.size());
    interleaved(state, {{path.toStdString(), [&] { fixture.clickMenuEntry(fixture.menuEntry(path)); }, comeBack},
                        {path.toStdString() + " statements", [&] { floor.read(); }}});
}

// The reports' student movement, its 31 days typed as a user types them, ready to generate.
void openMovementReport(const Fixture& fixture)
{
    if (fixture.view->router().currentLocation() == RoutePaths::reports)
        fixture.find<QToolButton>(u"backToCentre"_s).click();
    else
        fixture.go(RoutePaths::reports);
    emit fixture.find<ReportsMenu>(u"reportsMenu"_s).reportSelected(report_catalog::StudentMovement);
    const QDate first = QDate::currentDate().addDays(-365);
    for (const auto& [field, day] : {std::pair(u"fromDate"_s, first), std::pair(u"toDate"_s, first.addDays(30))}) {
        auto* edit = fixture.find<QWidget>(field).findChild<QLineEdit*>();
        edit->clear();
        QTest::keyClicks(edit, day.toString(u"d/M/yyyy"_s));
    }
    QCoreApplication::processEvents();
    if (!fixture.find<QPushButton>(u"generateButton"_s).isEnabled()) {
        std::fprintf(stderr, "the movement report's range was not taken\n");
        std::abort();
    }
}

void BM_MovementReport(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    const auto generate = [&fixture] {
        QWidget& page = fixture.page();
        auto& button = fixture.find<QPushButton>(u"generateButton"_s);
        runToSettledWindow([&page] { return page.findChild<QWidget*>(u"movementBody"_s); },
                           [&button] { button.click(); }, u"the movement report"_s);
    };
    openMovementReport(fixture);
    const TracedFloor floor(locator().get<DatabaseHandle>()->db().connection().raw(), fixture.bare, generate);
    openMovementReport(fixture);
    state.counters["statements"] = double(floor.size());
    interleaved(state, {{movementName, generate, [&fixture] { openMovementReport(fixture); }},
                        {std::string(movementName) + " statements", [&] { floor.read(); }}});
}

// The booking form filled as a user fills it, for an exam of 40 students tomorrow afternoon.
void fillBooking(const Fixture& fixture)
{
    // Key by key; Arabic letters go as key events carrying their text.
    const auto type = [&fixture](const QString& field, const QString& text) {
        auto* edit = fixture.find<QWidget>(field).findChild<QLineEdit*>();
        edit->clear();
        for (const QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    };
    const auto choose = [&fixture](const QString& field, const QString& text) {
        auto* edit = fixture.find<ChoiceField>(field).findChild<QLineEdit*>();
        QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(edit, &focusIn);
        emit fixture.find<ChoiceField>(field).findChild<QCompleter*>()->activated(text);
    };
    const auto pickFirst = [&fixture](const QString& field) {
        auto& box = fixture.find<QComboBox>(field);
        box.setCurrentIndex(0);
        emit box.activated(0);
    };
    type(u"examDateField"_s, QDate::currentDate().addDays(1).toString(u"d/M/yyyy"_s));
    type(u"startTimeField"_s, u"17:00"_s);
    type(u"endTimeField"_s, u"18:00"_s);
    choose(u"collegeField"_s, u"كلية 0"_s);
    choose(u"programField"_s, u"برنامج 0"_s);
    pickFirst(u"studyGroupField"_s);
    choose(u"subjectField"_s, u"مقرر دراسي في تخصص البرنامج رقم 0"_s);
    type(u"examTypeField"_s, u"نوع 0"_s);
    pickFirst(u"academicYearField"_s);
    type(u"studentCountField"_s, u"40"_s);
    // The seat check answers the typing; the button is usable once it has.
    if (!QTest::qWaitFor([&fixture] { return fixture.find<QPushButton>(u"bookButton"_s).isEnabled(); }, 5000)) {
        std::fprintf(stderr, "the booking form did not become ready\n");
        std::abort();
    }
    // The wait ends with the answer, before its layout and frame: the click starts from the window a
    // user sees, with what the typing posted done.
    FirstFrame::settleWithoutAFrame();
}

// The bookings made after the centre was generated, withdrawn on the bare connection.
class Withdrawal {
public:
    explicit Withdrawal(sqlite3* bare)
        : m_ranges(bare, "DELETE FROM seat_allocations WHERE exam_id IN (SELECT id FROM exams WHERE rowid > ?)"),
          m_exams(bare, "DELETE FROM exams WHERE rowid > ?")
    {
        m_lastExam = centre_data::Bare(bare, "SELECT max(rowid) FROM exams").integer();
    }
    void operator()() const
    {
        for (const centre_data::Bare* statement : {&m_ranges, &m_exams}) {
            statement->bind(1, m_lastExam);
            statement->run();
        }
    }

private:
    centre_data::Bare m_ranges;
    centre_data::Bare m_exams;
    qint64 m_lastExam = 0;
};

void BM_Booking(benchmark::State& state)
{
    Fixture& fixture = Fixture::instance();
    const Withdrawal withdraw(fixture.bare);
    const auto book = [&fixture] {
        QWidget& page = fixture.page();
        auto& button = fixture.find<QPushButton>(u"bookButton"_s);
        runToSettledWindow([&page] { return SnackBar::shownIn(&page); }, [&button] { button.click(); },
                           u"the booking"_s);
    };
    const auto again = [&] {
        withdraw();
        fixture.go(RoutePaths::profile);
        fixture.go(RoutePaths::scheduleExam);
        fillBooking(fixture);
    };
    fixture.go(RoutePaths::scheduleExam);
    fillBooking(fixture);
    const TracedFloor floor(locator().get<DatabaseHandle>()->db().connection().raw(), fixture.bare, book,
                            TracedFloor::Statements::ReadsAndWrites);
    again();
    state.counters["statements"] = double(floor.size());
    interleaved(state, {{bookingName, book, again},
                        {std::string(bookingName) + " statements", [&] { floor.read(); }, [&] { withdraw(); }}});
}

void registerNavigations()
{
    for (const QString& path : menuPaths()) {
        benchmark::RegisterBenchmark(("navigation " + path.toStdString()).c_str(),
                                     [path](benchmark::State& state) { navigation(state, path); })
            ->Iterations(30)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("click: movement report, 31 days", &BM_MovementReport)
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("click: booking", &BM_Booking)->Iterations(20)->Unit(benchmark::kMillisecond);
}

void printOutcome()
{
    std::vector<std::string> names;
    for (const QString& path : menuPaths())
        names.push_back(path.toStdString());
    names.emplace_back(movementName);
    names.emplace_back(bookingName);
    std::vector<std::string> floors;
    floors.reserve(names.size());
    std::vector<Ratio> clicks;
    for (const std::string& name : names) {
        floors.push_back(name + " statements");
        clicks.push_back({name.c_str(), floors.back().c_str()});
    }
    printOnBothClocks(clicks);
}

} // namespace

int main(int argc, char** argv)
{
    keepLocalTimeZoneLoaded();
    chooseBenchPlatform();
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Tovlira"_s);
    QApplication::setApplicationName(u"Tovlira"_s);
    if (!takeProgramLookAndSettings(app))
        return 1;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    registerNavigations();
    (void)Fixture::instance();
    benchmark::RunSpecifiedBenchmarks();
    printOutcome();
    benchmark::Shutdown();
    Fixture::slot().reset();
    return 0;
}
