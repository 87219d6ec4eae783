/*
 * Each helper starts from the first SideMenu found below the shell and reads its QPushButton
 * children; only buttons whose object name starts with a slash count as entries.
 */
#pragma once

#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "app/shell/side_menu.h"

// What a test reads of the shell's side menu: its navigation entries are named by their paths.
inline SideMenu* sideMenuOf(const QWidget* shell)
{
    return shell->findChild<SideMenu*>();
}

inline QPushButton* menuEntry(const QWidget* shell, const QString& path)
{
    return sideMenuOf(shell)->findChild<QPushButton*>(path);
}

inline QList<QPushButton*> menuEntries(const QWidget* shell)
{
    QList<QPushButton*> entries = sideMenuOf(shell)->findChildren<QPushButton*>();
    // A button named "/reports" stays, while an unnamed one is dropped.
    entries.removeIf([](const QPushButton* button) { return !button->objectName().startsWith(u'/'); });
    return entries;
}

inline QStringList menuEntryPaths(const QWidget* shell)
{
    QStringList paths;
    for (const QPushButton* entry : menuEntries(shell))
        paths.append(entry->objectName());
    return paths;
}

inline QStringList highlightedMenuPaths(const QWidget* shell)
{
    QStringList paths;
    for (const QPushButton* entry : menuEntries(shell)) {
        // A button without this property gives an invalid QVariant, which toBool reads as false.
        if (entry->property("highlighted").toBool())
            paths.append(entry->objectName());
    }
    return paths;
}

inline bool isSideMenuOpen(const QWidget* shell)
{
    // isHidden rather than isVisible, so the answer holds even while the shell itself is not
    // shown.
    return !sideMenuOf(shell)->isHidden();
}
