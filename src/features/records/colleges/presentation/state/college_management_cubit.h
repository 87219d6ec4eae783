#pragma once

#include <chrono>
#include <memory>

#include <QString>
#include <QTimer>

#include "core/result.h"
#include "core/state_holder.h"
#include "core/subscription.h"
#include "features/records/colleges/presentation/state/college_management_state.h"

class AddCollegeUseCase;
class DeleteCollegeUseCase;
class GetCollegesUseCase;
class UpdateCollegeUseCase;
class WatchCollegesUseCase;

// The colleges of the administration pages: one per window, read by the colleges and users pages
// and the dashboard. The colleges page watches the live list while it is shown; a failing live
// list is started again after the retry interval until the page stops watching or the holder is
// closed.
class CollegeManagementCubit : public Cubit<CollegeManagementState> {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultRetryInterval{3000};

    CollegeManagementCubit(std::shared_ptr<GetCollegesUseCase> getColleges,
                           std::shared_ptr<WatchCollegesUseCase> watchColleges,
                           std::shared_ptr<AddCollegeUseCase> addCollege,
                           std::shared_ptr<UpdateCollegeUseCase> updateCollege,
                           std::shared_ptr<DeleteCollegeUseCase> deleteCollege, QObject* parent = nullptr);

    void loadColleges();
    void watchColleges();
    void stopWatching();
    void addCollege(const CollegeManagement& college);
    void updateCollege(const CollegeManagement& college);
    void deleteCollege(const QString& id);
    void close() override;

    void setRetryInterval(std::chrono::milliseconds interval) { m_retry->setInterval(interval); }

private:
    void onLiveList(const Result<std::vector<CollegeManagement>>& colleges);
    // A refusal gives its own message; a success gives its text and reloads the list, and so does
    // a change stored with a disk error, with the failure's sentence.
    template <class T> void emitOutcome(const Result<T>& outcome, const QString& successMessage)
    {
        if (!outcome && !isSavedWithDiskError(outcome.error())) {
            emitState(CollegeManagementRefused{outcome.error().message()});
            return;
        }
        if (outcome)
            emitState(CollegeManagementSuccess{successMessage});
        else
            emitState(ChangeSavedWithDiskError{outcome.error().message()});
        loadColleges();
    }

    std::shared_ptr<GetCollegesUseCase> m_getColleges;
    std::shared_ptr<WatchCollegesUseCase> m_watchColleges;
    std::shared_ptr<AddCollegeUseCase> m_addCollege;
    std::shared_ptr<UpdateCollegeUseCase> m_updateCollege;
    std::shared_ptr<DeleteCollegeUseCase> m_deleteCollege;
    Subscription m_subscription;
    QTimer* m_retry; // single-shot, named "liveListRetry"
};
