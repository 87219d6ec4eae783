#pragma once

#include <QObject>

class QCoreApplication;

// Shows every widget's tooltip in its reading order inside the right-to-left window: an Arabic
// tip keeps the signs of its Latin names ("البرمجة بلغة C++", not "++C"). The tooltips themselves
// stay as set. Installed once on the application, so every window follows it.
class MixedTextToolTips : public QObject {
    Q_OBJECT
public:
    static void install(QCoreApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
