#include "app/widgets/stored_text_label.h"

#include <QPainter>
#include <QStyle>

#include "core/bidi_text.h"
#include "core/elided_text.h"

StoredTextLabel::StoredTextLabel(QWidget* parent) : WrappedLabel({}, parent)
{
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
}

// A screen reader reads the words without the marks, which it would spell out.
void StoredTextLabel::setStoredText(const QString& text)
{
    m_storedText = elidedText(text, shownCellLength);
    setText(rightToLeftShown(m_storedText));
    setAccessibleName(m_storedText);
}

void StoredTextLabel::setStoredText(const QString& sentence, const QString& text)
{
    m_storedText = elidedText(text, shownCellLength);
    setText(sentence.arg(isolated(rightToLeftShown(m_storedText))));
    setAccessibleName(sentence.arg(m_storedText));
}

QString StoredTextLabel::drawnText() const
{
    if (wordWrap())
        return text();
    const int room = contentsRect().width() - 2 * margin();
    return fontMetrics().elidedText(text(), Qt::ElideRight, room);
}

// On one line the label may be as narrow as an ellipsis: it elides what it cannot hold.
QSize StoredTextLabel::minimumSizeHint() const
{
    QSize size = WrappedLabel::minimumSizeHint();
    if (!wordWrap())
        size.setWidth(qMin(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2 * margin()));
    return size;
}

void StoredTextLabel::paintEvent(QPaintEvent* event)
{
    const QString drawn = drawnText();
    if (drawn == text()) {
        WrappedLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // As the base aligns plain text: by the text's own direction.
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    style()->drawItemText(&painter, contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin())),
                          int(QStyle::visualAlignment(direction, alignment())), palette(), isEnabled(), drawn,
                          foregroundRole());
}
