#include "app/widgets/centred.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

QWidget* centred(QWidget* child, QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    // A wrapped text spans the page and centres its own lines: held at its size hint's width it
    // would get the height of lines wrapped at another width.
    const auto* label = qobject_cast<const QLabel*>(child);
    layout->addWidget(child, 0, label && label->wordWrap() ? Qt::Alignment() : Qt::AlignCenter);
    layout->addStretch();
    return page;
}
