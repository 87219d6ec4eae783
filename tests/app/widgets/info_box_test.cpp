/*
 * Checks that an InfoBox's wrapped text label gets enough height for every line, both when it sits
 * in a narrow column and when it is added to an already shown form in a scroll area. Both cases go
 * through expectEveryLineShown, which finds the label by its object name.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include "app/widgets/info_box.h"

namespace {

const QString longReason =
    QStringLiteral("لا يمكن حجز المقاعد من 5 إلى 14 في قاعة المؤتمرات الكبرى بمبنى كلية الدراسات العليا لأنها محجوزة "
                   "لامتحان آخر في الفترة نفسها، فاختر مقاعد أخرى أو قاعة أخرى");

// Every line of a wrapped text is shown: the label is at least as tall as the text needs at its width.
void expectEveryLineShown(const InfoBox& box, const char* where)
{
    const auto* lines = box.findChild<QLabel*>(QStringLiteral("infoBoxLines"));
    ASSERT_NE(lines, nullptr);
    // The 10'000 px height leaves room so that only the label's contents width limits the
    // wrapping.
    const QRect text = lines->fontMetrics().boundingRect(QRect(0, 0, lines->contentsRect().width(), 10'000),
                                                         Qt::TextWordWrap, lines->text());
    // Without a wrap, the height checks below would pass even if the label ignored
    // height-for-width.
    EXPECT_GT(text.height(), lines->fontMetrics().height()) << where << ": the reason wraps";
    EXPECT_GE(lines->height(), lines->heightForWidth(lines->width())) << where;
    EXPECT_GE(lines->contentsRect().height(), text.height()) << where;
}

TEST(InfoBoxTest, aWrappedReasonBesideTheIconShowsEveryLineInANarrowWindow)
{
    // Runs once with no title and once with a title, because each may lay the row out differently.
    for (const QString& title : {QString(), QStringLiteral("تعذر الحجز")}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        InfoBox box(
            {.icon = QStringLiteral("error"), .title = title, .lines = {longReason}, .kind = QStringLiteral("danger")},
            &window);
        layout->addWidget(&box);
        layout->addStretch();
        // At 260 px wide the long reason wraps onto several lines.
        window.resize(260, 600);
        window.show();
        QTest::qWait(0);
        expectEveryLineShown(box, "in a column");
    }
}

TEST(InfoBoxTest, aReasonAddedToAShownFormInAScrollAreaShowsEveryLine)
{
    QScrollArea scroll;
    scroll.setWidgetResizable(true);
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    auto* column = new QVBoxLayout;
    row->addLayout(column, 2);
    row->addWidget(new QLabel(QStringLiteral("حالة المقاعد"), body), 1);
    scroll.setWidget(body);
    scroll.resize(420, 500);
    scroll.show();
    QTest::qWait(0);

    auto* box =
        new InfoBox({.icon = QStringLiteral("error"), .lines = {longReason}, .kind = QStringLiteral("danger")}, body);
    column->addWidget(box);
    // Lets the layout request from adding the box to a shown widget be handled before measuring.
    QCoreApplication::processEvents();
    expectEveryLineShown(*box, "added to a shown form");

    // Doubles the text after layout, so the label must grow again when its lines change.
    box->setLines({longReason + longReason});
    QCoreApplication::processEvents();
    expectEveryLineShown(*box, "given a longer reason");
}

} // namespace
