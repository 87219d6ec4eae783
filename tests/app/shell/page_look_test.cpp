#include <functional>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolButton>

#include "app/app_fixture.h"
#include "app/date_time/labelled_field.h"
#include "app/navigation/route_paths.h"
#include "app/shell/app_shell.h"
#include "app/theme/app_theme.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/table/row_table_delegate.h"
#include "app/widgets/table/row_table_header.h"
#include "app/widgets/table/row_table_model_base.h"
#include "app/widgets/table/row_table_view.h"
#include "core/account_settings.h"
#include "features/reports/presentation/state/report_catalog.h"
#include "support/accessible_name_walk.h"
#include "support/cut_texts.h"
#include "support/side_menu_access.h"
#include "support/typing.h"

using namespace Qt::StringLiterals;

namespace {

const QString chiefPassword = u"Chief#Pass1"_s;
const QString lookCollege =
    u"كلية الدراسات العليا في العلوم التطبيقية والهندسة الكهربائية والحاسبات ونظم المعلومات الحديثة"_s;
const QString lookHall = u"قاعة الامتحانات الكبرى بمبنى الكليات العلمية الجديد"_s;
const QString lookCreator = u"عبد الرحمن محمد عبد العزيز إبراهيم السيد الشافعي"_s;
const QStringList subjects{u"Programming in C++"_s, u"Intro to C#"_s, u"R&D <Lab>"_s,
                           u"مبادئ نظم المعلومات الإدارية وتطبيقاتها في المؤسسات الحكومية والخاصة"_s};

// A character no font draws on its own: spaces, line breaks and the marks of direction.
bool drawsNothing(char32_t character)
{
    const QChar::Category category = QChar::category(character);
    return QChar::isSpace(character) || category == QChar::Other_Format || category == QChar::Other_Control;
}

QString plainText(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// What a widget shows in words: a label's or a button's text, a field's text and hint, every
// choice of a list, a table's titles and the cells of its first rows.
QStringList shownTexts(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return {plainText(label->text())};
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return {button->text()};
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return {edit->text(), edit->placeholderText()};
    QStringList texts;
    if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
        for (int item = 0; item < box->count(); ++item)
            texts << box->itemText(item);
    }
    if (const auto* table = qobject_cast<const QTableView*>(&widget); table && table->model()) {
        const QAbstractItemModel& model = *table->model();
        for (int column = 0; column < model.columnCount(); ++column) {
            texts << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            for (int row = 0; row < qMin(model.rowCount(), 30); ++row)
                texts << model.index(row, column).data().toString();
        }
    }
    return texts;
}

// "text: character" for each character of a visible text that the widget's font has no glyph
// for. The font is asked alone: merged with the system's fallback fonts it would find a glyph on
// one system that another system lacks.
QStringList missingGlyphs(const QWidget& root)
{
    QStringList missing;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        QFont alone = widget->font();
        alone.setStyleStrategy(QFont::NoFontMerging);
        const QFontMetrics metrics(alone);
        for (const QString& text : shownTexts(*widget)) {
            for (const char32_t character : text.toUcs4()) {
                if (!drawsNothing(character) && !metrics.inFontUcs4(character))
                    missing << u"%1 (%2): U+%3"_s.arg(text, QString::fromLatin1(widget->metaObject()->className()))
                                   .arg(uint(character), 4, 16, QChar(u'0'));
            }
        }
    }
    return missing;
}

// The rows shown whole from the top of the table's view.
int wholeRowsInView(const QTableView& view)
{
    int rows = 0;
    for (int row = qMax(0, view.rowAt(0)); row < view.model()->rowCount(); ++row) {
        if (view.rowViewportPosition(row) + view.rowHeight(row) > view.viewport()->height())
            break;
        ++rows;
    }
    return rows;
}

