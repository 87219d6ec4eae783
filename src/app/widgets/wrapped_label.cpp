/*
 * Caches QLabel's height-for-width answers. The last four width and height pairs are kept in a
 * small ring, which is emptied whenever the text, font, margins, indent, frame, wrapping or format
 * change, and on any change event.
 */
#include "app/widgets/wrapped_label.h"

#include <QEvent>

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setWordWrap(true);
}

WrappedLabel::Layout WrappedLabel::layout() const
{
    return {text(), font(), contentsMargins(), margin(), indent(), frameWidth(), wordWrap(), textFormat()};
}

int WrappedLabel::heightForWidth(int width) const
{
    Layout now = layout();
    // Comparing the whole layout on each call catches setText and the like without overriding
    // them.
    if (now != m_layout) {
        m_layout = std::move(now);
        m_heights.fill({});
    }
    for (const Height& known : m_heights) {
        if (known.width == width)
            return known.height;
    }
    const int height = QLabel::heightForWidth(width);
    // m_next cycles 0, 1, 2, 3, 0, so a fifth new width overwrites the oldest pair.
    m_heights[m_next] = {width, height};
    m_next = (m_next + 1) % m_heights.size();
    return height;
}

// A new style can change what the height depends on without changing the font or the margins.
void WrappedLabel::changeEvent(QEvent* event)
{
    m_heights.fill({});
    QLabel::changeEvent(event);
}
