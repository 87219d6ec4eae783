#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include "app/app_fixture.h"
#include "app/navigation/route_paths.h"
#include "app/widgets/form/field_line_edit.h"
#include "app/widgets/table/row_table_view.h"
#include "core/account_settings.h"
#include "core/bidi_text.h"
#include "core/export/branding_service.h"
#include "features/reports/presentation/state/report_catalog.h"
#include "support/drawn_order.h"
#include "support/shown_text.h"
#include "support/side_menu_access.h"

using namespace Qt::StringLiterals;

namespace {

const QString signInPassword = u"Chief#Pass1"_s;
const QString adminName = u"Sara C++"_s;
const QString centreName = u"مركز اختبارات C++ و C#"_s;
const QStringList mixedSubjects{u"مقدمة في C#"_s, u"البرمجة بلغة C++"_s, u"Programming in C++"_s};

// The characters of a one-line text in the order a paragraph of the direction draws them, from
// left to right, each as the reader sees it: a bracket drawn right to left is its mirror image.
// The marks that draw nothing and the spaces are left out.
QString drawnCharacters(const QString& text, Qt::LayoutDirection direction, const QFont& font)
{
    const auto layout = laidOutLine(text, direction, font);
    const QTextLine line = layout->lineAt(0);
    QList<std::pair<qreal, QChar>> placed;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text[index];
        if (character.isSpace() || character.category() == QChar::Other_Format || character.isSurrogate())
            continue;
        const QList<QGlyphRun> runs = line.glyphRuns(static_cast<int>(index), 1);
        if (runs.isEmpty())
            continue;
        placed.append({runs.first().boundingRect().center().x(),
                       runs.first().isRightToLeft() ? character.mirroredChar() : character});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    QString drawn;
    for (const auto& [x, character] : placed)
        drawn += character;
    return drawn;
}

// The paragraph direction a widget draws its text in: a label its plain text's own, a button or a
// field the widget's.
Qt::LayoutDirection drawnDirection(const QWidget& widget, const QString& text)
{
    if (qobject_cast<const QLabel*>(&widget))
        return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    return widget.layoutDirection();
}

// The text a label, button or field draws while it is not edited; none for other widgets.
QString drawnText(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (!Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::PlainText)
            return label->text();
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* field = qobject_cast<const FieldLineEdit*>(&widget))
        return field->drawnText().isEmpty() ? field->text() : field->drawnText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->hasFocus() ? QString() : edit->text();
    return {};
}

// "text (class name)" of each visible label, button and field under `root` (itself included) whose
// glyphs stand in another order than those of the same text with each Latin stretch isolated:
// "++Sara C" where the reader must see "Sara C++".
QStringList misdrawnTexts(QWidget& root)
{
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    QStringList misdrawn;
    for (const QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        for (const QString& line : drawnText(*widget).split(u'\n')) {
            const QString isolatedForm = rightToLeftShown(line);
            if (drawnCharacters(line, drawnDirection(*widget, line), widget->font()) !=
                drawnCharacters(isolatedForm, drawnDirection(*widget, isolatedForm), widget->font()))
                misdrawn << u"%1 (%2 %3)"_s.arg(withoutIsolates(line),
                                                QString::fromLatin1(widget->metaObject()->className()),
                                                widget->objectName());
        }
    }
    return misdrawn;
}

// The dialog a click left open, if any.
QDialog* dialogLeftOpen()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// A centre whose administrator, branding, exams and halls mix Arabic with Latin names.
class PageMixedTextTest : public AppFixture {
protected:
    PageMixedTextTest()
    {
        statement(u"INSERT INTO colleges (id, name) VALUES ('c2', 'كلية علوم C++ و C#')"_s);
        statement(u"INSERT INTO halls (id, name, total_seats, priority) VALUES ('h1', 'Main Hall B', 300, 1), "
                  u"('h2', 'قاعة A1', 100, 2)"_s);
        statement(u"INSERT INTO exam_types (id, name) VALUES ('type', 'Final (C++)')"_s);
        for (int index = 0; index < 6; ++index)
            addExam(index);
        locator().get<BrandingService>()->save(centreName, u"إدارة الاختبارات"_s, u"Electronic Exams Center"_s);
        EXPECT_TRUE(m_services.auth->setInitialAdminPassword(signInPassword));
        statement(u"UPDATE profiles SET full_name = ? WHERE email = ?"_s, {adminName, AccountSettings::adminLogin()});
        openWindow();
        signIn(AccountSettings::adminLogin(), signInPassword);
    }

    void statement(const QString& sql, const QVariantList& arguments = {}) const
    {
        m_services.database->db().customStatement(sql, arguments);
    }

    void addExam(int index) const
    {
        const QString id = u"exam-%1"_s.arg(index);
        const qint64 day = QDate::currentDate().addDays(1 + index / 2).startOfDay().toSecsSinceEpoch();
        statement(u"INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, end_time, college_id, "
                  u"faculty_year, program, study_group, exam_type_id, academic_year) "
                  u"VALUES (?, ?, 40, ?, '09:00', '11:00', 'c2', 'Level 1', 'برنامج C++', 'الأولى', 'type', "
                  u"'2026/2027')"_s,
                  {id, mixedSubjects[index % mixedSubjects.size()], day});
        statement(u"INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat) VALUES (?, 'h1', 1, 40)"_s,
                  {id});
    }

