#pragma once

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace cut_texts_detail {

// A label too small for its text: a wrapped one lower than its lines, a one-line one narrower
// than its text.
inline bool labelIsCut(const QLabel& label)
{
    return label.wordWrap() ? label.height() < label.heightForWidth(label.width())
                            : label.width() < label.sizeHint().width();
}

// The width an empty field leaves its hint, reckoned as the field lays out its text: its contents
// less its margins, a small icon's button and gap for each icon it shows, and two pixels on either
// side of the text.
inline int hintRoom(const QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).marginsRemoved(edit.textMargins());
    const int iconSize = edit.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &edit);
    const int iconRoom = iconSize + 6 + iconSize / 4;
    int icons = 0;
    for (const QAction* action : edit.actions())
        icons += action->isVisible() ? 1 : 0;
    constexpr int textMargin = 2;
    return contents.width() - icons * iconRoom - 2 * textMargin;
}

inline bool hintIsCut(const QLineEdit& edit)
{
    return edit.text().isEmpty() && !edit.placeholderText().isEmpty() &&
           QFontMetrics(edit.font()).horizontalAdvance(edit.placeholderText()) > hintRoom(edit);
}

template <class Widget> QString described(const Widget& widget, const QString& text)
{
    return QStringLiteral("%1 %2x%3: %4").arg(widget.objectName()).arg(widget.width()).arg(widget.height()).arg(text);
}

} // namespace cut_texts_detail

// "name WxH: text" for each visible label under `root` too small for its text and each visible
// empty field too narrow for its hint.
inline QStringList cutTexts(const QWidget& root)
{
    using namespace cut_texts_detail;
    QStringList cut;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty() && label->pixmap().isNull() && labelIsCut(*label))
            cut << described(*label, label->text());
    }
    for (const QLineEdit* edit : root.findChildren<QLineEdit*>()) {
        if (edit->isVisible() && hintIsCut(*edit))
            cut << described(*edit, edit->placeholderText());
    }
    return cut;
}
