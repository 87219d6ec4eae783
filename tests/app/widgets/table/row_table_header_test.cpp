#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QWidget>

#include "app/widgets/table/row_table_header.h"

namespace {

// A page whose style sheet sets its headers' font, and a header in it with three titles.
struct StyledHeader {
    StyledHeader() : model(0, 3), header(new RowTableHeader(&page))
    {
        page.setStyleSheet(QStringLiteral("QHeaderView { font-size: 40px; }"));
        model.setHorizontalHeaderLabels(
            {QStringLiteral("اسم الكلية"), QStringLiteral("القاعة"), QStringLiteral("عدد المقاعد المحجوزة")});
        header->setModel(&model);
        header->resize(300, 40);
    }

    QWidget page;
    QStandardItemModel model;
    RowTableHeader* header;
};

// A header measured before it is styled takes its font from the style sheet while it measures,
// which forgets every measure made so far: the answers are those of a header styled first.
TEST(RowTableHeader, aHeaderMeasuredBeforeItIsStyledAnswersInTheStyledFont)
{
    StyledHeader styledFirst;
    styledFirst.page.show();
    StyledHeader measuredFirst;

    for (int section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        EXPECT_EQ(measuredFirst.header->leastWidth(section), styledFirst.header->leastWidth(section));
    }
    EXPECT_EQ(measuredFirst.header->sizeHint().height(), styledFirst.header->sizeHint().height());
}

} // namespace
