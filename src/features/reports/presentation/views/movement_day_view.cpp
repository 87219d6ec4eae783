/*
 * Paints a day of student movement as stacked cards, one per period. Each card holds a title, a
 * students line, a halls line and a grid of hall tiles. All placement happens in computeGeometry
 * for a single width and is cached in m_geometry keyed by that width. heightForWidth, sizeHint and
 * paintEvent all read through geometryFor, so measured and painted layouts agree. Geometry is
 * built left to right and mirrored with QStyle::visualRect at paint time to follow the layout
 * direction. Font and direction changes drop the cache.
 */
#include "features/reports/presentation/views/movement_day_view.h"

#include <algorithm>

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include "app/theme/app_theme.h"

namespace {

// Gives boundingRect a box tall enough that wrapped text is measured without being cut by height.
constexpr int unboundedHeight = 100000;
// The same flags are used to measure and to draw, so the measured heights match the painted text.
constexpr int leadingText = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// There is no word wrap here: the share stays on one line, and its width comes from
// horizontalAdvance.
constexpr int trailingText = Qt::AlignRight | Qt::AlignTop;

const AppTheme::PaintedCardMetrics& cardMetrics()
{
    return AppTheme::paintedCardMetrics();
}

// The width is clamped to at least 1, so a zero or negative space still yields a height.
int wrappedHeight(const QFontMetrics& font, int width, const QString& text)
{
    return font.boundingRect(QRect(0, 0, std::max(1, width), unboundedHeight), leadingText, text).height();
}

} // namespace

