#include "app/widgets/centred.h"

#include <QVBoxLayout>
#include <QWidget>

QWidget* centred(QWidget* child, QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(child, 0, Qt::AlignCenter);
    layout->addStretch();
    return page;
}
