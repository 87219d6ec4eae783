#pragma once

#include <QIcon>
#include <QTimer>
#include <QWidget>

// How far the ring turns on each step, and how often it steps.
inline constexpr int progressRingStepDegrees = 30;
inline constexpr int progressRingStepMilliseconds = 80;

// The ring at one angle, as an icon of the given size (for places that show an icon, not a widget).
[[nodiscard]] QIcon progressRingIcon(int diameter, int angle, const QColor& color);

// The indeterminate circular progress indicator, turning while shown.
// A view shows one where something loads; the busy button, overlay and list area hold their own.
class ProgressRing : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(int diameter, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {m_diameter, m_diameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_diameter;
    int m_angle = 0;
    QTimer m_timer;
};
