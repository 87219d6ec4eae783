/*
 * Derives accessible names when widgets are polished and when their tooltips change. A textless
 * button takes its tooltip or, without one, its child labels' plain text; a line edit with no
 * buddy label takes its placeholder. A property marks each name set here, so a later change can
 * replace it or clear it, while a name the page set is left alone.
 */
#include "app/widgets/behaviour/accessible_names.h"

#include <algorithm>

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocumentFragment>

namespace {

// Marks a name given here, which follows its source; a name the page gave stays.
constexpr const char* derivedName = "accessibleNameDerived";

// What the labels drawing a button say, in their order.
QString labelsText(const QWidget& widget)
{
    QStringList texts;
    // Rich text is reduced to plain text first, so a label reading "<b>Title</b>" adds "Title".
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        const QString text = Qt::mightBeRichText(label->text())
                                 ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                 : label->text();
        if (!text.isEmpty())
            texts << text;
    }
    return texts.join(u' ');
}

// Whether a label beside the widget names it (QLabel::setBuddy).
bool labelled(const QWidget& widget)
{
    if (!widget.parentWidget())
        return false;
    const QList<QLabel*> labels = widget.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    return std::any_of(labels.begin(), labels.end(),
                       [&widget](const QLabel* label) { return label->buddy() == &widget; });
}

QString derivedNameOf(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (!button->text().isEmpty())
            return {};
        return button->toolTip().isEmpty() ? labelsText(*button) : button->toolTip();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return labelled(*edit) ? QString() : edit->placeholderText();
    return {};
}

} // namespace

bool AccessibleNames::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Polish && event->type() != QEvent::ToolTipChange)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (!widget->accessibleName().isEmpty() && !widget->property(derivedName).toBool()))
        return false;
    const QString name = derivedNameOf(*widget);
    // Nothing is written when no name was derived before or now; a derived name that has gone
    // empty is cleared, and its mark is dropped with it.
    if (!name.isEmpty() || widget->property(derivedName).toBool()) {
        widget->setAccessibleName(name);
        widget->setProperty(derivedName, !name.isEmpty());
    }
    return false;
}
