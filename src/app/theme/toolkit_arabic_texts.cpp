/*
 * Looks a text up in the catalogue as usual; only when that finds nothing under the icon
 * provider's context does it ask again under the file dialog's context.
 */
#include "app/theme/toolkit_arabic_texts.h"

#include <QByteArrayView>

QString ToolkitArabicTexts::translate(const char* context, const char* sourceText, const char* disambiguation,
                                      int n) const
{
    const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    if (text.isEmpty() && QByteArrayView(context) == "QAbstractFileIconProvider")
        return QTranslator::translate("QFileDialog", sourceText, disambiguation, n);
    return text;
}
