/*
 * Builds the administration section: a heading above one navigation tile for each entry of a fixed
 * list, and each tile opens its route when clicked.
 */
#include "features/maintenance/presentation/views/admin_quick_actions.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/navigation/navigator.h"
#include "app/navigation/route_paths.h"
#include "app/widgets/navigation_tile.h"

using namespace Qt::StringLiterals;

namespace {

// Data for one tile: name becomes the object name, tint is the colour role given to the tile,
// title and line are its two texts, and location is its route.
struct QuickAction {
    QString name;
    QString icon;
    QString tint;
    QString title;
    QString line;
    QString location;
};

} // namespace

AdminQuickActions::AdminQuickActions(Navigator& navigator, QWidget* parent) : QWidget(parent)
{
    // The list order is the order on screen: halls, users, colleges, reports, then exam types.
    const QList<QuickAction> actions{
        {u"hallsAction"_s, u"meeting_room"_s, u"warning"_s, u"إدارة القاعات"_s, u"إضافة وتعديل قاعات الامتحان"_s,
         RoutePaths::adminHalls},
        {u"usersAction"_s, u"people"_s, u"success"_s, u"إدارة المستخدمين"_s, u"إدارة حسابات المستخدمين والأدوار"_s,
         RoutePaths::adminUsers},
        {u"collegesAction"_s, u"school"_s, u"primary"_s, u"إدارة الكليات"_s, u"إضافة وتعديل وحذف الكليات"_s,
         RoutePaths::adminColleges},
        {u"reportsAction"_s, u"analytics"_s, u"purple"_s, u"التقارير"_s, u"عرض التقارير والإحصائيات الحية"_s,
         RoutePaths::reports},
        {u"examTypesAction"_s, u"category"_s, u"teal"_s, u"إدارة أنواع الامتحانات"_s,
         u"إضافة وتعديل وحذف أنواع الامتحانات"_s, RoutePaths::adminExamTypes},
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* heading = new QLabel(u"أقسام الإدارة"_s, this);
    heading->setProperty("textRole", u"cardTitle"_s);
    layout->addWidget(heading);
    for (const QuickAction& action : actions) {
        // The tile is created with this widget as its parent, so it is destroyed with the section.
        auto* tile = new NavigationTile(action.icon, action.title, action.line, this, action.tint);
        tile->setObjectName(action.name);
        // The location is copied into the lambda because the action list is local and ends with
        // the constructor. The navigator is captured by reference and must outlive the tiles.
        connect(tile, &QPushButton::clicked, this,
                [&navigator, location = action.location] { navigator.go(location); });
        layout->addWidget(tile);
    }
}
