#include "app/widgets/progress_ring.h"

#include <QPainter>

#include "app/theme/app_theme.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int stepDegrees = 30;
constexpr int stepMilliseconds = 80;
constexpr int arcDegrees = 270;

} // namespace

ProgressRing::ProgressRing(int diameter, QWidget* parent)
    : QWidget(parent), m_diameter(diameter), m_colorRole(u"primary"_s)
{
    setObjectName(u"progressRing"_s);
    setFixedSize(diameter, diameter);
    m_timer.setInterval(stepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + stepDegrees) % 360;
        update();
    });
}

void ProgressRing::setColorRole(const QString& role)
{
    m_colorRole = role;
    update();
}

void ProgressRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = qMax(2.0, m_diameter / 10.0);
    QPen pen(AppTheme::roleColor(m_colorRole), stroke, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    const QRectF ring = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    painter.drawArc(ring, -m_angle * 16, arcDegrees * 16);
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
