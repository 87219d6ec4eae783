/*
 * Moves the halls list through its states, calling the use cases synchronously. Each operation
 * first emits Loading and then its outcome. Add, update and delete end in finishChange. It either
 * emits a refusal and stops, or emits a success or a stored-with-disk-error note and then reloads,
 * so a listener sees the message state before the fresh list.
 */
#include "features/records/halls/presentation/state/hall_management_cubit.h"

#include "features/records/halls/domain/add_hall_use_case.h"
#include "features/records/halls/domain/delete_hall_use_case.h"
#include "features/records/halls/domain/get_halls_use_case.h"
#include "features/records/halls/domain/update_hall_use_case.h"

using namespace Qt::StringLiterals;

HallManagementCubit::HallManagementCubit(std::shared_ptr<GetHallsUseCase> getHalls,
                                         std::shared_ptr<AddHallUseCase> addHall,
                                         std::shared_ptr<UpdateHallUseCase> updateHall,
                                         std::shared_ptr<DeleteHallUseCase> deleteHall, QObject* parent)
    : Cubit(HallManagementInitial{}), m_getHalls(std::move(getHalls)), m_addHall(std::move(addHall)),
      m_updateHall(std::move(updateHall)), m_deleteHall(std::move(deleteHall))
{
    // When a parent is given, Qt's object tree deletes the cubit together with it.
    setParent(parent);
}

void HallManagementCubit::loadHalls()
{
    emitState(HallManagementLoading{});
    Result<std::vector<HallManagement>> halls = m_getHalls->call();
    if (halls)
        emitState(HallManagementLoaded{std::move(*halls)});
    else
        emitState(HallManagementError{halls.error().message()});
}

void HallManagementCubit::addHall(const HallManagement& hall)
{
    emitState(HallManagementLoading{});
    finishChange(m_addHall->call(hall), u"تم إضافة القاعة بنجاح"_s);
}

void HallManagementCubit::updateHall(const HallManagement& hall)
{
    emitState(HallManagementLoading{});
    finishChange(m_updateHall->call(hall), u"تم تحديث القاعة بنجاح"_s);
}

void HallManagementCubit::deleteHall(const QString& id)
{
    emitState(HallManagementLoading{});
    finishChange(m_deleteHall->call({id}), u"تم حذف القاعة بنجاح"_s);
}

template <class R> void HallManagementCubit::finishChange(const R& result, const QString& successMessage)
{
    // A failure is a refusal only when isSavedWithDiskError does not recognise it. No reload
    // follows, so the page keeps the rows it already had.
    if (!result && !isSavedWithDiskError(result.error())) {
        emitState(HallManagementRefused{result.error().message()});
        return;
    }
    // A change stored with a disk error is shown as stored: read back, with the failure's sentence.
    if (result)
        emitState(HallManagementSuccess{successMessage});
    else
        emitState(ChangeSavedWithDiskError{result.error().message()});
    // The reload emits Loading and then Loaded or Error, which replaces the message state right
    // after it was sent.
    loadHalls();
}
