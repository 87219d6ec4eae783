#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QToolTip>

#include "app/theme/app_theme.h"
#include "app/widgets/form/form_combo.h"
#include "app/widgets/table/row_table_model.h"
#include "app/widgets/table/row_table_view.h"
#include "support/qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

// A small family without Arabic letters, as the system font of Windows is to the theme.
QFont platformFont()
{
    QFont font(u"Courier New"_s);
    font.setPointSizeF(8.25);
    return font;
}

// Gives the kinds of widget a platform has fonts of its own for their platform's font again each
// time a style is set, as Qt does on Windows from the system's settings.
class PlatformFontsOnEveryStyle : public QWidget {
protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange) {
            for (const char* kind : {"QAbstractItemView", "QMessageBox", "QTipLabel", "QMenu", "QMenuBar"})
                QApplication::setFont(platformFont(), kind);
        }
        QWidget::changeEvent(event);
    }
};

struct ArabicRow {
    QString name;

    bool operator==(const ArabicRow&) const = default;
};

class ThemeFontsTest : public ::testing::Test {
protected:
    ThemeFontsTest() { AppTheme::apply(*qobject_cast<QApplication*>(qApp)); }

    PlatformFontsOnEveryStyle platform;
};

void expectThemeFont(const QFont& font, const char* kind)
{
    const QFont theme = QApplication::font();
    EXPECT_EQ(QFontInfo(font).family(), QFontInfo(theme).family()) << kind;
    EXPECT_EQ(QFontInfo(font).pixelSize(), QFontInfo(theme).pixelSize()) << kind;
}

TEST_F(ThemeFontsTest, everyKindOfWidgetDrawsWithTheThemesFontWhateverThePlatformGivesIt)
{
    ASSERT_EQ(QFontInfo(QApplication::font()).family(),
              QFontInfo(AppTheme::font(AppTheme::TextStyle::BodyMedium)).family());
    QWidget page;
    auto* table = new RowTableView(&page);
    auto* combo = new FormCombo(&page);
    combo->addItems({u"مدير النظام"_s, u"مندوب الكلية"_s});
    page.resize(600, 400);
    page.show();
    combo->showPopup();
    QTest::qWait(0);
    QMessageBox box(QMessageBox::Information, u"Tovlira"_s, u"البرنامج مفتوح بالفعل على هذا الجهاز."_s);
    const QMenu menu;

    expectThemeFont(table->font(), "table");
    expectThemeFont(table->horizontalHeader()->font(), "table header");
    expectThemeFont(combo->view()->font(), "choice list");
    expectThemeFont(box.findChild<QLabel*>(u"qt_msgbox_label"_s)->font(), "message box");
    expectThemeFont(QToolTip::font(), "tooltip");
    expectThemeFont(menu.font(), "menu");
    combo->hidePopup();
}

// The bounds of the pixels darker than the cell's light background and divider line.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 170)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST_F(ThemeFontsTest, aTextCellsLettersStayInsideTheRoomItWasMeasuredFor)
{
    RowTableModel<ArabicRow> model({{.title = u"اسم المقرر"_s, .text = [](const ArabicRow& r) { return r.name; }}});
    // Letters reaching high and low: the alef with hamza, the lam-alef, the ya's dots below.
    model.setRows({{u"أساسيات البرمجة لإلكترونيات الاتصالات"_s}, {u"مقدمة في قواعد البيانات (Databases)"_s}});
    RowTableView table;
    table.setRowModel(&model);
    table.resize(360, 300);
    // Only the letters are measured here, not the ring of a focused row.
    table.setFocusPolicy(Qt::NoFocus);
    table.show();
    QTest::qWait(0);
    const AppTheme::TableMetrics& metrics = AppTheme::tableMetrics();
    const QImage image = table.viewport()->grab().toImage();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QRect cell = table.visualRect(model.index(row, 0));
        const QRect room =
            cell.adjusted(metrics.cellPaddingX, metrics.cellPaddingY, -metrics.cellPaddingX, -metrics.cellPaddingY);
        const QRect ink = inkBounds(image.copy(cell)).translated(cell.topLeft());
        ASSERT_FALSE(ink.isEmpty()) << row;
        // A line is drawn within its measured box: letters taller than the font they were measured
        // with are cut at the box's edge, and leave their ink on it.
        EXPECT_TRUE(room.contains(ink) && ink.top() > room.top() && ink.bottom() < room.bottom())
            << row << ": drawn in " << ink.y() << ".." << ink.bottom() << ", " << ink.x() << ".." << ink.right()
            << ", measured for " << room.y() << ".." << room.bottom() << ", " << room.x() << ".." << room.right();
    }
}

// The program draws on its system's own platform with the font engine it chooses, not the tests'
// offscreen one: on Windows another engine than the one these tests measure with. A process set up
// as the program says which font drew the letters of each style and each of the theme's weights;
// every run of glyphs, Latin and Arabic, comes from the theme's family, in the face of the weight
// asked for.
TEST(ThemeTextFontsTest, latinAndArabicLettersAreDrawnInTheThemesFaceOfEachWeight)
{
    QProcess drawing;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    // On Windows the program's own platform, not the tests' offscreen one; elsewhere the offscreen
    // platform reads the same font configuration as the desktop's.
    environment.remove(u"QT_QPA_PLATFORM"_s);
#endif
    drawing.setProcessEnvironment(environment);
    drawing.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    drawing.start(QStringLiteral(THEME_TEXT_FONTS), {});
    ASSERT_TRUE(drawing.waitForFinished(60000));
    ASSERT_EQ(drawing.exitCode(), 0);
    const QStringList runs = QString::fromUtf8(drawing.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QStringList otherFaces;
    QSet<QString> weightsAskedFor;
    for (const QString& run : runs) {
        // "<font> <weight asked for> <weight of the face drawn> <family drawn>"
        const QStringList fields = run.trimmed().split(u' ');
        ASSERT_GE(fields.size(), 4) << qPrintable(run);
        if (fields.mid(3).join(u' ') != AppTheme::fontFamily || fields[2] != fields[1])
            otherFaces << run.trimmed();
        weightsAskedFor << fields[1];
    }
    EXPECT_TRUE(otherFaces.isEmpty()) << "drawn in another face:\n" << qPrintable(otherFaces.join(u'\n'));
    QStringList weights = weightsAskedFor.values();
    weights.sort();
    EXPECT_EQ(weights.join(u' ').toStdString(), "400 500 600 700");
}

} // namespace