    void show(const QString& path)
    {
        router().go(path);
        flushDeletions();
        for (int paint = 0; paint < 2; ++paint) {
            QCoreApplication::processEvents();
            (void)m_view->grab();
        }
    }

    // Records the texts of the named labels seen, for the table of places below.
    void expectDrawnInOrder(QWidget& root, const QString& where)
    {
        const QStringList misdrawn = misdrawnTexts(root);
        EXPECT_TRUE(misdrawn.isEmpty()) << qPrintable(where) << ":\n" << qPrintable(misdrawn.join(u'\n'));
        for (const QLabel* label : root.findChildren<QLabel*>()) {
            if (label->isVisible() && !label->objectName().isEmpty())
                m_seen[label->objectName()] = label->text();
        }
    }

    // Opens the dialogs of the page's add buttons and checks each.
    void walkDialogs(const QString& path)
    {
        const QStringList openers{u"addButton"_s, u"addCollegeButton"_s, u"addHallButton"_s, u"addExamTypeButton"_s,
                                  u"addUserButton"_s};
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* button : m_view->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && openers.contains(button->objectName()))
                buttons << button;
        }
        for (const QPointer<QAbstractButton>& button : buttons) {
            if (!button || !button->isEnabled())
                continue;
            button->click();
            QCoreApplication::processEvents();
            if (QDialog* dialog = dialogLeftOpen()) {
                expectDrawnInOrder(*dialog, path + u" "_s + dialog->windowTitle());
                dialog->reject();
                flushDeletions();
            }
        }
    }

    // The delete question of the exam list's row that shows the subject, asked from the keyboard.
    void askToDeleteExam(const QString& subject)
    {
        show(RoutePaths::examManagement);
        RowTableView* table = m_view->findChild<RowTableView*>();
        ASSERT_NE(table, nullptr);
        QModelIndexList rows;
        for (int column = 0; column < table->model()->columnCount() && rows.isEmpty(); ++column)
            rows =
                table->model()->match(table->model()->index(0, column), Qt::DisplayRole, subject, 1, Qt::MatchExactly);
        ASSERT_FALSE(rows.isEmpty()) << subject.toStdString();
        table->setFocus();
        table->setCurrentIndex(rows.first());
        QTest::keyClick(table, Qt::Key_Delete);
        QDialog* dialog = dialogLeftOpen();
        ASSERT_NE(dialog, nullptr);
        expectDrawnInOrder(*dialog, u"delete question"_s);
        dialog->reject();
        flushDeletions();
    }

    QMap<QString, QString> m_seen;
};

} // namespace

// Every label, button and field of every page and of the dialogs their add buttons open draws a
// text that mixes Arabic with Latin names in its reading order; the table names the places where
// stored texts were drawn reversed and checks the walk saw them as the reader must.
TEST_F(PageMixedTextTest, everyPageAndDialogDrawsMixedTextInItsReadingOrder)
{
    QStringList paths = menuEntryPaths(router().shell());
    paths << RoutePaths::admin << RoutePaths::profile << RoutePaths::adminBranding << RoutePaths::about
          << RoutePaths::adminBackup;
    paths.removeDuplicates();
    for (const QString& path : paths) {
        show(path);
        expectDrawnInOrder(*m_view, path);
        walkDialogs(path);
    }
    show(RoutePaths::reports);
    for (const auto& entry : report_catalog::menuEntries()) {
        router().shell()->findChild<QPushButton*>(u"reportCard%1"_s.arg(entry.index))->click();
        QCoreApplication::processEvents();
        expectDrawnInOrder(*m_view, entry.title);
        router().shell()->findChild<QToolButton*>(u"backToCentre"_s)->click();
    }
    askToDeleteExam(mixedSubjects[0]);

    struct Place {
        QString label;
        QString name;
        bool quoted = false;
    };
    const Place places[] = {
        {u"welcomeText"_s, adminName},
        {u"profileName"_s, adminName},
        {u"profileFullName"_s, adminName},
        {u"topBarUserName"_s, adminName},
        {u"previewOrgName"_s, u"C++"_s},
        {u"previewOrgName"_s, u"C#"_s},
        {u"confirmationMessage"_s, mixedSubjects[0], true},
    };
    for (const Place& place : places) {
        ASSERT_TRUE(m_seen.contains(place.label)) << place.label.toStdString();
        const QString& shown = m_seen[place.label];
        const QString latin = place.name.mid(place.name.indexOf(QRegularExpression(u"[A-Za-z]"_s)));
        const QString line = shown.split(u'\n').first();
        const Qt::LayoutDirection direction = line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        EXPECT_TRUE(drawnInWrittenOrder(line, latin, direction))
            << place.label.toStdString() << ": " << withoutIsolates(line).toStdString();
        if (place.quoted) {
            EXPECT_TRUE(drawnBetweenQuotes(line, latin, direction))
                << place.label.toStdString() << ": " << withoutIsolates(line).toStdString();
        }
    }
}
