#pragma once

#include <functional>
#include <vector>

#include <QFont>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include "app/widgets/common_texts.h"

// How a cell is drawn: plain text (with optional icon and detail lines), the text in a tinted
// rounded label, the text over a bar filled to a fraction, or a row of icon buttons.
enum class CellKind { Text, Chip, Progress, Actions };

// How a text cell takes its lines. A text wraps between words onto at most `maxLines` lines, the
// last one elided; an unbroken text keeps each of its lines ('\n') whole on one line (a date, a
// time, a seat range), its column at least as wide as its widest line. A line with an
// `elidedBefore` is a name and what it names ("قاعة 3: 1 - 26"): it reads right to left, like the
// Arabic lines beside it, whatever the name's script ("Main Hall B" keeps its own order inside it),
// and where it is too wide for its cell the name loses its start, keeping the words that tell two
// halls apart, and the rest stays whole ("…بمبنى الجديد: 62 - 100"). A wrapped text that `keepsEnd` loses the middle
// rather than the end, its last line showing how it ends ("البرمجة" / "…بلغة C++"), where its last words tell texts
// apart. A cut text shows whole as the cell's tooltip.
struct CellLines {
    int maxLines = 2;
    bool unbroken = false;
    QString elidedBefore;
    bool keepsEnd = false;

    bool operator==(const CellLines&) const = default;
};
Q_DECLARE_METATYPE(CellLines)

// What a row action does, as far as the keyboard goes: the table presses the current row's Edit
// action on Return or F2 and its Delete action on Delete, and its row menu shows those keys.
enum class RowActionKind { Other, Edit, Delete };

// One icon button of an actions cell. `name` is what the table reports when it is clicked.
template <class Row> struct RowAction {
    QString name;
    QString icon; // Material name
    QString toolTip;
    // The theme colour role of the icon ("primary", "danger", "muted", ...); primary when unset.
    std::function<QString(const Row&)> colorRole;
    // Whether the row offers the button; every row when unset.
    std::function<bool(const Row&)> shown;
    // A tooltip that depends on the row ("إدارة الأقسام (2)"), in place of `toolTip`.
    std::function<QString(const Row&)> rowToolTip;
    RowActionKind kind = RowActionKind::Other;
};

// The edit and delete buttons of the lists, alike on every page, and the names the table reports
// for them.
namespace RowActions {
inline const QString edit = QStringLiteral("edit");
inline const QString remove = QStringLiteral("delete");

template <class Row> [[nodiscard]] RowAction<Row> editButton()
{
    return {.name = edit, .icon = QStringLiteral("edit"), .toolTip = CommonTexts::edit, .kind = RowActionKind::Edit};
}

// Red unless `colorRole` says otherwise for the row (grey where the row cannot go).
template <class Row> [[nodiscard]] RowAction<Row> deleteButton(std::function<QString(const Row&)> colorRole = {})
{
    if (!colorRole)
        colorRole = [](const Row&) { return QStringLiteral("danger"); };
    return {.name = remove,
            .icon = QStringLiteral("delete"),
            .toolTip = CommonTexts::remove,
            .colorRole = std::move(colorRole),
            .kind = RowActionKind::Delete};
}
} // namespace RowActions

// A column of a RowTableModel: what a cell shows, how it sorts and what it exports. Only the title
// and the text are needed; the sort value and the export text default to the text.
template <class Row> struct TableColumn {
    QString title;
    std::function<QString(const Row&)> text;
    // Shows the row's place in the list, counted from 1, in place of a text.
    bool position = false;
    Qt::Alignment alignment = Qt::AlignLeading | Qt::AlignVCenter;
    // The share of the table's width, against the other columns' widths.
    int width = 1;
    CellKind kind = CellKind::Text;
    QFont::Weight weight = QFont::Normal;
    std::function<QVariant(const Row&)> sortValue;
    std::function<QString(const Row&)> exportText;
    bool exported = true;
    // The theme's text role of the cell ("danger", "muted", "success", ...); also the tint of a
    // chip and the colour of a progress bar.
    std::function<QString(const Row&)> textRole;
    // A Material icon before the text.
    std::function<QString(const Row&)> icon;
    std::function<QString(const Row&)> toolTip;
    // Smaller, muted lines under the text; none when empty.
    std::function<QString(const Row&)> detail;
    // The filled fraction of a Progress cell (0 to 1; more fills the bar).
    std::function<double(const Row&)> progress;
    std::vector<RowAction<Row>> actions;
    // How many lines the cell's text holds when that can be more than one (one per seat range).
    // The table takes a row's height from it until the row comes into view and is measured.
    std::function<int(const Row&)> lines;
    CellLines lineRule;
};
