#pragma once

#include <QObject>

#include "features/records/courses/presentation/state/course_state.h"

class ListPageFrame;

// The list area of the courses page: what it shows for the holder's state, and the search by
// name or code (lower-cased, spaces kept; a blank query shows every course).
class CourseListView : public QObject {
    Q_OBJECT
public:
    explicit CourseListView(ListPageFrame& frame);

    // Without a chosen college the area asks for one; otherwise it follows the state: loading,
    // the failure with a retry, the courses, or nothing while a write runs.
    void show(const CourseState& state, bool collegeChosen);

private:
    void showQuery(const QString& query);

    ListPageFrame& m_frame;
};
