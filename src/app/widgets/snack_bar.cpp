#include "app/widgets/snack_bar.h"

#include "app/theme/style_role.h"
#include "app/widgets/common_texts.h"
#include "core/bidi_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace {

QString kindName(SnackBar::Kind kind)
{
    switch (kind) {
    case SnackBar::Kind::Error:
        return QStringLiteral("error");
    case SnackBar::Kind::Success:
        return QStringLiteral("success");
    case SnackBar::Kind::Info:
        return QStringLiteral("info");
    }
    return {};
}

constexpr int margin = 16;

} // namespace

SnackBar::SnackBar(QWidget* window) : QFrame(window), m_label(new QLabel(this)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("snackBar"));
    m_label->setObjectName(QStringLiteral("snackText"));
    m_label->setWordWrap(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(m_label);
    m_timer->setObjectName(QStringLiteral("dismissTimer"));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SnackBar::dismiss);
    window->installEventFilter(this);
}

SnackBar* SnackBar::show(QWidget* anchor, const QString& text, Kind kind, std::chrono::milliseconds duration)
{
    QWidget* window = anchor->window();
    SnackBar* bar = window->findChild<SnackBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        bar = new SnackBar(window);
    bar->present(text, kind, duration);
    return bar;
}

void SnackBar::showExportOutcome(QWidget* anchor, const Result<SavedFile>& written)
{
    if (written && written->opened)
        show(anchor, CommonTexts::exportDone, Kind::Success);
    else
        showPrintOutcome(anchor, written);
}

void SnackBar::showPrintOutcome(QWidget* anchor, const Result<SavedFile>& written)
{
    // A path takes longer to read than a message.
    constexpr std::chrono::milliseconds pathDuration{10'000};
    if (!written)
        show(anchor, written.error().userMessage(), Kind::Error);
    else if (!written->opened)
        show(anchor, written->unopenedText(), Kind::Info, pathDuration);
}

SnackBar* SnackBar::shownIn(const QWidget* anchor)
{
    SnackBar* bar = anchor->window()->findChild<SnackBar*>(QString(), Qt::FindDirectChildrenOnly);
    return bar && !bar->isHidden() ? bar : nullptr;
}

QString SnackBar::text() const
{
    return m_text;
}

void SnackBar::dismiss()
{
    m_timer->stop();
    hide();
}

void SnackBar::present(const QString& text, Kind kind, std::chrono::milliseconds duration)
{
    m_kind = kind;
    m_text = text;
    m_label->setText(rightToLeftShown(text));
    setStyleRole(this, "snackKind", kindName(kind));
    place();
    QFrame::show();
    raise();
    m_timer->start(duration);
}

// Floating: the full width of the window less the margins, just above its bottom edge, or just
// above the control the user has just used ("حجز الامتحان" at a form's foot) where it would
// cover it. A control as tall as a good part of the window (a table) is covered rather than
// sending the message to the top.
void SnackBar::place()
{
    const QWidget* window = parentWidget();
    const int width = qMax(0, window->width() - 2 * margin);
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    QRect placed(margin, window->height() - height - margin, width, height);
    const QWidget* used = window->focusWidget();
    if (used && used != this && used->isVisible() && window->isAncestorOf(used) &&
        used->height() <= window->height() / 4) {
        const QRect control(used->mapTo(window, QPoint(0, 0)), used->size());
        if (control.intersects(placed) && control.top() - margin - height >= 0)
            placed.moveBottom(control.top() - margin - 1);
    }
    setGeometry(placed);
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden())
        place();
    return QFrame::eventFilter(watched, event);
}
