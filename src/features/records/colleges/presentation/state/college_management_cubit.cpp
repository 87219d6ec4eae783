/*
 * Turns college operations into page states; every operation first emits Loading and then its
 * outcome. The live list arrives through a repository subscription. A failed delivery emits Error
 * and arms a single-shot timer whose timeout calls watchColleges again. Add, update and delete go
 * through emitOutcome, which ends in a fresh one-shot read. stopWatching and close end both the
 * timer and the subscription.
 */
#include "features/records/colleges/presentation/state/college_management_cubit.h"

#include "features/records/colleges/domain/add_college_use_case.h"
#include "features/records/colleges/domain/delete_college_use_case.h"
#include "features/records/colleges/domain/get_colleges_use_case.h"
#include "features/records/colleges/domain/update_college_use_case.h"
#include "features/records/colleges/domain/watch_colleges_use_case.h"

using namespace Qt::StringLiterals;

CollegeManagementCubit::CollegeManagementCubit(std::shared_ptr<GetCollegesUseCase> getColleges,
                                               std::shared_ptr<WatchCollegesUseCase> watchColleges,
                                               std::shared_ptr<AddCollegeUseCase> addCollege,
                                               std::shared_ptr<UpdateCollegeUseCase> updateCollege,
                                               std::shared_ptr<DeleteCollegeUseCase> deleteCollege, QObject* parent)
    : Cubit<CollegeManagementState>(CollegeManagementInitial{}), m_getColleges(std::move(getColleges)),
      m_watchColleges(std::move(watchColleges)), m_addCollege(std::move(addCollege)),
      m_updateCollege(std::move(updateCollege)), m_deleteCollege(std::move(deleteCollege)), m_retry(new QTimer(this))
{
    setParent(parent);
    m_retry->setObjectName(u"liveListRetry"_s);
    m_retry->setSingleShot(true);
    m_retry->setInterval(defaultRetryInterval);
    connect(m_retry, &QTimer::timeout, this, &CollegeManagementCubit::watchColleges);
}

void CollegeManagementCubit::loadColleges()
{
    emitState(CollegeManagementLoading{});
    const CollegeListResult colleges = m_getColleges->call();
    if (colleges)
        emitState(CollegeManagementLoaded{*colleges});
    else
        emitState(CollegeManagementError{colleges.error().message()});
}

void CollegeManagementCubit::watchColleges()
{
    // A closed holder opens no new subscription, whether the timer or a page makes the call.
    if (isClosed())
        return;
    emitState(CollegeManagementLoading{});
    // Stopping a pending retry and cancelling the old subscription first keeps no more than one
    // live list feeding this holder.
    m_retry->stop();
    m_subscription.cancel();
    // The listener captures the raw this pointer, so stopWatching or close has to cancel the
    // subscription before this object is destroyed.
    m_subscription = m_watchColleges->call([this](const CollegeListResult& colleges) { onLiveList(colleges); });
}

void CollegeManagementCubit::onLiveList(const CollegeListResult& colleges)
{
    if (colleges) {
        emitState(CollegeManagementLoaded{*colleges});
        return;
    }
    emitState(CollegeManagementError{colleges.error().message()});
    // A running timer is not restarted, so failures within one interval give a single retry timed
    // from the first failure: with a 3 s interval, failures at 0 s and 1 s retry at 3 s.
    if (!m_retry->isActive())
        m_retry->start();
}

// Also drops a retry that is still waiting: a page that has gone no longer wants the live list.
void CollegeManagementCubit::stopWatching()
{
    m_retry->stop();
    m_subscription.cancel();
}

void CollegeManagementCubit::addCollege(const CollegeManagement& college)
{
    emitState(CollegeManagementLoading{});
    emitOutcome(m_addCollege->call(college), u"تم إضافة الكلية بنجاح"_s);
}

void CollegeManagementCubit::updateCollege(const CollegeManagement& college)
{
    emitState(CollegeManagementLoading{});
    emitOutcome(m_updateCollege->call(college), u"تم تحديث الكلية بنجاح"_s);
}

void CollegeManagementCubit::deleteCollege(const QString& id)
{
    emitState(CollegeManagementLoading{});
    emitOutcome(m_deleteCollege->call({id}), u"تم حذف الكلية بنجاح"_s);
}

void CollegeManagementCubit::close()
{
    stopWatching();
    Cubit::close();
}
