#pragma once

#include <utility>
#include <vector>

#include <QFrame>

#include "app/router/page_menu_entry.h"
#include "app/theme/app_icons.h"

class AppContext;
class QPushButton;
class QVBoxLayout;

// The shell's drawer: the signed-in user, the navigation entries of the role, the fixed entries
// and the version. Empty while nobody is signed in; rebuilt on every state of the AuthCubit.
// Each navigation entry is named by its path; the fixed ones are "aboutEntry", "userGuideEntry"
// and "logoutEntry".
class SideMenu : public QFrame {
    Q_OBJECT
public:
    static constexpr int width = 280;
    static inline const QString versionText = QStringLiteral("الإصدار 1.0.0");

    SideMenu(AppContext& context, std::vector<PageMenuEntry> menuEntries, QWidget* parent = nullptr);

    // Highlights the entry whose path equals the location exactly.
    void setCurrentLocation(const QString& location);
    // Gives the keyboard's focus to the highlighted entry, or to the first one.
    void focusCurrentEntry();
    // The highlighted entry's text; empty where the location has no entry.
    [[nodiscard]] QString currentEntryText() const;

signals:
    void closeRequested();

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void rebuild();
    void clear();
    void addHeader(const QString& fullName, const QString& roleLabel);
    void addNavigation(QVBoxLayout* list);
    QPushButton* addFixedEntry(QVBoxLayout* list, const QString& name, const QString& text, AppIcon icon,
                               const QColor& color);
    void openEntry(const QString& path);
    void styleEntry(QPushButton* button, bool highlighted) const;
    [[nodiscard]] QPushButton* currentEntry() const;

    AppContext& m_context;
    std::vector<PageMenuEntry> m_menuEntries;
    QString m_location;
    std::vector<std::pair<QString, QPushButton*>> m_entries;
};
