#include "app/widgets/snack_bar.h"

#include "app/theme/style_role.h"
#include "app/widgets/common_texts.h"
#include "core/bidi_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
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

QRect inWindow(const QWidget& widget, const QWidget& window)
{
    return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

// A control of the window (not of a dialog over it) a user works with on a line of a form: shown,
// reached by the focus, and not as tall as a good part of the window, as a table is.
bool isLineControl(const QWidget& widget, const QWidget& window)
{
    return widget.window() == &window && widget.isVisible() && widget.focusPolicy() != Qt::NoFocus &&
           widget.height() <= window.height() / 4;
}

bool sharesRows(const QRect& one, const QRect& other)
{
    return one.top() <= other.bottom() && other.top() <= one.bottom();
}

// Where each control of the window stands, with the caption that names it.
QList<QRect> placesOfControls(const QWidget& window)
{
    QHash<const QWidget*, QRect> places;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (isLineControl(*widget, window))
            places[widget] = inWindow(*widget, window);
    }
    for (const QLabel* caption : window.findChildren<QLabel*>()) {
        if (caption->isVisible() && places.contains(caption->buddy()))
            places[caption->buddy()] |= inWindow(*caption, window);
    }
    return places.values();
}

// The line the used control stands on, in the window: the controls beside it and those beside
// them, with their captions, so that a field taller than the button next to it ("العام الدراسي"
// beside "حجز الامتحان") stays in view too. The unseen stand-in that holds the focus while a button
// works is a point in the button's place.
QRect lineOfControls(const QWidget& used, const QWidget& window)
{
    QRect line(used.mapTo(&window, QPoint(0, 0)), used.size().expandedTo(QSize(1, 1)));
    const QList<QRect> places = placesOfControls(window);
    for (bool grown = true; grown;) {
        grown = false;
        for (const QRect& place : places) {
            if (sharesRows(place, line) && (line | place) != line) {
                line |= place;
                grown = true;
            }
        }
    }
    return line;
}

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
// above the line of controls the user has just used ("حجز الامتحان" at a form's foot) where it
// would cover it. A control as tall as a good part of the window (a table) is covered rather than
// sending the message to the top.
void SnackBar::place()
{
    const QWidget* window = parentWidget();
    const int width = qMax(0, window->width() - 2 * margin);
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    QRect placed(margin, window->height() - height - margin, width, height);
    const QWidget* used = window->focusWidget();
    if (used && isLineControl(*used, *window)) {
        const QRect line = lineOfControls(*used, *window);
        if (line.intersects(placed) && line.top() - margin - height >= 0)
            placed.moveBottom(line.top() - margin - 1);
    }
    setGeometry(placed);
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden())
        place();
    return QFrame::eventFilter(watched, event);
}
