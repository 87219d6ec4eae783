/*
 * Declares the cubit behind the halls page. It shares ownership of its four use cases, and each
 * public method returns only after all of its states have been emitted.
 */
#pragma once

#include <memory>

#include "core/state_holder.h"
#include "features/records/halls/presentation/state/hall_management_state.h"

class AddHallUseCase;
class DeleteHallUseCase;
class GetHallsUseCase;
class UpdateHallUseCase;

// The halls list of the window; each change reports its success, then reloads the list.
class HallManagementCubit : public Cubit<HallManagementState> {
    Q_OBJECT
public:
    HallManagementCubit(std::shared_ptr<GetHallsUseCase> getHalls, std::shared_ptr<AddHallUseCase> addHall,
                        std::shared_ptr<UpdateHallUseCase> updateHall, std::shared_ptr<DeleteHallUseCase> deleteHall,
                        QObject* parent = nullptr);

    void loadHalls();
    void addHall(const HallManagement& hall);
    void updateHall(const HallManagement& hall);
    void deleteHall(const QString& id);

private:
    // R must convert to bool and provide error().message(), as the Result of each use case here
    // does.
    template <class R> void finishChange(const R& result, const QString& successMessage);

    std::shared_ptr<GetHallsUseCase> m_getHalls;
    std::shared_ptr<AddHallUseCase> m_addHall;
    std::shared_ptr<UpdateHallUseCase> m_updateHall;
    std::shared_ptr<DeleteHallUseCase> m_deleteHall;
};
