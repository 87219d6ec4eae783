#pragma once

#include <QTimer>
#include <QWidget>

// The indeterminate circular progress indicator, turning while shown.
class ProgressRing : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(int diameter, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {m_diameter, m_diameter}; }
    // The theme colour role of the ring; "primary" unless told.
    void setColorRole(const QString& role);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_diameter;
    int m_angle = 0;
    QString m_colorRole;
    QTimer m_timer;
};
