/*
 * Tests the date and time entry widgets: the single-date dialog, the range dialog with its summary
 * and typing modes, the two-calendar range dialog, and the date and time fields with their
 * drop-down pickers. The dialogs are driven by clicks, typed text and keys. Results are read back
 * through selectedDate, outcome, the callbacks given to DateDialogs, or the fields' change
 * signals. Error checks compare each FormField's error with the exact message. Pixel helpers grab
 * widgets to test colours and focus rings, and FieldWindow places a field in an active window so
 * focus and keyboard opening of the pickers can be checked.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/date_time/date_dialogs.h"
#include "app/date_time/date_entry_dialog.h"
#include "app/date_time/date_input_field.h"
#include "app/date_time/date_range_calendar_dialog.h"
#include "app/date_time/date_range_entry_dialog.h"
#include "app/date_time/labelled_field.h"
#include "app/date_time/time_input_field.h"
#include "app/date_time/time_picker_dialog.h"
#include "app/theme/app_theme.h"
#include "app/widgets/form/form_field.h"
#include "core/date_time_texts.h"
#include "support/date_dialog_access.h"
#include "support/drawn_order.h"
#include "support/scoped_time_zone.h"
#include "support/typing.h"

using namespace Qt::StringLiterals;

namespace {

// Both ends sit at the start of their day, so 1 January and 31 December 2024 are inside the
// window, while a typed 1/1/2025 is out of range.
const QDateTime windowStart = QDate(2024, 1, 1).startOfDay();
const QDateTime windowEnd = QDate(2024, 12, 31).startOfDay();

// Clears first so the text replaces the shown date, types it character by character, then presses
// Return, which is what makes the typing field check its text.
void typeAndSubmit(FormField* field, const QString& text)
{
    field->lineEdit()->clear();
    typeText(field->lineEdit(), text);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
}

// An initial date before the window opens on its first day and one after it opens on its last:
// 2020-05-01 gives 2024-01-01, and 2030-05-01 gives 2024-12-31.
TEST(DateEntryDialog, startsOnTheNearerEndOfTheWindow)
{
    EXPECT_EQ(DateEntryDialog(QDate(2020, 5, 1), windowStart, windowEnd, u"t"_s, nullptr).selectedDate(),
              QDate(2024, 1, 1));
    EXPECT_EQ(DateEntryDialog(QDate(2030, 5, 1), windowStart, windowEnd, u"t"_s, nullptr).selectedDate(),
              QDate(2024, 12, 31));
}

TEST(DateEntryDialog, typedDatesAreCheckedOnEnter)
{
    DateEntryDialog dialog(QDate(2024, 3, 1), windowStart, windowEnd, u"t"_s, nullptr);
    // Typing mode opens showing the initial date in the program's year-first form.
    clickDateMode(&dialog);
    ASSERT_TRUE(dialog.isTyping());
    EXPECT_EQ(dialog.findChild<FormField*>(u"dateTypingField"_s)->text(), u"2024/03/01"_s);

    struct Case {
        QString text;
        std::optional<QString> error;
    };
    // Three refusals, each with its own message, and each keeps the dialog in typing mode: empty
    // text, a day that does not exist (31 February), which is reported as a bad format, and a date
    // past the window.
    const Case refused[] = {
        {u""_s, QStringLiteral("التاريخ مطلوب")},
        {u"31/02/2024"_s, QStringLiteral("تنسيق غير صالح. مثال: 2024/05/12")},
        {u"1/1/2025"_s, QStringLiteral("التاريخ خارج النطاق المسموح به")},
    };
    for (const Case& c : refused) {
        typeAndSubmit(dialog.findChild<FormField*>(u"dateTypingField"_s), c.text);
        EXPECT_EQ(dialog.findChild<FormField*>(u"dateTypingField"_s)->error(), c.error) << c.text.toStdString();
        EXPECT_TRUE(dialog.isTyping());
    }
    // One Backspace is enough to clear the shown error.
    QTest::keyClick(dialog.findChild<FormField*>(u"dateTypingField"_s)->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(dialog.findChild<FormField*>(u"dateTypingField"_s)->error(), std::nullopt) << "typing clears the error";

    // Arabic-Indic digits in day-month-year order with dashes are read as 12 May 2024. The dialog
    // leaves typing mode and its calendar moves to that day.
    typeAndSubmit(dialog.findChild<FormField*>(u"dateTypingField"_s), QStringLiteral("١٢-٠٥-٢٠٢٤"));
    EXPECT_FALSE(dialog.isTyping());
    EXPECT_EQ(dialog.selectedDate(), QDate(2024, 5, 12));
    EXPECT_EQ(dialog.findChild<QCalendarWidget*>(u"dateCalendar"_s)->selectedDate(), QDate(2024, 5, 12));
    EXPECT_EQ(dialog.result(), 0) << "a valid date does not close the dialog";
}

TEST(DateEntryDialog, okChecksTheTypedTextAndCancelGivesNone)
{
    QWidget window;
    // The outer optional records whether the callback ran at all; the inner one holds what it
    // passed.
    std::optional<std::optional<QDate>> chosen;
    auto* dialog = DateDialogs::showDateEntryDialog(&window, QDate(2024, 3, 1), windowStart, windowEnd, u"t"_s,
                                                    [&chosen](std::optional<QDate> d) { chosen = d; });
    clickDateMode(dialog);
    dialog->findChild<FormField*>(u"dateTypingField"_s)->lineEdit()->setText(u"nonsense"_s);
    // OK with unreadable text neither closes the dialog nor calls back; with a valid date it calls
    // back with that date.
    clickDateOk(dialog);
    EXPECT_FALSE(chosen.has_value());
    dialog->findChild<FormField*>(u"dateTypingField"_s)->lineEdit()->setText(u"2024/06/30"_s);
    clickDateOk(dialog);
    EXPECT_EQ(chosen, std::optional<QDate>(QDate(2024, 6, 30)));

    std::optional<std::optional<QDate>> cancelled;
    auto* second = DateDialogs::showDateEntryDialog(&window, QDate(2024, 3, 1), windowStart, windowEnd, u"t"_s,
                                                    [&cancelled](std::optional<QDate> d) { cancelled = d; });
    // Cancel calls back with no date, so the outer optional is set and the inner one is empty.
    clickDateCancel(second);
    ASSERT_TRUE(cancelled.has_value());
    EXPECT_EQ(*cancelled, std::nullopt);
}

TEST(DateInputField, pickerWindowRefusesItsFirstDayAndAcceptsItsLast)
{
    const QDateTime now(QDate(2026, 3, 29), QTime(10, 30));
    // From 2026-03-29 10:30 the window runs from 2021-03-30 to 2031-03-28, both at 10:30: five
    // years each way, one day short at each end.
    const auto [first, last] = DateInputField::pickerWindow(now);
    EXPECT_EQ(first, QDateTime(QDate(2021, 3, 30), QTime(10, 30)));
    EXPECT_EQ(last, QDateTime(QDate(2031, 3, 28), QTime(10, 30)));

    DateEntryDialog dialog(now.date(), first, last, u"t"_s, nullptr);
    clickDateMode(&dialog);
    // Typing the window's first day is refused as out of range, while its last day is accepted and
    // selected.
    typeAndSubmit(dialog.findChild<FormField*>(u"dateTypingField"_s), u"2021/03/30"_s);
    EXPECT_EQ(dialog.findChild<FormField*>(u"dateTypingField"_s)->error(),
              QStringLiteral("التاريخ خارج النطاق المسموح به"));
    typeAndSubmit(dialog.findChild<FormField*>(u"dateTypingField"_s), u"2031/03/28"_s);
    EXPECT_EQ(dialog.findChild<FormField*>(u"dateTypingField"_s)->error(), std::nullopt);
    EXPECT_EQ(dialog.selectedDate(), QDate(2031, 3, 28));
}

TEST(DateRangeEntryDialog, okInTheSummaryGivesTheInitialRangeEvenOutsideTheWindow)
{
    // In summary mode OK returns the initial range untouched, with no check against the window,
    // even though both dates lie in 2020.
    const DateRange outside{QDate(2020, 1, 1), QDate(2020, 2, 1)};
    std::optional<std::optional<DateRange>> chosen;
    auto* dialog = DateDialogs::showDateRangeEntryDialog(nullptr, outside, windowStart, windowEnd, u"t"_s,
                                                         [&chosen](std::optional<DateRange> r) { chosen = r; });
    clickDateOk(dialog);
    EXPECT_EQ(chosen, std::optional<DateRange>(outside));
}

// The summary keeps "من" and "إلى" over their dates instead of stretching to the typing body's height.
TEST(DateRangeEntryDialog, takesTheHeightOfTheModeShown)
{
    DateRangeEntryDialog dialog({QDate(2024, 5, 1), QDate(2024, 5, 9)}, windowStart, windowEnd, u"t"_s, nullptr);
    dialog.show();
    // Heights are read after show, so the layout has been applied. Switching mode twice returns to
    // the summary, which must come out shorter than the typing body.
    const int summaryHeight = dialog.height();
    clickDateMode(&dialog);
    const int typingHeight = dialog.height();
    EXPECT_GT(typingHeight, summaryHeight);
    clickDateMode(&dialog);
    EXPECT_LT(dialog.height(), typingHeight);
}

// The bodies are made after the buttons; Tab still reads the dialog from its top: the mode button,
// the body, then "إلغاء" and "موافق".
TEST(DateRangeEntryDialog, opensOnItsFirstControlAndTabReadsTheBodyBeforeTheButtons)
{
    DateRangeEntryDialog dialog({QDate(2024, 5, 1), QDate(2024, 5, 9)}, windowStart, windowEnd, u"t"_s, nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    const auto named = [&dialog](const QString& name) { return dialog.findChild<QWidget*>(name); };
    ASSERT_EQ(QApplication::focusWidget(), named(u"modeButton"_s));
    QStringList order;
    // Four Tabs from the mode button must bring the focus back to it, so in summary mode the cycle
    // holds exactly these four stops.
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{u"openCalendarButton"_s, u"cancelButton"_s, u"okButton"_s, u"modeButton"_s}));
}

TEST(DateRangeEntryDialog, typedRangesAreCheckedFieldByFieldThenInOrder)
{
    DateRangeEntryDialog dialog({QDate(2024, 5, 1), QDate(2024, 5, 9)}, windowStart, windowEnd, u"t"_s, nullptr);
    clickDateMode(&dialog);
    // Typing mode opens with both ends of the initial range in year-first form.
    EXPECT_EQ(rangeStartField(&dialog)->text(), u"2024/05/01"_s);
    EXPECT_EQ(rangeEndField(&dialog)->text(), u"2024/05/09"_s);

    struct Case {
        QString start;
        QString end;
        std::optional<QString> startError;
        std::optional<QString> endError;
    };
    // Three refused pairs: both fields empty; an unreadable start with an end past the window; and
    // a readable start after its end, which marks both fields. Each press of OK keeps typing mode
    // and leaves no outcome.
    const Case refused[] = {
        {u""_s, u""_s, QStringLiteral("تاريخ البداية مطلوب"), QStringLiteral("تاريخ النهاية مطلوب")},
        {u"x"_s, u"2025/01/01"_s, QStringLiteral("تنسيق غير صالح. مثال: 2024/05/12"),
         QStringLiteral("خارج النطاق المسموح به")},
        {u"20/05/2024"_s, u"12/05/2024"_s, QStringLiteral("يجب أن يكون تاريخ البداية قبل النهاية"),
         QStringLiteral("يجب أن يكون تاريخ النهاية بعد البداية")},
    };
    for (const Case& c : refused) {
        rangeStartField(&dialog)->setText(c.start);
        rangeEndField(&dialog)->setText(c.end);
        clickDateOk(&dialog);
        EXPECT_EQ(rangeStartField(&dialog)->error(), c.startError) << c.start.toStdString();
        EXPECT_EQ(rangeEndField(&dialog)->error(), c.endError) << c.end.toStdString();
        EXPECT_TRUE(dialog.isTyping());
        EXPECT_EQ(dialog.outcome(), std::nullopt);
    }
    // A start of 12/05/2024 and an end written with dots and a two-digit year, 12.05.24, name the
    // same day, and a range of one day is accepted.
    rangeStartField(&dialog)->setText(u"12/05/2024"_s);
    rangeEndField(&dialog)->setText(u"12.05.24"_s);
    clickDateOk(&dialog);
    EXPECT_EQ(dialog.outcome(), std::optional<DateRange>({QDate(2024, 5, 12), QDate(2024, 5, 12)}));
}

// In Santiago the clock jumps from 00:00 to 01:00 on 6 September 2026: that day has no midnight.
TEST(DateDialogs, acceptADayWithoutMidnight)
{
    // The time zone changes only for this scope. Where the system cannot apply it, the test is
    // skipped rather than run in the wrong zone.
    const ScopedTimeZone zone("America/Santiago");
    if (!zone.isApplied())
        GTEST_SKIP() << ScopedTimeZone::notApplied;
    const QDate day(2026, 9, 6);
    const QDateTime first = QDate(2026, 1, 1).startOfDay();
    const QDateTime last = QDate(2026, 12, 31).startOfDay();

    // The day is typed day-first, as 06/09/2026, into the single-date dialog and then as both ends
    // of a range; neither may report an error.
    DateEntryDialog entry(QDate(2026, 3, 1), first, last, u"t"_s, nullptr);
    clickDateMode(&entry);
    typeAndSubmit(entry.findChild<FormField*>(u"dateTypingField"_s), u"06/09/2026"_s);
    EXPECT_EQ(entry.findChild<FormField*>(u"dateTypingField"_s)->error(), std::nullopt);
    EXPECT_EQ(entry.selectedDate(), day);

    DateRangeEntryDialog range({QDate(2026, 3, 1), QDate(2026, 3, 9)}, first, last, u"t"_s, nullptr);
    clickDateMode(&range);
    rangeStartField(&range)->setText(u"06/09/2026"_s);
    rangeEndField(&range)->setText(u"06/09/2026"_s);
    clickDateOk(&range);
    EXPECT_EQ(rangeStartField(&range)->error(), std::nullopt);
    EXPECT_EQ(range.outcome(), std::optional<DateRange>({day, day}));
}

TEST(DateInputField, reportsNoneUntilTheTextReadsAsADate)
{
    DateInputField field(u"تاريخ الامتحان"_s, u"hint"_s);
    std::vector<std::optional<QDate>> reported;
    QObject::connect(&field, &DateInputField::dateChanged,
                     [&reported](std::optional<QDate> d) { reported.push_back(d); });
    // Six keystrokes give six reports. The partial texts 1, 1/, 1/5, 1/5/ and 1/5/2 report no
    // date; only the full 1/5/24 reads as 1 May 2024.
    QTest::keyClicks(field.lineEdit(), u"1/5/24"_s);
    ASSERT_EQ(reported.size(), 6u);
    for (size_t i = 0; i + 1 < reported.size(); ++i)
        EXPECT_EQ(reported[i], std::nullopt) << i;
    EXPECT_EQ(reported.back(), std::optional<QDate>(QDate(2024, 5, 1)));
    // The weekday label beside the field names the day of the date just read.
    EXPECT_EQ(field.findChild<QLabel*>(u"weekdayText"_s)->text(), QStringLiteral("الأربعاء"));
}

TEST(DateInputField, takesTheOwnersValuesWithoutRewritingAMatchingText)
{
    DateInputField field(u"l"_s, u"h"_s, QDate(2024, 5, 12));
    // A date given to the constructor is written in year-first form.
    EXPECT_EQ(field.lineEdit()->text(), u"2024/05/12"_s);
    QTest::keyClicks(field.lineEdit(), u""_s);
    // The text 12/05/2024 names a different day from 13 May, so setValue rewrites it in year-first
    // form.
    field.lineEdit()->setText(u"12/05/2024"_s);
    field.setValue(QDate(2024, 5, 13));
    EXPECT_EQ(field.lineEdit()->text(), u"2024/05/13"_s);
    field.lineEdit()->setText(u"14-5-2024"_s);
    field.setValue(QDate(2024, 5, 14));
    EXPECT_EQ(field.lineEdit()->text(), u"14-5-2024"_s) << "a text that already reads as the value stays";
    // Clearing the value leaves the text alone, but currentDate then reports none.
    field.setValue(std::nullopt);
    EXPECT_EQ(field.lineEdit()->text(), u"14-5-2024"_s);
    EXPECT_EQ(field.currentDate(), std::nullopt);
}

TEST(DateInputField, aPickedDateFillsTheTextAndIsReported)
{
    DateInputField field(u"l"_s, u"h"_s, QDate::currentDate());
    std::optional<QDate> reported;
    QObject::connect(&field, &DateInputField::dateChanged, [&reported](std::optional<QDate> d) { reported = d; });
    // The pick button opens the single-date dialog as a child of the field. Choosing tomorrow on
    // its calendar and pressing OK reports tomorrow and writes it year-first.
    field.pickButton()->click();
    auto* dialog = field.findChild<DateEntryDialog*>();
    ASSERT_NE(dialog, nullptr);
    const QDate tomorrow = QDate::currentDate().addDays(1);
    dialog->findChild<QCalendarWidget*>(u"dateCalendar"_s)->setSelectedDate(tomorrow);
    clickDateOk(dialog);
    EXPECT_EQ(reported, tomorrow);
    EXPECT_EQ(field.lineEdit()->text(), tomorrow.toString(u"yyyy/MM/dd"_s));
}

TEST(TimeInputField, reportsTypedAndPickedTimes)
{
    TimeInputField field(u"وقت البداية"_s, u"hint"_s);
    // Starts at 01:01, a time neither step expects, so each check shows the signal actually fired.
    std::optional<QTime> reported = QTime(1, 1);
    QObject::connect(&field, &TimeInputField::timeChanged, [&reported](std::optional<QTime> t) { reported = t; });
    // The mark after 9:30 makes it 21:30. Typing an x after it leaves no readable time, so none is
    // reported.
    typeText(field.lineEdit(), QStringLiteral("9:30 م"));
    EXPECT_EQ(reported, QTime(21, 30));
    QTest::keyClicks(field.lineEdit(), u"x"_s);
    EXPECT_EQ(reported, std::nullopt);

    field.pickButton()->click();
    auto* picker = field.findChild<TimePickerDialog*>();
    ASSERT_NE(picker, nullptr);
    // The picker is set to 00:05 and its first push button is clicked as the accepting one. The
    // field then shows the 12-hour form, with 12 for the first hour of the day.
    picker->findChild<QTimeEdit*>(u"timeEdit"_s)->setTime(QTime(0, 5));
    picker->findChildren<QPushButton*>().first()->click();
    EXPECT_EQ(reported, QTime(0, 5));
    EXPECT_EQ(field.lineEdit()->text(), QStringLiteral("12:05 ص"));
}

// A typed time is written as the hints and the exam lists write it once the typing ends; a text
// that reads as no time stays as typed, to be mended.
TEST(TimeInputField, aTypedTimeIsShownAsTheListsWriteIt)
{
    struct Case {
        QString typed;
        QString shown;
    };
    // Each typed text with the text expected after Tab. Leading zeros and :00 are dropped, so
    // 09:00 becomes 9 ص; a bare 9 is the morning hour; 21:30 becomes 9:30 م. Both 25:00 and x read
    // as no time and stay as typed.
    const Case cases[] = {{u"09:00"_s, u"9 ص"_s},      {u"9"_s, u"9 ص"_s},       {u"21:30"_s, u"9:30 م"_s},
                          {u"01:05 م"_s, u"1:05 م"_s}, {u"25:00"_s, u"25:00"_s}, {u"x"_s, u"x"_s}};
    for (const Case& c : cases) {
        // A new window for each case, with a line edit after the field, so Tab has somewhere to go
        // and the field loses focus, which is when it rewrites its text.
        QWidget window;
        auto* field = new TimeInputField(u"وقت البداية"_s, u"9 ص"_s, &window);
        auto* next = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(next);
        window.show();
        QApplication::setActiveWindow(&window);
        field->lineEdit()->setFocus();
        typeText(field->lineEdit(), c.typed);
        QTest::keyClick(field->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(field->lineEdit()->text(), c.shown) << qPrintable(c.typed);
    }
}

// The picker opens at the time its field reads, typed or given, and shows it as written: the
// hours before the minutes and the day's half after them, read from the right.
TEST(TimeInputField, thePickerOpensAtTheFieldsTimeInItsWrittenOrder)
{
    // Set for the whole application, so the picker made below is laid out right to left.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    struct Case {
        QString text;
        bool typed;
        QTime expected;
        QString clock;
    };
    // Western digits, as the field and every other text of the program write them.
    const Case cases[] = {{u"9:30 م"_s, true, QTime(21, 30), u"09:30"_s},
                          {u"11:05 ص"_s, false, QTime(11, 5), u"11:05"_s}};
    for (const Case& c : cases) {
        TimeInputField field(u"وقت البداية"_s, u"hint"_s);
        // One case types its text and the other sets it without typing, so the picker must read
        // the field's text either way.
        if (c.typed)
            typeText(field.lineEdit(), c.text);
        else
            field.lineEdit()->setText(c.text);
        field.pickTime();
        const auto* edit = field.findChild<QTimeEdit*>(u"timeEdit"_s);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->time(), c.expected) << qPrintable(c.text);

        // The clock is expected with a two-digit hour, 09:30 for 21:30. The half is the Arabic
        // locale's morning or evening text, chosen by whether the hour is before 12.
        const QString shown = edit->text();
        const QLocale arabic(QLocale::Arabic);
        const QString& clock = c.clock;
        const QString half = c.expected.hour() < 12 ? arabic.amText() : arabic.pmText();
        const Qt::LayoutDirection direction = edit->layoutDirection();
        EXPECT_TRUE(drawnInWrittenOrder(shown, clock, direction)) << qPrintable(shown);
        ASSERT_TRUE(shown.contains(half)) << qPrintable(shown);
        EXPECT_LT(drawnMiddle(shown, shown.indexOf(half), direction),
                  drawnMiddle(shown, shown.indexOf(clock), direction))
            << qPrintable(shown);
        // Rejected so the picker closes before this case's field is destroyed.
        field.findChild<TimePickerDialog*>()->reject();
    }
}

// The calendars read as the program writes: Arabic names, Western digits, and no day of a colour
// of its own, the centre having no weekend the toolkit's red would stand for.
TEST(DateRangeCalendarDialog, theCalendarsUseWesternDigitsAndNoWeekendColour)
{
    const DateRangeCalendarDialog dialog({QDate(2026, 12, 1), QDate(2026, 12, 17)}, QDate(2026, 1, 1),
                                         QDate(2027, 12, 31), nullptr);
    const QList<QCalendarWidget*> calendars = dialog.findChildren<QCalendarWidget*>();
    ASSERT_EQ(calendars.size(), 2);
    for (const QCalendarWidget* calendar : calendars) {
        // toString(17) must give the Western 17 while monthName(12) gives the Arabic month name.
        // Friday, Saturday and Sunday must carry no foreground colour.
        EXPECT_EQ(calendar->locale().toString(17), u"17"_s);
        EXPECT_EQ(calendar->locale().monthName(12), u"ديسمبر"_s);
        for (const Qt::DayOfWeek day : {Qt::Friday, Qt::Saturday, Qt::Sunday})
            EXPECT_FALSE(calendar->weekdayTextFormat(day).hasProperty(QTextFormat::ForegroundBrush)) << day;
    }
}

// The share of a widget's drawn pixels that are exactly `colour`.
double shareOf(QWidget* widget, const QColor& colour)
{
    // Each pixel of the grab is compared exactly: with 1,000 pixels of which 200 match, the share
    // is 0.2. The qMax keeps an empty grab from dividing by zero.
    const QImage picture = widget->grab().toImage();
    qsizetype matching = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            matching += picture.pixelColor(x, y) == colour ? 1 : 0;
    }
    return double(matching) / double(qMax<qsizetype>(1, qsizetype(picture.width()) * picture.height()));
}

QString announcedName(QWidget* widget)
{
    // Reads the name the widget's accessible interface gives to screen readers.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// By keys: the mode button opens the typing page in its first date field; both fields hold and
// hint their dates in the one form the program shows them in and are named by what they are; a
// typed period taken with Return goes back to the summary with the focus on its first control.
TEST(DateRangeEntryDialog, theTypingPageOpensInItsFirstFieldWithDatesInOneForm)
{
    DateRangeEntryDialog dialog({QDate(2024, 5, 1), QDate(2024, 5, 9)}, windowStart, windowEnd, u"t"_s, nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Space on the mode button, which has the focus when the dialog opens, switches to typing and
    // puts the focus in the start field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(dialog.isTyping());
    ASSERT_EQ(QApplication::focusWidget(), rangeStartField(&dialog)->lineEdit());

    // Accepts year-first dates only: four digits, a slash, two digits, a slash, two digits. The
    // hint's example is taken as the last space-separated word of the placeholder.
    const QRegularExpression yearFirst(u"^\\d{4}/\\d{2}/\\d{2}$"_s);
    for (FormField* field : {rangeStartField(&dialog), rangeEndField(&dialog)}) {
        const QString example = field->lineEdit()->placeholderText().section(u' ', -1);
        EXPECT_TRUE(yearFirst.match(field->text()).hasMatch()) << field->text().toStdString();
        EXPECT_TRUE(yearFirst.match(example).hasMatch()) << example.toStdString();
    }
    EXPECT_EQ(announcedName(rangeStartField(&dialog)->lineEdit()), u"من"_s);
    EXPECT_EQ(announcedName(rangeEndField(&dialog)->lineEdit()), u"إلى"_s);

    // Tab reaches the end field. Return there takes the typed period, leaves typing mode and puts
    // the focus on the summary's calendar button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), rangeEndField(&dialog)->lineEdit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isTyping());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"openCalendarButton"_s);
}

// The arrow keys move the day of the calendar that has the focus, which rings its chosen day;
// the other calendar keeps its day and shows no ring.
TEST(DateRangeCalendarDialog, theArrowsMoveTheFocusedCalendarWhichShowsItsRing)
{
    // Opens on 10 and 18 November 2026. The start calendar's day table has the focus and is the
    // only one drawing pixels of the focus colour.
    DateRangeCalendarDialog dialog({QDate(2026, 11, 10), QDate(2026, 11, 18)}, QDate(2026, 1, 1), QDate(2027, 12, 31),
                                   nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto* start = dialog.findChild<QCalendarWidget*>(u"rangeStartCalendar"_s);
    auto* end = dialog.findChild<QCalendarWidget*>(u"rangeEndCalendar"_s);
    QWidget* startDays = start->findChild<QTableView*>();
    QWidget* endDays = end->findChild<QTableView*>();
    ASSERT_EQ(QApplication::focusWidget(), startDays);
    EXPECT_GT(shareOf(startDays, AppTheme::focus), 0.0);
    EXPECT_EQ(shareOf(endDays, AppTheme::focus), 0.0);

    QTest::keyClick(startDays, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), endDays);
    // Each Down moves one week, so 18 November gives 25 November and then 2 December. The start
    // calendar stays on 10 November, and the ring moves to the end table.
    QTest::keyClick(endDays, Qt::Key_Down);
    QTest::keyClick(endDays, Qt::Key_Down);
    EXPECT_EQ(end->selectedDate(), QDate(2026, 12, 2));
    EXPECT_EQ(start->selectedDate(), QDate(2026, 11, 10));
    EXPECT_EQ(shareOf(startDays, AppTheme::focus), 0.0);
    EXPECT_GT(shareOf(endDays, AppTheme::focus), 0.0);

    QTest::keyClick(endDays, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), startDays);
    // Up moves the start back a week, from 10 to 3 November, without touching the end.
    QTest::keyClick(startDays, Qt::Key_Up);
    EXPECT_EQ(start->selectedDate(), QDate(2026, 11, 3));
    EXPECT_EQ(end->selectedDate(), QDate(2026, 12, 2));
}

// In the program's look: the months' arrows are the theme's, in the bar's white rather than the
// toolkit's green, and "موافق" is the one raised button, "إلغاء" a text button beside it.
TEST(DateRangeCalendarDialog, takesTheProgramsLook)
{
    DateRangeCalendarDialog dialog({QDate(2026, 11, 10), QDate(2026, 11, 18)}, QDate(2026, 1, 1), QDate(2027, 12, 31),
                                   nullptr);
    dialog.show();
    // The arrows are found by the object names the toolkit gives its month buttons. Each icon is
    // drawn at 24 pixels and its opaque pixels are examined.
    for (const QString& arrow : {u"qt_calendar_prevmonth"_s, u"qt_calendar_nextmonth"_s}) {
        for (auto* button : dialog.findChildren<QToolButton*>(arrow)) {
            const QImage picture = button->icon().pixmap(24).toImage();
            bool green = false;
            bool white = false;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    // A pixel counts as green when it is opaque and its green exceeds its red by
                    // more than 40; white must be matched exactly.
                    green = green || (pixel.alpha() > 128 && pixel.green() > pixel.red() + 40);
                    white = white || (pixel.alpha() > 128 && pixel == QColor(Qt::white));
                }
            }
            EXPECT_FALSE(green) << arrow.toStdString();
            EXPECT_TRUE(white) << arrow.toStdString();
        }
    }
    auto* ok = dialog.findChild<QPushButton*>(u"okButton"_s);
    auto* cancel = dialog.findChild<QPushButton*>(u"cancelButton"_s);
    ASSERT_TRUE(ok && cancel);
    // The raised OK must be more than half primary colour and the text-button cancel under a
    // fifth. Because OK is the default button, Return triggers it.
    EXPECT_GT(shareOf(ok, AppTheme::primary), 0.5);
    EXPECT_LT(shareOf(cancel, AppTheme::primary), 0.2);
    EXPECT_TRUE(ok->isDefault());
}

} // namespace

namespace {

// A window with the field and a line edit after it, active, the focus in the field.
struct FieldWindow {
    // The field is reparented to the window, which then owns it along with next and deletes both.
    // Tab is given as the focus reason, as when a user tabs in.
    explicit FieldWindow(LabelledField* shown) : field(shown)
    {
        auto* layout = new QVBoxLayout(&window);
        field->setParent(&window);
        layout->addWidget(field);
        layout->addWidget(next);
        window.show();
        QApplication::setActiveWindow(&window);
        field->lineEdit()->setFocus(Qt::TabFocusReason);
    }
    // The list the key opens, once its window has the keys.
    template <class Picker> Picker* open(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // The key goes to the field's line edit. If the picker found as a child never becomes the
        // active window, null is returned as if none had opened.
        QTest::keyClick(field->lineEdit(), key, modifiers);
        auto* picker = window.findChild<Picker*>();
        if (picker && !QTest::qWaitForWindowActive(picker))
            return nullptr;
        return picker;
    }
    // The key goes to the list; once it has closed, the window the system gives the focus back to
    // shows it where it was.
    void closeWith(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        // Deferred deletions are run at once, so a picker scheduled for deletion on closing no
        // longer shows up in findChild.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setActiveWindow(&window);
    }

    QWidget window;
    LabelledField* field;
    // Declared after window, so the window already exists when this line edit is made as its
    // child.
    QLineEdit* next = new QLineEdit(&window);
};

struct DropDownKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// The two keys a drop-down opens with: Alt+Down, and F4 on its own.
const DropDownKey dropDownKeys[] = {{Qt::Key_Down, Qt::AltModifier}, {Qt::Key_F4, Qt::NoModifier}};

} // namespace

// As a drop-down is, the field is one Tab stop whose list opens from it by Alt+Down or F4, at the
// field's value; Escape closes it leaving the value, Return takes the one it shows, and the focus
// is back in the field either way.
TEST(TimeInputField, itsPickerOpensAndClosesByTheKeysOfADropDown)
{
    FieldWindow shown(new TimeInputField(u"وقت البداية"_s, u"9 ص"_s));
    std::optional<QTime> reported;
    // The cast reaches the signal, since FieldWindow keeps the field as a LabelledField.
    QObject::connect(static_cast<TimeInputField*>(shown.field), &TimeInputField::timeChanged,
                     [&reported](std::optional<QTime> t) { reported = t; });
    // Typed once before the loop, so each opening must show 21:30.
    typeText(shown.field->lineEdit(), u"9:30 م"_s);
    for (const DropDownKey& opening : dropDownKeys) {
        auto* picker = shown.open<TimePickerDialog>(opening.key, opening.modifiers);
        ASSERT_NE(picker, nullptr) << opening.key;
        EXPECT_EQ(QApplication::focusWidget(), picker->findChild<QTimeEdit*>(u"timeEdit"_s));
        EXPECT_EQ(picker->findChild<QTimeEdit*>(u"timeEdit"_s)->time(), QTime(21, 30));
        // Escape closes without changing the text, and the focus returns to the field.
        shown.closeWith(Qt::Key_Escape);
        EXPECT_EQ(shown.window.findChild<TimePickerDialog*>(), nullptr);
        EXPECT_EQ(shown.field->lineEdit()->text(), u"9:30 م"_s);
        EXPECT_TRUE(shown.field->lineEdit()->hasFocus());
    }

    ASSERT_NE(shown.open<TimePickerDialog>(Qt::Key_F4, Qt::NoModifier), nullptr);
    // The picker takes the keys on its hours.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    // Up raised the hour from 9 to 10, so Return writes 10:30 م and reports 22:30.
    shown.closeWith(Qt::Key_Return);
    EXPECT_EQ(shown.field->lineEdit()->text(), u"10:30 م"_s);
    EXPECT_EQ(reported, QTime(22, 30));
    EXPECT_TRUE(shown.field->lineEdit()->hasFocus());

    // Tab from the field goes straight to the next line edit.
    QTest::keyClick(shown.field->lineEdit(), Qt::Key_Tab);
    EXPECT_TRUE(shown.next->hasFocus()) << "the arrow is no Tab stop of its own";
}

TEST(DateInputField, itsCalendarOpensAndClosesByTheKeysOfADropDown)
{
    const QDate today = QDate::currentDate();
    FieldWindow shown(new DateInputField(u"تاريخ الامتحان"_s, u"h"_s, today));
    std::optional<QDate> reported;
    QObject::connect(static_cast<DateInputField*>(shown.field), &DateInputField::dateChanged,
                     [&reported](std::optional<QDate> d) { reported = d; });
    // Each opening starts on today. A Down moves the calendar a week, but Escape discards it:
    // nothing is reported and the text still shows today.
    for (const DropDownKey& opening : dropDownKeys) {
        auto* picker = shown.open<DateEntryDialog>(opening.key, opening.modifiers);
        ASSERT_NE(picker, nullptr) << opening.key;
        auto* calendar = picker->findChild<QCalendarWidget*>(u"dateCalendar"_s);
        EXPECT_TRUE(calendar->isAncestorOf(QApplication::focusWidget())) << "the days take the keys";
        EXPECT_EQ(calendar->selectedDate(), today);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        shown.closeWith(Qt::Key_Escape);
        EXPECT_EQ(shown.window.findChild<DateEntryDialog*>(), nullptr);
        EXPECT_EQ(reported, std::nullopt);
        EXPECT_EQ(shown.field->lineEdit()->text(), formatDateText(today));
        EXPECT_TRUE(shown.field->lineEdit()->hasFocus());
    }

    // This time Down and then Return: the day a week later is reported and written in the field's
    // form.
    ASSERT_NE(shown.open<DateEntryDialog>(Qt::Key_Down, Qt::AltModifier), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    shown.closeWith(Qt::Key_Return);
    EXPECT_EQ(reported, today.addDays(7));
    EXPECT_EQ(shown.field->lineEdit()->text(), formatDateText(today.addDays(7)));
    EXPECT_TRUE(shown.field->lineEdit()->hasFocus());

    QTest::keyClick(shown.field->lineEdit(), Qt::Key_Tab);
    EXPECT_TRUE(shown.next->hasFocus()) << "the arrow is no Tab stop of its own";
}
