#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

// "label: text" for each visible label under `root` that is too small for its text: a wrapped
// one lower than its lines, a one-line one narrower than its text.
inline QStringList cutLabels(const QWidget& root)
{
    QStringList cut;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                            : label->width() >= label->sizeHint().width();
        if (!fits)
            cut << QStringLiteral("%1 %2x%3: %4")
                       .arg(label->objectName())
                       .arg(label->width())
                       .arg(label->height())
                       .arg(label->text());
    }
    return cut;
}
