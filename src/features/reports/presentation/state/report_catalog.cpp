/*
 * Holds the fixed texts of the reports centre, keyed by the Index values: the menu cards, the
 * header title and subtitle for the open report, and the three-part explanation of each report. It
 * also computes the card grid layout for a given size. titles and explanationOf are indexed by
 * Index, while menuEntries lists the cards in display order and carries each card's Index.
 */
#include "features/reports/presentation/state/report_catalog.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace report_catalog {

namespace {

// Space reserved around the grid and between the cards, in the same units as the width and height
// passed to menuGridOf. It is subtracted before the cards are sized.
constexpr int sideMargins = 48;
constexpr int verticalMargins = 32;
constexpr int gap = 16;

// Ordered by Index, so titles[4] is the student-movement title.
const std::array<QString, 5> titles{u"تقرير الإشغال اليومي للقاعات"_s, u"تقرير الاستخدام الشامل للقاعات"_s,
                                    u"التوزيع الهيكلي للامتحانات"_s, u"إحصائيات الاختبارات الإلكترونية"_s,
                                    u"تقرير حركة الطلاب داخل المركز"_s};

} // namespace

const std::array<MenuEntry, 5>& menuEntries()
{
    // The card order differs from the Index order: the e-exam card comes first although its index
    // is 3.
    static const std::array<MenuEntry, 5> entries{{
        {EExamStatistics, u"بيان الاختبارات الإلكترونية"_s,
         u"تقرير متخصص بالمقررات التي عُقدت إلكترونياً بمركز الاختبارات، يتضمن أعداد الكليات والطلاب."_s, u"devices"_s,
         u"teal"_s},
        {DailyHallOccupancy, u"الإشغال اليومي للقاعات"_s,
         u"استعراض لحظي لحالة القاعات والامتحانات المقامة والمقاعد المحجوزة لكل قاعة على حدة."_s, u"view_day"_s,
         u"primary"_s},
        {HallUsageAnalytics, u"تحليل الاستخدام الشامل"_s,
         u"تحليلات عميقة لمعدلات استخدام القاعات وكثافة الطلاب خلال الفترات الزمنية المحددة."_s, u"analytics"_s,
         u"warning"_s},
        {CollegeDistribution, u"التوزيع الهيكلي للكليات"_s,
         u"إحصائيات توضح توزيع الأعباء الامتحانية وأعداد الطلاب والامتحانات على مستوى كليات الجامعة."_s,
         u"account_balance"_s, u"success"_s},
        {StudentMovement, u"حركة الطلاب داخل المركز"_s,
         u"تقرير شامل يعرض حركة الطلاب على مدار أيام متعددة مع تفاصيل الفترات والقاعات وخرائط المقاعد."_s, u"groups"_s,
         u"danger"_s},
    }};
    return entries;
}

QString centreTitle(std::optional<int> selected)
{
    if (!selected)
        return u"مركز التقارير الإحصائية"_s;
    // An index outside 0 to 4 gets a generic title instead of reading past the array.
    if (*selected < 0 || *selected >= int(titles.size()))
        return u"تقرير"_s;
    return titles[size_t(*selected)];
}

QString centreSubtitle(std::optional<int> selected)
{
    if (!selected)
        return u"اختر نوع التقرير المطلوب لاستعراض البيانات وإدارتها"_s;
    // The subtitle reuses the title, so an unknown index also ends with the generic title.
    return u"إدارة واستخراج بيانات "_s + centreTitle(selected);
}

