/*
 * Shows three count tiles behind a stacked widget whose page 0 is a progress ring and page 1 is
 * the tile row. The constructor builds the tiles, then finds each tile's count label by its object
 * name and keeps a pointer for showStats. showStats picks the page from the loading flag and
 * writes all three counts each time.
 */
#include "features/maintenance/presentation/views/admin_stats_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/navigation/navigator.h"
#include "app/navigation/route_paths.h"
#include "app/widgets/navigation_tile.h"
#include "app/widgets/progress_ring.h"
#include "features/maintenance/presentation/state/admin_dashboard_stats.h"

using namespace Qt::StringLiterals;

namespace {

// A centred label that ignores the mouse, so clicks on the text fall through to the tile button
// under it.
QLabel* statLabel(const QString& text, const QString& role, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setProperty("textRole", role);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

AdminStatsSection::AdminStatsSection(Navigator& navigator, QWidget* parent)
    : QWidget(parent), m_stack(new QStackedWidget(this))
{
    auto* heading = new QLabel(u"إحصائيات سريعة"_s, this);
    heading->setProperty("textRole", u"cardTitle"_s);
    auto* loading = new QWidget(m_stack);
    auto* loadingLayout = new QVBoxLayout(loading);
    auto* ring = new ProgressRing(36, loading);
    ring->setObjectName(u"statsRing"_s);
    loadingLayout->addWidget(ring, 0, Qt::AlignCenter);
    auto* tiles = new QWidget(m_stack);
    auto* row = new QHBoxLayout(tiles);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(
        buildTile(navigator, u"halls"_s, u"meeting_room"_s, u"warning"_s, u"القاعات"_s, RoutePaths::adminHalls), 1);
    row->addWidget(buildTile(navigator, u"users"_s, u"people"_s, u"success"_s, u"المستخدمين"_s, RoutePaths::adminUsers),
                   1);
    row->addWidget(
        buildTile(navigator, u"colleges"_s, u"school"_s, u"primary"_s, u"الكليات"_s, RoutePaths::adminColleges), 1);
    // These lookups rely on buildTile naming each count label as the tile name plus Count; with
    // any other name findChild returns null.
    m_halls = tiles->findChild<QLabel*>(u"hallsCount"_s);
    m_users = tiles->findChild<QLabel*>(u"usersCount"_s);
    m_colleges = tiles->findChild<QLabel*>(u"collegesCount"_s);
    // The order of adding sets the indices that showStats uses: loading is 0 and tiles is 1.
    m_stack->addWidget(loading);
    m_stack->addWidget(tiles);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(heading);
    layout->addWidget(m_stack);
}

QWidget* AdminStatsSection::buildTile(Navigator& navigator, const QString& name, const QString& icon,
                                      const QString& tint, const QString& label, const QString& location)
{
    auto* tile = new QPushButton(this);
    // For example, the name halls gives the tile hallsTile and its count label hallsCount.
    tile->setObjectName(name + u"Tile"_s);
    tile->setProperty("buttonKind", u"tile"_s);
    tile->setAccessibleName(label);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setMinimumHeight(150);
    // The count reads 0 until the first showStats.
    auto* count = statLabel(u"0"_s, u"statCount"_s, tile);
    count->setObjectName(name + u"Count"_s);
    auto* layout = new QVBoxLayout(tile);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(6);
    // A tinted 28-pixel icon centred above the count and the muted label.
    layout->addWidget(tintedIconTile(icon, tint, 28, tile), 0, Qt::AlignHCenter);
    layout->addWidget(count);
    layout->addWidget(statLabel(label, u"muted"_s, tile));
    connect(tile, &QPushButton::clicked, this, [&navigator, location] { navigator.go(location); });
    return tile;
}

void AdminStatsSection::showStats(const AdminDashboardStats& stats)
{
    // The counts are written even while loading, so the tiles already hold current numbers when
    // page 1 appears.
    m_stack->setCurrentIndex(stats.isLoading ? 0 : 1);
    m_halls->setText(QString::number(stats.halls));
    m_users->setText(QString::number(stats.users));
    m_colleges->setText(QString::number(stats.colleges));
}