// "row, column: line" for each line a text cell of the table's first rows is drawn on that holds
// part of a word of its text, and "title" for each title shown short of its longest word.
QStringList wordsCutShort(const RowTableView& table)
{
    static const QRegularExpression spaces(u"\\s+"_s);
    const auto* delegate = static_cast<const RowTableDelegate*>(table.itemDelegate());
    const auto* header = static_cast<const RowTableHeader*>(table.horizontalHeader());
    const QAbstractItemModel& model = *table.model();
    QStringList cut;
    for (int column = 0; column < model.columnCount(); ++column) {
        if (header->sectionSize(column) < header->leastWidth(column))
            cut << model.headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < qMin(model.rowCount(), 30); ++row) {
            const QModelIndex index = model.index(row, column);
            if (index.data(RowTableModelBase::CellKindRole).toInt() != int(CellKind::Text))
                continue;
            QStyleOptionViewItem option;
            option.rect = table.visualRect(index);
            option.direction = table.layoutDirection();
            const QStringList words = index.data().toString().split(spaces, Qt::SkipEmptyParts);
            for (const QString& line : delegate->shownLines(option, index).lines) {
                for (const QString& word : QString(line).remove(u'…').split(spaces, Qt::SkipEmptyParts)) {
                    if (!words.contains(word))
                        cut << u"%1, %2: %3"_s.arg(row).arg(column).arg(line);
                }
            }
        }
    }
    return cut;
}

// The dialog a test's click left open, if any.
QDialog* openDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// A centre with long real names, mixed Arabic and Latin texts and exams of one or two seat ranges
// on each of the next days.
class PageLookTest : public AppFixture {
protected:
    PageLookTest()
    {
        AppTheme::apply(*qApp);
        statement(u"INSERT INTO colleges (id, name) VALUES ('long', ?)"_s, {lookCollege});
        statement(u"INSERT INTO halls (id, name, total_seats, priority) VALUES ('h1', ?, 400, 1), "
                  u"('h2', 'Main Hall <B>', 120, 2)"_s,
                  {lookHall});
        statement(u"INSERT INTO exam_types (id, name) VALUES ('type', 'نهاية الفصل الدراسي الأول')"_s);
        const QString creator = addProfile(u"rep@depot"_s, chiefPassword, u"college_rep"_s, u"long"_s, lookCreator);
        for (int index = 0; index < 24; ++index)
            addExam(index, creator);
    }

    void statement(const QString& sql, const QVariantList& arguments = {}) const
    {
        m_services.database->db().customStatement(sql, arguments);
    }

    void addExam(int index, const QString& creator) const
    {
        const QString id = u"exam-%1"_s.arg(index);
        const qint64 day = QDate::currentDate().addDays(1 + index / 3).startOfDay().toSecsSinceEpoch();
        const QString start = u"%1:00"_s.arg(9 + 3 * (index % 3), 2, 10, QLatin1Char('0'));
        const QString end = u"%1:00"_s.arg(11 + 3 * (index % 3), 2, 10, QLatin1Char('0'));
        statement(u"INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, college_id, "
                  u"faculty_year, program, created_by, study_group, exam_type_id, academic_year) "
                  u"VALUES (?, ?, 100, ?, ?, ?, 'long', 'الفرقة التحضيرية', 'برنامج الحاسبات والمعلومات', ?, "
                  u"'الأولى', 'type', '2026/2027')"_s,
                  {id, subjects[index % subjects.size()], day, start, end, creator});
        statement(u"INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat) VALUES (?, 'h1', 62, 161)"_s,
                  {id});
        if (index % 2 == 0)
            statement(
                u"INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat) VALUES (?, 'h2', 1, 62)"_s,
                {id});
    }

    void signInAsAdministrator()
    {
        ASSERT_TRUE(m_services.auth->setInitialAdminPassword(chiefPassword));
        openWindow();
        signIn(AccountSettings::adminLogin(), chiefPassword);
    }

    void show(const QString& path, QSize size)
    {
        m_view->resize(size);
        router().go(path);
        flushDeletions();
        // A page builds its body after its first paint; the second paint shows it laid out.
        for (int paint = 0; paint < 2; ++paint) {
            QCoreApplication::processEvents();
            (void)m_view->grab();
        }
    }

