#pragma once

#include <memory>

#include <QWidget>

class ActionCard;
class Navigator;
class QVBoxLayout;
class SettingsPageCubit;
struct UpdateInfo;

// The entries to the report branding and the backups, the update check with the running version,
// and what the system is.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    SettingsPage(Navigator& navigator, std::shared_ptr<SettingsPageCubit> cubit, QWidget* parent = nullptr);

private:
    [[nodiscard]] QWidget* updateCard();
    [[nodiscard]] QWidget* systemCard();
    void addSection(QVBoxLayout* layout, const QString& heading, QWidget* card);
    void offerUpdate(const UpdateInfo& info);
    void showState();

    std::shared_ptr<SettingsPageCubit> m_cubit;
    ActionCard* m_updateCard = nullptr;
};