// The height-for-width policy makes layouts call heightForWidth for the card height.
MovementDayView::MovementDayView(std::vector<MovementPeriodPicture> picture, QWidget* parent)
    : QWidget(parent), m_picture(std::move(picture))
{
    setObjectName(QStringLiteral("movementDayView"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Names and titles use the widget font at DemiBold. Any font change therefore reaches both fonts.
QFont MovementDayView::strongFont() const
{
    QFont strong = font();
    strong.setWeight(QFont::DemiBold);
    return strong;
}

int MovementDayView::heightForWidth(int width) const
{
    return geometryFor(width).height;
}

QSize MovementDayView::sizeHint() const
{
    // Asks for three tiles across plus side padding. For example, a tileWidth of 200 and padding
    // of 16 would give 632.
    const int width = cardMetrics().tileWidth * 3 + cardMetrics().padding * 2;
    return {width, heightForWidth(width)};
}

QSize MovementDayView::minimumSizeHint() const
{
    // The minimum is one tile wide. Height is 0 here because the real height comes from
    // heightForWidth.
    return {cardMetrics().tileWidth + cardMetrics().padding * 2, 0};
}

// Recomputes only when the width differs from the cached one. It assigns to m_geometry inside a
// const method, so that member must be mutable.
const MovementDayView::Geometry& MovementDayView::geometryFor(int width) const
{
    if (m_geometry.width != width)
        m_geometry = computeGeometry(width);
    return m_geometry;
}

// Lays out one tile from its own origin. The name sits on the leading side and the share on the
// trailing side of the first line. Seats and exams follow, each wrapped over the full content
// width. The frame ends one tilePadding below the exams text.
MovementDayView::TileGeometry MovementDayView::tileGeometry(const MovementHallTile& tile, int tileWidth) const
{
    const QFontMetrics normal(font());
    const QFontMetrics strong(strongFont());
    const int pad = cardMetrics().tilePadding;
    const int content = tileWidth - 2 * pad;
    const int shareWidth = normal.horizontalAdvance(tile.share);
    // The name gets what is left after the share and a gap. A very wide share can push this below
    // 1, and wrappedHeight clamps it.
    const int nameWidth = content - shareWidth - cardMetrics().tileGap;
    // The first line is at least one normal line high, even when the name is short or empty.
    const int firstLine = std::max(wrappedHeight(strong, nameWidth, tile.name), normal.height());
    TileGeometry geometry;
    geometry.name = QRect(pad, pad, nameWidth, firstLine);
    geometry.share = QRect(pad + content - shareWidth, pad, shareWidth, normal.height());
    int y = pad + firstLine + cardMetrics().lineGap;
    geometry.seats = QRect(pad, y, content, wrappedHeight(normal, content, tile.seats));
    // QRect::bottom is top + height - 1, so the + 1 gives the first free row.
    y = geometry.seats.bottom() + 1 + cardMetrics().lineGap;
    geometry.exams = QRect(pad, y, content, wrappedHeight(normal, content, tile.exams));
    geometry.frame = QRect(0, 0, tileWidth, geometry.exams.bottom() + 1 + pad);
    return geometry;
}

MovementDayView::Geometry MovementDayView::computeGeometry(int width) const
{
    const AppTheme::PaintedCardMetrics& m = cardMetrics();
    const QFontMetrics normal(font());
    const QFontMetrics strong(strongFont());
    const int inner = std::max(1, width - 2 * m.padding);
    // Adding one gap to the inner width accounts for n tiles needing only n - 1 gaps. For example,
    // inner 640, tile 200 and gap 16 give (640+16)/216 = 3 columns, and at least one always.
    const int columns = std::max(1, (inner + m.tileGap) / (m.tileWidth + m.tileGap));
    // When the view is narrower than one tile, the tile shrinks to the inner width.
    const int tileWidth = std::min(m.tileWidth, inner);

    Geometry geometry;
    geometry.width = width;
    int y = 0;
    for (const MovementPeriodPicture& period : m_picture) {
        PeriodGeometry placed;
        // A card starts at y, and its text starts one padding lower.
        int line = y + m.padding;
        placed.title = QRect(m.padding, line, inner, wrappedHeight(strong, inner, period.title));
        line = placed.title.bottom() + 1 + m.lineGap;
        placed.students = QRect(m.padding, line, inner, normal.height());
        line += normal.height() + m.lineGap;
        placed.halls = QRect(m.padding, line, inner, normal.height());
        line += normal.height();
        for (size_t first = 0; first < period.tiles.size(); first += size_t(columns)) {
            // A gap comes before every row, including the first, which separates the tiles from
            // the halls line.
            line += m.tileGap;
            const size_t end = std::min(period.tiles.size(), first + size_t(columns));
            int rowHeight = 0;
            for (size_t i = first; i < end; ++i) {
                TileGeometry tile = tileGeometry(period.tiles[i], tileWidth);
                // Each tile is shifted by its column, one tile width plus one gap per step.
                const int dx = m.padding + int(i - first) * (tileWidth + m.tileGap);
                // Every part of the tile moves together, so text stays inside its frame.
                for (QRect* part : {&tile.frame, &tile.name, &tile.share, &tile.seats, &tile.exams})
                    part->translate(dx, line);
                rowHeight = std::max(rowHeight, tile.frame.height());
                placed.tiles.push_back(tile);
            }
            // The tiles of a row share its height.
            for (size_t i = first; i < end; ++i)
                placed.tiles[i].frame.setHeight(rowHeight);
            line += rowHeight;
        }
        // The card runs from y to the last row plus padding. A period with no tiles ends just
        // below its halls line.
        placed.card = QRect(0, y, width, line + m.padding - y);
        y = placed.card.bottom() + 1 + m.lineGap;
        geometry.periods.push_back(std::move(placed));
    }
    // The gap after the last card is dropped, and zero periods give height 0.
    geometry.height = geometry.periods.empty() ? 0 : y - m.lineGap;
    return geometry;
}

void MovementDayView::paintEvent(QPaintEvent* event)
{
    const AppTheme::PaintedCardMetrics& m = cardMetrics();
    // Painting reuses the cached layout for the current width, so it matches what heightForWidth
    // reported.
    const Geometry& geometry = geometryFor(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont normal = font();
    const QFont strong = strongFont();
    // Mirrors a left-to-right rectangle across the widget when the layout direction is right to
    // left.
    auto visual = [this](const QRect& rect) { return QStyle::visualRect(layoutDirection(), this->rect(), rect); };
    auto text = [&](const QRect& rect, const QFont& font, const QColor& colour, int flags, const QString& value) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(visual(rect), flags, value);
    };
    auto surface = [&](const QRect& rect, const QColor& fill) {
        painter.setPen(m.border);
        painter.setBrush(fill);
        // The half-pixel inset places the antialiased border inside the rectangle.
        painter.drawRoundedRect(QRectF(visual(rect)).adjusted(0.5, 0.5, -0.5, -0.5), m.radius, m.radius);
    };
    const QColor textColour = palette().color(QPalette::WindowText);
    for (size_t p = 0; p < geometry.periods.size(); ++p) {
        const PeriodGeometry& placed = geometry.periods[p];
        // Cards outside the update region are skipped. The test uses the mirrored rectangle
        // because the event's rectangle is in widget coordinates.
        if (!event->rect().intersects(visual(placed.card)))
            continue;
        // Periods were placed one per m_picture entry and in order, so p indexes both.
        const MovementPeriodPicture& period = m_picture[p];
        surface(placed.card, m.cardFill);
        text(placed.title, strong, textColour, leadingText, period.title);
        text(placed.students, normal, m.mutedText, leadingText, period.students);
        text(placed.halls, normal, m.mutedText, leadingText, period.halls);
        for (size_t t = 0; t < placed.tiles.size(); ++t) {
            const TileGeometry& tile = placed.tiles[t];
            // Tiles were pushed in row order over period.tiles, so t indexes both.
            const MovementHallTile& hall = period.tiles[t];
            surface(tile.frame, m.tileFill);
            text(tile.name, strong, textColour, leadingText, hall.name);
            // Only the share text is coloured by its role. The other lines use the text or muted
            // colours.
            text(tile.share, normal, AppTheme::roleColor(hall.shareRole), trailingText, hall.share);
            text(tile.seats, normal, m.mutedText, leadingText, hall.seats);
            text(tile.exams, normal, m.mutedText, leadingText, hall.exams);
        }
    }
}

void MovementDayView::changeEvent(QEvent* event)
{
    // Either change clears the cached layout. updateGeometry then makes the layout ask for
    // heightForWidth again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
        m_geometry = {};
        updateGeometry();
    }
    // The base handler still runs for every event type.
    QWidget::changeEvent(event);
}
