#pragma once

#include <memory>
#include <optional>

#include "core/state_holder.h"
#include "features/maintenance/data/update_info.h"

class UpdateDialogCubit;
class UpdateService;

// The version a silent check found newer than the running one; none until then.
struct SilentUpdateCheckState {
    std::optional<UpdateInfo> offered;

    bool operator==(const SilentUpdateCheckState&) const = default;
};

// The overview's update check: only a newer version is told, as the offered state; no newer
// version and a failed check say nothing.
class SilentUpdateCheckCubit : public Cubit<SilentUpdateCheckState> {
    Q_OBJECT
public:
    explicit SilentUpdateCheckCubit(std::shared_ptr<UpdateService> updates);

    void check();
    // The holder of the update dialog for the offered version.
    [[nodiscard]] std::shared_ptr<UpdateDialogCubit> updateDialogFor(const UpdateInfo& info) const;

private:
    std::shared_ptr<UpdateService> m_updates;
};