    // Opens each report of the centre in turn, the movement report generated, and checks it.
    void forEachReport(QSize size, const std::function<void(const QString& title)>& check)
    {
        show(u"/reports"_s, size);
        for (const auto& entry : report_catalog::menuEntries()) {
            shell().findChild<QPushButton*>(u"reportCard%1"_s.arg(entry.index))->click();
            if (entry.index == report_catalog::StudentMovement)
                generateMovementReport();
            QCoreApplication::processEvents();
            (void)m_view->grab();
            check(entry.title);
            shell().findChild<QToolButton*>(u"backToCentre"_s)->click();
        }
    }

    void expectNothingCut(const QString& where, QSize size) const
    {
        const QStringList cut = cutTexts(*m_view);
        EXPECT_TRUE(cut.isEmpty()) << qPrintable(where) << " at " << size.width() << ":\n"
                                   << qPrintable(cut.join(u'\n'));
    }

    // The movement report of the next days, the part of the page shown only once generated.
    void generateMovementReport() const
    {
        const auto typeDate = [this](const QString& field, const QDate& date) {
            QLineEdit* edit = shell().findChild<QWidget*>(field)->findChild<QLineEdit*>();
            edit->clear();
            QTest::keyClicks(edit, date.toString(u"d/M/yyyy"_s));
        };
        typeDate(u"fromDate"_s, QDate::currentDate().addDays(1));
        typeDate(u"toDate"_s, QDate::currentDate().addDays(3));
        QTest::mouseClick(shell().findChild<QPushButton*>(u"generateButton"_s), Qt::LeftButton);
        ASSERT_NE(shell().findChild<QWidget*>(u"printMovementButton"_s), nullptr);
    }