std::optional<Explanation> explanationOf(int index)
{
    static const std::array<Explanation, 5> explanations{{
        {u"تقرير الإشغال اليومي للقاعات"_s,
         u"يوضح لك حالة المركز اللحظية واليومية، من حيث عدد الامتحانات الفعالة، أعداد الطلاب الممتحنين، وإجمالي المقاعد المحجوزة في كل قاعة."_s,
         u"يُستخدم بشكل يومي أثناء فترة الامتحانات لمتابعة سير العمل داخل القاعات وتحديد القاعات الشاغرة والقاعات العاملة. وهو الأداة الأفضل كمؤشر لسير العمل اليومي."_s,
         u"يجمع الحجوزات الفعلية استناداً لعدد مقاعد الامتحانات المخصصة فعلياً في مقاعد كل قاعة (Seat Allocations) خلال اليوم أو التاريخ المحدد."_s},
        {u"تحليل الاستخدام الشامل للقاعات"_s,
         u"يدرس كفاءة تدوير القاعات على مدى فترة زمنية (مثل أسبوع أو شهر)، ببيان إجمالي كم الامتحانات، والطلاب، ونسبة الاستخدام المتوسطة (Average Utilization) لكل قاعة."_s,
         u"يفيد إدارة المركز في تقييم مدى كفاءة استهلاك الموارد. عند الرغبة في معرفة القاعات الأكثر أو الأقل استخداماً لإعادة التوجيه وتقليل الهدر مستقبلاً."_s,
         u"يُحسب بقسمة (إجمالي الطلاب الذين استخدموا القاعة) على (السعة الإجمالية للقاعة مضروبة في عدد الامتحانات المعقودة بها) لاستخراج مؤشر كفاءة وتدفق التشغيل للحصة المعطاة."_s},
        {u"التوزيع الهيكلي للكليات"_s,
         u"يحلل حجم الضغط ومعدل الحجز الذي تستهلكه كل كلية على حدة مقارنة باستهلاك المركز الكلي. يُظهر عدد الامتحانات، عدد الطلاب، ونسبة مئوية (الحصة النسبية)."_s,
         u"يفيد عند تقديم تقارير إحصائية دورية للإدارة العليا لبيان حصص ومدى تفاعل الكليات المختلفة مع خدمات المركز، ولضمان عدالة التوزيع واكتشاف الكليات التي لا تستفيد منه."_s,
         u"الحصة النسبية تُحسب كمعامل يعبر عن نسبة (عدد امتحانات الكلية المحددة) مقسوماً على (إجمالي الامتحانات المنعقدة بالمركز)، وعرضه كمؤشر مئوي لبيان حصتها واستهلاكها."_s},
        {u"بيان إحصائيات الاختبارات الإلكترونية"_s,
         u"يبرز عدد المقررات الدراسية المختلفة التي أُجري فيها اختبار إلكتروني، وعدد الطلاب الإجمالي التابعين لها مصنفين بحسب الخيارات المتاحة كالكليات."_s,
         u"يُستخدم للرد على المتطلبات الإحصائية المتكررة من جهات الاعتماد بالجامعة (مثل بيانات الاعتماد والجودة) لحصر المقررات التي تم تحويلها لنظام الاختبارات الإلكتروني وما تمثله من أعداد للطلاب."_s,
         u"يقوم بتجميع المقررات (الامتحانات) الفريدة لكل كلية وجمع أعداد الطلبة المرتبطين بتلك الامتحانات مع استبعاد التكرارات الوهمية في النطاق الزمني المحدد."_s},
        {u"تقرير حركة الطلاب داخل المركز"_s,
         u"يعرض تقريراً شاملاً ومفصلاً لحركة الطلاب على مدار أيام متعددة، مع تفاصيل الفترات الزمنية، القاعات المستخدمة، وخرائط إشغال المقاعد لكل يوم."_s,
         u"يُستخدم لإنشاء تقارير دورية شاملة (أسبوعية أو شهرية) توضح سير العمل الكامل في المركز، مع إمكانية طباعة تقرير احترافي يحتوي على جميع التفاصيل لكل يوم على حدة."_s,
         u"يجمع البيانات من جميع الامتحانات في النطاق الزمني المحدد (حتى 31 يوم)، ويقوم بتجميعها حسب التاريخ، ثم الفترة الزمنية، ثم القاعة، مع حساب الإحصائيات التفصيلية لكل مستوى."_s},
    }};
    // Valid indexes are 0 to 4, matching Index.
    if (index < 0 || index >= int(explanations.size()))
        return std::nullopt;
    return explanations[size_t(index)];
}

MenuGrid menuGridOf(int width, int height)
{
    const int usableWidth = width - sideMargins;
    const int usableHeight = height - verticalMargins;
    MenuGrid grid;
    // A usable width above 1100 gives 3 columns, above 700 gives 2, and anything else gives 1.
    grid.columns = usableWidth > 1100 ? 3 : usableWidth > 700 ? 2 : 1;
    // The five cards are spread over the columns and rounded up: 3 columns give 2 rows, 2 columns
    // give 3, and 1 column gives 5.
    grid.rows = (int(menuEntries().size()) + grid.columns - 1) / grid.columns;
    const double cardWidth = double(usableWidth - (grid.columns - 1) * gap) / grid.columns;
    const double cardHeight = double(usableHeight - (grid.rows - 1) * gap) / grid.rows;
    // At 1000 × 700 the usable space is 952 × 668, giving 2 columns and 3 rows. The cards are 468
    // × 212, and the ratio of 2.21 is clamped to 2.2. When the rows and gaps leave no positive
    // height, the widest ratio is used.
    grid.aspectRatio = cardHeight > 0 ? std::clamp(cardWidth / cardHeight, 1.25, 2.2) : 2.2;
    // A usable height of 380 or less makes the grid scroll instead of shrinking further.
    grid.scrolls = usableHeight <= 380;
    return grid;
}

} // namespace report_catalog
