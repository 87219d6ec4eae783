/*
 * Draws a spinning three-quarter ring, either as a widget whose timer advances the angle while it
 * is visible or as one icon frozen at a given angle; both paint through drawRing.
 */
#include "app/widgets/progress_ring.h"

#include <QPainter>
#include <QPixmap>

#include "app/theme/app_theme.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int arcDegrees = 270;

void drawRing(QPainter& painter, const QRectF& bounds, int angle, const QColor& color)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = qMax(2.0, bounds.width() / 10.0);
    painter.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt measures arcs in sixteenths of a degree; the arc starts at minus the angle and spans 270
    // degrees, inset by one stroke width. A 40-pixel ring gets a 4-pixel stroke in a 32-pixel
    // square.
    painter.drawArc(bounds.adjusted(stroke, stroke, -stroke, -stroke), -angle * 16, arcDegrees * 16);
}

} // namespace

QIcon progressRingIcon(int diameter, int angle, const QColor& color)
{
    // Drawn at twice the size so that it stays sharp on high-density screens.
    QPixmap pixmap(diameter * 2, diameter * 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawRing(painter, QRectF(pixmap.rect()), angle, color);
    return QIcon(pixmap);
}

ProgressRing::ProgressRing(int diameter, QWidget* parent) : QWidget(parent), m_diameter(diameter)
{
    setObjectName(u"progressRing"_s);
    setFixedSize(diameter, diameter);
    m_timer.setInterval(progressRingStepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Thirty degrees every 80 ms wraps after 12 steps, one turn in 960 ms; the timer runs only
        // between show and hide.
        m_angle = (m_angle + progressRingStepDegrees) % 360;
        update();
    });
}

void ProgressRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawRing(painter, QRectF(rect()), m_angle, AppTheme::primary);
}

void ProgressRing::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void ProgressRing::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}
