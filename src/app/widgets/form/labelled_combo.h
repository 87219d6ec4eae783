#pragma once

#include <QString>

class QBoxLayout;
class FormCombo;
class QWidget;

// What a labelled drop-down of a filter bar shows above it.
struct LabelledComboTexts {
    QString label;
    QString icon; // Material name, in the primary colour
    QString objectName;
};

// Adds a drop-down under its icon and label to the row, taking `share` of the row's width.
FormCombo* addLabelledCombo(const LabelledComboTexts& texts, QBoxLayout* row, QWidget* parent, int share = 1);
