/*
 * Configures the search of the courses list frame and chooses what the list area shows. Searching
 * covers the name and code columns through the frame's row filter proxy; each query change
 * rebuilds the no-results text to quote it.
 */
#include "features/records/courses/presentation/views/course_list_view.h"

#include "app/widgets/table/list_page_frame.h"
#include "app/widgets/table/row_filter_proxy.h"
#include "features/records/courses/presentation/views/course_table.h"

using namespace Qt::StringLiterals;

namespace {

const StatusContent noCourses{.icon = u"menu_book"_s, .title = u"لا توجد مقررات لهذا الاختيار"_s};
const StatusContent chooseCollege{.icon = u"school"_s, .title = u"اختر كلية لعرض المقررات"_s};

StatusContent noResultsFor(const QString& query)
{
    return {.icon = u"search_off"_s, .title = u"لا توجد نتائج للبحث عن \"%1\""_s.arg(query)};
}

} // namespace

CourseListView::CourseListView(ListPageFrame& frame) : QObject(&frame), m_frame(frame)
{
    RowFilterProxy* proxy = frame.proxy();
    // Search ignores letter case and keeps surrounding spaces, and a blank query shows every row.
    proxy->setSearchRule({.caseSensitive = false, .trimmed = false, .blankShowsAll = true});
    proxy->setSearchColumns({CourseTable::nameColumn, CourseTable::codeColumn});
    // Sets the empty contents before any search, so the no-results text exists from the start.
    showQuery({});
    connect(&frame, &ListPageFrame::searchChanged, this, &CourseListView::showQuery);
}

void CourseListView::show(const CourseState& state, bool collegeChosen)
{
    if (!collegeChosen) {
        // Shown whatever the state, so a pending load stays hidden until a college is chosen.
        m_frame.showNotice(chooseCollege);
        return;
    }
    // Only the three load states are passed as the loading, loaded and failed cases; the mapping
    // of every other state is left to loadStatusOf.
    m_frame.showStatus(loadStatusOf<CourseLoading, CourseLoaded, CourseError>(state));
}

void CourseListView::showQuery(const QString& query)
{
    m_frame.setEmptyContent(noCourses, noResultsFor(query));
}
