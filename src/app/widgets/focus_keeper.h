#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the keyboard's focus in a control's place while the control cannot hold it (a button
// disabled or hidden while its work runs): Qt would hand the focus on to the next control, which
// may lie far off, out of the page. The focus waits on an unseen stand-in that follows the control
// in the Tab chain, so the next Tab goes on from the control's place, and it comes back to the
// control on release, unless the user has moved it meanwhile.
class FocusKeeper : public QObject {
    Q_OBJECT
public:
    explicit FocusKeeper(QWidget* control);

    // Before the control turns unusable; nothing when it does not have the focus.
    void hold();
    // Once the control is usable again.
    void release();

private:
    QWidget* m_control;
    QPointer<QWidget> m_standIn;
};
