#pragma once

#include <QMargins>
#include <QObject>

class QWidget;

// Fits a top-level window to its screen's available geometry, frame included (placeWindow): at
// once, with the frame the platform knows of, and again when it first shows, if the window
// manager's frame turned out otherwise. On X11 the frame is known only once the window manager
// has taken the window; Windows knows it from the start.
class WindowFitter : public QObject {
    Q_OBJECT
public:
    static void fit(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowFitter(QWidget& window);
    void place();
    [[nodiscard]] QMargins frameMargins() const;

    QWidget& m_window;
    QMargins m_placedWith;
};
