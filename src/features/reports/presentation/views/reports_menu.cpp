/*
 * Builds the reports menu: a scroll area over a grid holding one button card per catalog entry.
 * Clicking a card emits `reportSelected`, and clicking its help button emits
 * `explanationRequested`, each carrying the entry's index. `arrangeCards` runs once at
 * construction and again after every resize. It takes the column count and aspect ratio from
 * `report_catalog::menuGridOf`, sets every card's fixed height from the resulting card width, and
 * rebuilds the grid only when the column count changes.
 */
#include "features/reports/presentation/views/reports_menu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/role_label.h"
#include "features/reports/presentation/state/report_catalog.h"

using namespace Qt::StringLiterals;

namespace {

// Sizes in pixels for each card's icon tile and for its help button's icon.
constexpr int iconSize = 28;
constexpr int helpIconSize = 20;

// "استعرض التقرير" and the forward arrow, which the icon font draws: the text font has no arrows.
QHBoxLayout* openReportLine(QWidget* card)
{
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(passiveRoleLabel(u"استعرض التقرير"_s, u"primary"_s, card));
    auto* arrow = new QLabel(card);
    arrow->setPixmap(appIconPixmap(AppIcon::ArrowForward, AppTheme::primary, 16));
    // Clicks on the arrow fall through to the card button underneath, so the whole line opens the
    // report.
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(arrow);
    line->addStretch();
    return line;
}

// A card's height follows the menu's width alone (arrangeCards), never its wrapped texts: the grid
// and the scroll area need not lay the texts out again for each width they try.
class MenuCard : public QPushButton {
public:
    using QPushButton::QPushButton;
    // With no height-for-width, layouts use only the fixed height that `arrangeCards` sets.
    [[nodiscard]] bool hasHeightForWidth() const override { return false; }
};

QPushButton* cardOf(const report_catalog::MenuEntry& entry, ReportsMenu* menu)
{
    // Parented to the menu for now; adding the card to the grid layout later moves it under
    // `m_grid`.
    auto* card = new MenuCard(menu);
    card->setObjectName(u"reportCard%1"_s.arg(entry.index));
    card->setProperty("buttonKind", u"menuCard"_s);
    card->setAccessibleName(entry.title);
    card->setCursor(Qt::PointingHandCursor);
    // The card stretches across its column, but its height is fixed, because `arrangeCards` sets
    // that height directly.
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 16, 20, 16);
    auto* top = new QHBoxLayout;
    auto* tile = new QLabel(card);
    tile->setProperty("surfaceRole", u"cardIcon"_s);
    tile->setPixmap(materialPixmap(entry.icon, AppTheme::roleColor(entry.accentRole), iconSize));
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    top->addWidget(tile);
    top->addStretch();
    auto* help = new QToolButton(card);
    help->setObjectName(u"helpButton%1"_s.arg(entry.index));
    help->setIcon(materialIcon(u"help_outline", AppTheme::grey, helpIconSize));
    help->setToolTip(u"شرح تقرير "_s + entry.title);
    // The index is captured by value, and the menu is the connection's context, so the connection
    // ends when the menu is destroyed.
    QObject::connect(help, &QToolButton::clicked, menu,
                     [menu, index = entry.index] { emit menu->explanationRequested(index); });
    top->addWidget(help);
    layout->addLayout(top);
    layout->addWidget(passiveRoleLabel(entry.title, u"cardTitle"_s, card));
    QLabel* subtitle = passiveRoleLabel(entry.subtitle, u"muted"_s, card);
    // A long subtitle is capped at four lines' height, so it cannot push the open-report line off
    // the fixed-height card; stretch 1 gives it the space left over.
    subtitle->setMaximumHeight(subtitle->fontMetrics().lineSpacing() * 4);
    layout->addWidget(subtitle, 1);
    layout->addLayout(openReportLine(card));
    QObject::connect(card, &QPushButton::clicked, menu,
                     [menu, index = entry.index] { emit menu->reportSelected(index); });
    return card;
}

} // namespace

// `m_grid` starts without a parent; `setWidget` on the scroll area takes ownership of it.
ReportsMenu::ReportsMenu(QWidget* parent) : QWidget(parent), m_grid(new QWidget), m_layout(new QGridLayout(m_grid))
{
    setObjectName(u"reportsMenu"_s);
    m_layout->setContentsMargins(24, 16, 24, 16);
    m_layout->setSpacing(16);
    // Cards are stored in catalog order, and that order is their row-major order in the grid.
    for (const report_catalog::MenuEntry& entry : report_catalog::menuEntries())
        m_cards.push_back(cardOf(entry, this));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_grid);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // The first arrangement uses the width the menu has at construction; `m_columns` is 0, so the
    // cards are always placed this time.
    arrangeCards();
}

void ReportsMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeCards();
}

void ReportsMenu::arrangeCards()
{
    const report_catalog::MenuGrid grid = report_catalog::menuGridOf(width(), height());
    // The 48 is the left and right grid margins (24 each), and 16 is the spacing between columns.
    // For example, a width of 1000 with 3 columns gives (1000 - 48 - 2*16) / 3 = 306. `menuGridOf`
    // must return at least one column.
    const int cardWidth = (width() - 48 - (grid.columns - 1) * 16) / grid.columns;
    for (QPushButton* card : m_cards)
        card->setFixedHeight(std::max(160, int(cardWidth / grid.aspectRatio)));
    // Heights follow every resize, but the grid itself is rebuilt only when the column count
    // changes.
    if (grid.columns == m_columns)
        return;
    m_columns = grid.columns;
    for (QPushButton* card : m_cards)
        m_layout->removeWidget(card);
    for (size_t index = 0; index < m_cards.size(); ++index)
        m_layout->addWidget(m_cards[index], int(index) / m_columns, int(index) % m_columns);
    // A stretch on the row after the last card keeps the cards at the top of the scroll area.
    m_layout->setRowStretch(m_layout->rowCount(), 1);
}
