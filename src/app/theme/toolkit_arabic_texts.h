#pragma once

#include <QTranslator>

// Qt's own Arabic catalogue, which still files some texts under the contexts older Qt versions
// used: Qt 6 asks for the file dialog's "Drive" and "Folder" in the icon provider's context, where
// the catalogue has none, and the dialog would show them in English.
class ToolkitArabicTexts : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                                    int n = -1) const override;
};
