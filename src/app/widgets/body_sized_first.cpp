#include "app/widgets/body_sized_first.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>

namespace {

class BodyLayoutWatcher : public QObject {
public:
    explicit BodyLayoutWatcher(QScrollArea* scroll) : QObject(scroll), m_scroll(scroll) {}

protected:
    // The area sizes the body to what its layout now needs before that layout places anything.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && watched == m_scroll->widget()) {
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(m_scroll, &request);
        }
        return false;
    }

private:
    QScrollArea* m_scroll;
};

} // namespace

void sizeBodyFirst(QScrollArea* scroll)
{
    scroll->widget()->installEventFilter(new BodyLayoutWatcher(scroll));
}
