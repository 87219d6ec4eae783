#pragma once

#include <QCoreApplication>
#include <QObject>

// An event filter that watches every object of the application, installed on it once however
// often it is asked, so that every page and dialog follows it. A filter names itself as its base's
// argument (class WheelGuard : public ApplicationFilter<WheelGuard>) and befriends its base, which
// alone makes it.
template <class Filter> class ApplicationFilter : public QObject {
public:
    static void install(QCoreApplication& application)
    {
        if (!application.findChild<Filter*>(QString(), Qt::FindDirectChildrenOnly))
            application.installEventFilter(new Filter(&application));
    }

protected:
    using QObject::QObject;
};
