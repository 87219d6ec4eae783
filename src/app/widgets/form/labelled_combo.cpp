/*
 * Builds a column of an icon and label over a new FormCombo, adds the column to the caller's row
 * layout and returns the combo for the caller to fill.
 */
#include "app/widgets/form/labelled_combo.h"

#include <QBoxLayout>
#include <QLabel>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/form/form_combo.h"

using namespace Qt::StringLiterals;

namespace {

// Pixel size of the icon beside the label.
constexpr int labelIconSize = 18;

} // namespace

FormCombo* addLabelledCombo(const LabelledComboTexts& texts, QBoxLayout* row, QWidget* parent, int share)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    auto* labelRow = new QHBoxLayout;
    auto* icon = new QLabel(parent);
    icon->setPixmap(materialPixmap(texts.icon, AppTheme::primary, labelIconSize));
    auto* label = new QLabel(texts.label, parent);
    label->setProperty("textRole", u"fieldLabel"_s);
    labelRow->addWidget(icon);
    // Stretch 1 gives the label the rest of the row; the icon keeps its width.
    labelRow->addWidget(label, 1);
    column->addLayout(labelRow);
    auto* combo = new FormCombo(parent);
    combo->setObjectName(texts.objectName);
    label->setBuddy(combo);
    column->addWidget(combo);
    // `share` is the column's stretch, e.g. share 2 beside share 1 takes two thirds of the spare
    // width.
    row->addLayout(column, share);
    return combo;
}
