#pragma once

#include <memory>

#include <QString>

#include "core/state_holder.h"
#include "features/maintenance/data/update_info.h"

class UpdateDialogCubit;
class UpdateService;

struct SettingsPageState {
    bool isCheckingUpdate = false;

    bool operator==(const SettingsPageState&) const = default;
};

// The settings page's update check: up to date and failed checks end in a snack (a failure says
// so), a newer version is offered for the update dialog. One check at a time.
class SettingsPageCubit : public Cubit<SettingsPageState> {
    Q_OBJECT
public:
    explicit SettingsPageCubit(std::shared_ptr<UpdateService> updates);

    [[nodiscard]] QString runningVersion() const;
    void checkForUpdates();
    // The holder of the update dialog for the offered version.
    [[nodiscard]] std::shared_ptr<UpdateDialogCubit> updateDialogFor(const UpdateInfo& info) const;

signals:
    void snackRequested(const QString& text, bool isError);
    void updateOffered(const UpdateInfo& info);

private:
    std::shared_ptr<UpdateService> m_updates;
};
