#pragma once

#include <algorithm>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMap>
#include <QScrollArea>
#include <QStringList>

#include "app/theme/material_code_points.h"
#include "support/shown_text.h"

// "name (role, class)" of an object of the accessibility tree.
inline QString described(QAccessibleInterface* object, const QString& name)
{
    return QStringLiteral("\"%1\" (role %2, %3 %4)")
        .arg(name)
        .arg(int(object->role()))
        .arg(object->object() ? QString::fromLatin1(object->object()->metaObject()->className())
                              : QStringLiteral("cell"),
             object->object() ? object->object()->objectName() : QString());
}

// A name holds a mark that draws nothing (a direction mark, an isolate) or a line break: a screen
// reader spells the one out and stops at the other.
inline bool isMarkOrBreak(QChar character)
{
    return character.category() == QChar::Other_Format || character == u'\n' || character == u'\r' ||
           character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
}

// The name with each such mark written out ("<U+2066>").
inline QString marksWrittenOut(const QString& name)
{
    QString written;
    for (const QChar character : name)
        written += isMarkOrBreak(character) ? QStringLiteral("<U+%1>").arg(character.unicode(), 4, 16, QChar(u'0'))
                                            : character;
    return written;
}

// What a screen reader would read wrongly among the focusable objects shown under a page or a
// dialog in the accessibility tree: a name that is missing, not in Arabic (a table's cells, a
// label and a button read what they show, in whichever script) or an icon font's ligature
// ("more_vert"); a name holding a mark or a line break; a name two controls share, outside a
// table, whose rows tell their cells and actions apart. A scroll area's own Tab stop is left to
// the keyboard's rules.
// Its accessibility tree is read as with a screen reader running (QAccessible::setActive).
class NameWalk {
public:
    explicit NameWalk(QAccessibleInterface* root) { walk(root, false); }

    [[nodiscard]] QStringList faults() const
    {
        QStringList faults = m_faults;
        for (auto named = m_holders.cbegin(); named != m_holders.cend(); ++named) {
            if (named.value().size() > 1)
                faults << QStringLiteral("shared by %1: %2")
                              .arg(named.value().size())
                              .arg(named.value().join(QStringLiteral(", ")));
        }
        return faults;
    }

private:
    void walk(QAccessibleInterface* object, bool inTable)
    {
        if (!object || object->state().invisible)
            return;
        const QString name = object->text(QAccessible::Name);
        const bool arabic =
            std::any_of(name.begin(), name.end(), [](QChar letter) { return letter.script() == QChar::Script_Arabic; });
        const auto* button = qobject_cast<const QAbstractButton*>(object->object());
        const auto* label = qobject_cast<const QLabel*>(object->object());
        // A label of a stored text reads its words without the marks that keep their order.
        const bool shownText =
            inTable || (button && button->text() == name) || (label && withoutIsolates(label->text()) == name);
        // A table is checked as the keyboard reaches it, whether or not it has the focus policy yet.
        const bool checked = (object->state().focusable || object->role() == QAccessible::Table) &&
                             !qobject_cast<const QScrollArea*>(object->object());
        if (checked) {
            if (name.trimmed().isEmpty() || (!arabic && !shownText) || materialCodePoint(name) != 0)
                m_faults << QStringLiteral("unnamed: ") + described(object, name);
            if (std::any_of(name.begin(), name.end(), isMarkOrBreak))
                m_faults << QStringLiteral("mark or break: ") + described(object, marksWrittenOut(name));
            if (!inTable && isControl(object->role()) && !name.trimmed().isEmpty())
                m_holders[name] << described(object, name);
        }
        const bool table = inTable || object->role() == QAccessible::Table;
        for (int child = 0; child < object->childCount(); ++child)
            walk(object->child(child), table);
    }

    // A text, or the page that holds the focus for its shortcuts, reads what it shows: the page's
    // list may bear the page's name, a label the name shown beside it.
    static bool isControl(QAccessible::Role role)
    {
        return role != QAccessible::StaticText && role != QAccessible::Client && role != QAccessible::Window &&
               role != QAccessible::Pane;
    }

    QStringList m_faults;
    QMap<QString, QStringList> m_holders;
};