    [[nodiscard]] QWidget& shell() const { return *router().shell(); }
    [[nodiscard]] RowTableView* shownTable() const
    {
        for (RowTableView* table : shell().findChildren<RowTableView*>()) {
            if (table->isVisible())
                return table;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(PageLookTest, everyTextOfEveryPageHasAGlyphInItsFont)
{
    signInAsAdministrator();
    for (const QString& path : menuEntryPaths(&shell())) {
        show(path, {1280, 800});
        EXPECT_EQ(missingGlyphs(*m_view).join(u'\n'), QString()) << qPrintable(path);
    }
    forEachReport({1280, 800}, [this](const QString& title) {
        EXPECT_EQ(missingGlyphs(*m_view).join(u'\n'), QString()) << qPrintable(title);
    });
}

TEST_F(PageLookTest, noPageCutsALabelOrAHintAtEitherWindowSize)
{
    signInAsAdministrator();
    QStringList paths = menuEntryPaths(&shell());
    paths << u"/about"_s << u"/admin/backup"_s;
    for (const QSize size : {QSize(1024, 600), QSize(1280, 800)}) {
        for (const QString& path : paths) {
            show(path, size);
            expectNothingCut(path, size);
        }
        forEachReport(size, [this, size](const QString& title) { expectNothingCut(title, size); });
    }
}

TEST_F(PageLookTest, examListsShowWholeRowsWithoutScrollingSideways)
{
    signInAsAdministrator();
    struct Case {
        QString path;
        QSize size;
        int leastRows;
    };
    const Case cases[] = {
        {u"/exam-management"_s, {1280, 800}, 5},
        {u"/overview"_s, {1280, 800}, 5},
        {u"/exam-management"_s, {1024, 600}, 3},
        {u"/overview"_s, {1024, 600}, 3},
    };
    for (const Case& c : cases) {
        show(c.path, c.size);
        const RowTableView* table = shownTable();
        ASSERT_NE(table, nullptr) << qPrintable(c.path);
        const QString where = u"%1 at %2x%3"_s.arg(c.path).arg(c.size.width()).arg(c.size.height());
        EXPECT_GE(wholeRowsInView(*table), c.leastRows) << qPrintable(where);
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << qPrintable(where);
    }
}

// At the smallest window a table of exams sets its cells closer rather than cut a word: a column
// too narrow for a text takes a second line, and a hall's name before its seats keeps its last
// words. At the common screen it keeps the theme's look.
TEST_F(PageLookTest, examTablesShowWholeWordsAtTheSmallestWindow)
{
    signInAsAdministrator();
    const CellDensity& theme = CellDensity::steps().front();
    for (const QSize size : {QSize(1024, 600), QSize(1366, 768)}) {
        for (const QString& path : {RoutePaths::overview, u"/exam-management"_s, RoutePaths::scheduleExam}) {
            show(path, size);
            if (path == RoutePaths::scheduleExam) {
                QLineEdit* date = shell().findChild<QWidget*>(u"examDateField"_s)->findChild<QLineEdit*>();
                QTest::keyClicks(date, QDate::currentDate().addDays(1).toString(u"d/M/yyyy"_s));
                QCoreApplication::processEvents();
                (void)m_view->grab();
            }
            const RowTableView* table = shownTable();
            const QString where = u"%1 at %2x%3"_s.arg(path).arg(size.width()).arg(size.height());
            ASSERT_NE(table, nullptr) << qPrintable(where);
            const QStringList cut = wordsCutShort(*table);
            EXPECT_TRUE(cut.isEmpty()) << qPrintable(where) << ":\n" << qPrintable(cut.join(u'\n'));
            EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << qPrintable(where);
            const CellDensity& density = static_cast<const RowTableDelegate*>(table->itemDelegate())->density();
            if (size.width() >= 1366)
                EXPECT_EQ(density, theme) << qPrintable(where);
            else
                EXPECT_NE(density, theme) << qPrintable(where) << " needs more room than the theme's look leaves";
            // The hall's name keeps the words that end it, which tell it from the other halls.
            int ranges = 0;
            while (table->model()->headerData(ranges, Qt::Horizontal).toString() != u"نطاق المقاعد"_s)
                ++ranges;
            QStyleOptionViewItem option;
            option.rect = table->visualRect(table->model()->index(0, ranges));
            option.direction = table->layoutDirection();
            const QStringList seats = static_cast<const RowTableDelegate*>(table->itemDelegate())
                                          ->shownLines(option, table->model()->index(0, ranges))
                                          .lines;
            ASSERT_FALSE(seats.isEmpty()) << qPrintable(where);
            EXPECT_TRUE(seats.front().endsWith(u"الجديد: 62 - 161"_s))
                << qPrintable(where) << qPrintable(seats.front());
        }
    }
}

// What a screen reader reads: every control that takes the focus on every page, and in every
// dialog its buttons open, has an Arabic name of its own, never an icon's ligature, a mark or a
// line break.
TEST_F(PageLookTest, everyFocusableObjectOfEveryPageAndDialogHasAnArabicNameOfItsOwn)
{
    // As with a screen reader running: the tables keep their cells' interfaces up to date.
    QAccessible::setActive(true);
    const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
    signInAsAdministrator();
    QStringList paths = menuEntryPaths(&shell());
    paths << u"/about"_s << u"/admin/backup"_s;
    const auto walk = [this](const QString& where) {
        const QStringList faults = NameWalk(QAccessible::queryAccessibleInterface(m_view.get())).faults();
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(where) << ":\n" << qPrintable(faults.join(u'\n'));
    };
    for (const QString& path : paths) {
        show(path, {1280, 800});
        walk(path);
        // The dialogs of the lists' add buttons, of the date and time fields, and the sign-out's
        // confirmation.
        const QStringList openers{u"addButton"_s, u"addCollegeButton"_s, u"addHallButton"_s, u"addExamTypeButton"_s,
                                  u"addUserButton"_s};
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* button : m_view->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && (openers.contains(button->objectName()) ||
                                        (path == paths.first() && button->objectName() == u"topBarLogout"_s)))
                buttons << button;
        }
        for (LabelledField* field : m_view->findChildren<LabelledField*>()) {
            if (field->isVisible())
                buttons << field->pickButton();
        }
        for (const QPointer<QAbstractButton>& button : buttons) {
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            const QString name = button->objectName();
            button->click();
            QCoreApplication::processEvents();
            QDialog* dialog = openDialog();
            EXPECT_NE(dialog, nullptr) << qPrintable(path) << " " << qPrintable(name);
            if (dialog) {
                const QStringList faults = NameWalk(QAccessible::queryAccessibleInterface(dialog)).faults();
                EXPECT_TRUE(faults.isEmpty())
                    << qPrintable(path) << " " << qPrintable(name) << " " << qPrintable(dialog->windowTitle()) << ":\n"
                    << qPrintable(faults.join(u'\n'));
                dialog->reject();
                flushDeletions();
            }
        }
    }
    forEachReport({1280, 800}, walk);
}

// Every frame painted on the way to a page shows its fields whole: the booking page, opened after
// the overview, grows when its day's exams come, and its form must not be squeezed into the height
// it had before.
TEST_F(PageLookTest, everyFramePaintedOnTheWayToAPageShowsItsFieldsWhole)
{
    signInAsAdministrator();
    show(RoutePaths::overview, {1280, 800});
    router().go(RoutePaths::scheduleExam);
    flushDeletions();
    for (int frame = 0; frame < 4; ++frame) {
        QCoreApplication::processEvents();
        (void)m_view->grab();
        QStringList squeezed;
        for (const QWidget* field : shell().findChildren<QWidget*>()) {
            const bool input = qobject_cast<const QLineEdit*>(field) || qobject_cast<const QComboBox*>(field);
            if (!input || !field->isVisible() || field->height() >= field->minimumSizeHint().height())
                continue;
            const QWidget* named = field;
            while (named->objectName().isEmpty() && named->parentWidget())
                named = named->parentWidget();
            squeezed << u"%1: %2 of %3"_s.arg(named->objectName())
                            .arg(field->height())
                            .arg(field->minimumSizeHint().height());
        }
        EXPECT_TRUE(squeezed.isEmpty()) << "frame " << frame << ":\n" << qPrintable(squeezed.join(u'\n'));
    }
}

// Pictures of the main pages at the program's window size, for a person to look at beside those of
// another system, taken when TOVLIRA_PAGE_PICTURES names a folder: the test main then leaves the
// platform to the system, so they show what a user sees (scripts/windows/pages.sh). Each page
// shows its table filled: the exams of the next days, the courses of a chosen college, a generated
// report; the backups page its folder.
TEST_F(PageLookTest, picturesOfTheMainPages)
{
    const QString folder = qEnvironmentVariable("TOVLIRA_PAGE_PICTURES");
    if (folder.isEmpty())
        GTEST_SKIP() << "TOVLIRA_PAGE_PICTURES names no folder for the pictures";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QSize size(1280, 800);
    const auto save = [&](const QString& name) {
        QCoreApplication::processEvents();
        (void)m_view->grab();
        EXPECT_TRUE(m_view->grab().save(QDir(folder).filePath(name + u".png"_s))) << qPrintable(name);
    };
    for (int index = 0; index < subjects.size(); ++index)
        statement(u"INSERT INTO courses (id, course_code, name, level_name, college_id, program_name) "
                  u"VALUES (?, ?, ?, 'المستوى الأول', 'long', 'برنامج الحاسبات والمعلومات')"_s,
                  {u"course-%1"_s.arg(index), u"CS %1"_s.arg(101 + index), subjects[index]});
    ASSERT_TRUE(m_services.auth->setInitialAdminPassword(chiefPassword));
    openWindow();
    show(RoutePaths::login, size);
    save(u"1-sign-in"_s);
    signIn(AccountSettings::adminLogin(), chiefPassword);
    const std::pair<QString, QString> pages[] = {
        {u"2-overview"_s, RoutePaths::overview},
        {u"3-booking"_s, RoutePaths::scheduleExam},
        {u"4-exam-management"_s, RoutePaths::examManagement},
    };
    for (const auto& [name, path] : pages) {
        show(path, size);
        save(name);
    }
    show(RoutePaths::courses, size);
    auto* colleges = shell().findChild<QComboBox*>(u"collegeFilter"_s);
    ASSERT_NE(colleges, nullptr);
    colleges->setCurrentIndex(1);
    emit colleges->activated(1);
    save(u"5-courses"_s);
    show(RoutePaths::reports, size);
    shell().findChild<QPushButton*>(u"reportCard%1"_s.arg(report_catalog::StudentMovement))->click();
    generateMovementReport();
    save(u"6-report"_s);
    show(RoutePaths::adminBackup, size);
    save(u"7-backups"_s);
}

// At 1366x768 the booking form's last row stands at the window's foot: the success message leaves
// "حجز الامتحان" and the year beside it in view, while the button waits for the next seat check
// with its focus held in its place, and once the focus is back on it.
TEST_F(PageLookTest, theBookingsSuccessMessageLeavesTheFormsLastRowInView)
{
    statement(u"INSERT INTO courses (id, course_code, name, level_name, college_id, program_name) "
              u"VALUES ('c1', 'CS 101', 'Programming in C++', 'الأولى', 'long', 'عام')"_s);
    signInAsAdministrator();
    show(RoutePaths::scheduleExam, QSize(1366, 768));
    const auto find = [&](const QString& name) { return shell().findChild<QWidget*>(name); };
    const auto choose = [&](const QString& field, const QString& text) {
        QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(find(field)->findChild<QLineEdit*>(), &focusIn);
        emit find(field)->findChild<QCompleter*>()->activated(text);
    };
    const auto pick = [&](const QString& name, const QString& text) {
        auto* box = qobject_cast<QComboBox*>(find(name));
        box->setCurrentIndex(box->findText(text));
        emit box->activated(box->currentIndex());
    };
    const auto typeIn = [&](const QString& field, const QString& text) {
        auto* edit = find(field)->findChild<QLineEdit*>();
        edit->clear();
        typeText(edit, text);
    };
    typeIn(u"examDateField"_s, QDate::currentDate().addDays(40).toString(u"d/M/yyyy"_s));
    typeIn(u"startTimeField"_s, u"09:00"_s);
    typeIn(u"endTimeField"_s, u"11:00"_s);
    choose(u"collegeField"_s, lookCollege);
    choose(u"programField"_s, u"عام"_s);
    pick(u"studyGroupField"_s, u"الأولى"_s);
    choose(u"subjectField"_s, u"Programming in C++"_s);
    choose(u"examTypeField"_s, u"نهاية الفصل الدراسي الأول"_s);
    pick(u"academicYearField"_s, u"2025-2026"_s);
    typeIn(u"studentCountField"_s, u"40"_s);
    QWidget* book = find(u"bookButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return book->isEnabled(); }, 3000));
    const auto inWindow = [](const QWidget* widget) {
        return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    };
    ASSERT_GT(inWindow(book).bottom(), m_view->height() - 100) << "the button stands at the window's foot";

    QTest::mouseClick(book, Qt::LeftButton);
    QCoreApplication::processEvents();
    const SnackBar* bar = SnackBar::shownIn(m_view.get());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->text(), u"تم حجز الامتحان بنجاح"_s);
    for (const QWidget* used : {book, find(u"academicYearField"_s)})
        EXPECT_FALSE(inWindow(bar).intersects(inWindow(used))) << qPrintable(used->objectName());
    ASSERT_TRUE(QTest::qWaitFor([&] { return book->isEnabled(); }, 3000));
    EXPECT_EQ(m_view->focusWidget(), book);
    EXPECT_FALSE(inWindow(bar).intersects(inWindow(book))) << "the button back in use";
}
