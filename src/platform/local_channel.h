#pragma once

#include <functional>

#include <QObject>
#include <QString>

// What the network library gives the one-running-copy check, under the entry name below: the
// running copy answers later starts under a name, and a later start asks it to the front.
struct LocalChannel {
    static constexpr const char* entryName = "tovlira_local_channel";

    // Answers each request by calling onRequest from the owner's event loop, for as long as `owner`
    // lives; false when the name cannot be taken.
    bool (*listen)(const QString& name, QObject* owner, std::function<void()> onRequest);
    // Asks the copy answering under the name to come to the front; true when it took the request
    // within waitMs.
    bool (*askToFront)(const QString& name, int waitMs);
};
