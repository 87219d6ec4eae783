#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTableView>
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

// A table chooses its density from the least widths its header foresees at each one, before it
// sets it: what the header foresees is at most a pixel over what it measures once set, its titles'
// room from the sheet and their size from the density, and never under.
TEST(RowTableHeader, foreseesItsLeastWidthsAtEachDensityAsItMeasuresThem)
{
    QTableView table;
    table.setProperty("surfaceRole", QStringLiteral("card"));
    auto* header = new RowTableHeader(&table);
    table.setHorizontalHeader(header);
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("إجراءات"), QStringLiteral("نمط التسكين"), QStringLiteral("Academic year")});
    table.setModel(&model);
    table.show();
    for (const CellDensity& density : CellDensity::steps()) {
        SCOPED_TRACE(density.textSize);
        std::vector<int> foreseen;
        for (int section = 0; section < 3; ++section)
            foreseen.push_back(header->leastWidth(section, density));
        header->setDensity(density);
        for (int section = 0; section < 3; ++section) {
            EXPECT_LE(header->leastWidth(section), foreseen[size_t(section)]) << section;
            EXPECT_GE(header->leastWidth(section) + 1, foreseen[size_t(section)]) << section;
        }
    }
    header->setDensity(CellDensity::steps().back());
    EXPECT_LT(header->leastWidth(1), header->leastWidth(1, CellDensity::steps().front()));
}

} // namespace
