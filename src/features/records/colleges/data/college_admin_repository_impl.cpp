/*
 * Turns the colleges data source's exceptions into Result values. Each call runs inside guarded
 * with the matching rule set of collegeRules, built from the duplicate and not-found codes. Writes
 * validate the name or id first and fail without reaching storage. The live list reports failures
 * through the same listener as lists. A watch that could not start reports its one failure on a
 * later event-loop turn.
 */
#include "features/records/colleges/data/college_admin_repository_impl.h"

#include <QTimer>

#include "core/admin_failure_rules.h"
#include "core/record_name_rules.h"
#include "features/records/colleges/data/college_admin_data_source.h"

using namespace Qt::StringLiterals;

namespace {

constexpr AdminFailureRules collegeRules =
    adminFailureRules(QLatin1StringView("duplicate_college"), QLatin1StringView("college_not_found"));

std::vector<CollegeManagement> toEntities(const std::vector<CollegeManagementModel>& models)
{
    // Each model converts to an entity through the range constructor, in the same order.
    return {models.begin(), models.end()};
}

// A live list that could not be started: its one failure arrives as a list would, after the
// caller has its subscription, and not at all once that is cancelled.
Subscription deliverLater(CollegeListListener onResult, Failure failure)
{
    // The timer and the returned subscription share this flag; cancelling clears it and so
    // silences the pending failure.
    auto live = std::make_shared<bool>(true);
    // A zero-delay single shot runs on a later pass of the Qt event loop, so the caller already
    // holds the Subscription and can cancel first. Nothing arrives without a running loop.
    QTimer::singleShot(0, [live, onResult = std::move(onResult), failure = std::move(failure)] {
        if (*live)
            onResult(fail(failure));
    });
    return Subscription([live] { *live = false; });
}

} // namespace

CollegeAdminRepositoryImpl::CollegeAdminRepositoryImpl(std::shared_ptr<CollegeAdminDataSource> dataSource)
    : m_dataSource(std::move(dataSource))
{
}

std::optional<Failure> CollegeAdminRepositoryImpl::validateCollege(const CollegeManagement& college)
{
    // Applies the shared stored-name rules, with "اسم الكلية" as the field's label in messages.
    return storedNameFailure(college.name, u"اسم الكلية"_s);
}

CollegeListResult CollegeAdminRepositoryImpl::getColleges()
{
    return guarded(collegeRules.read, [&] { return toEntities(m_dataSource->getColleges()); });
}

Subscription CollegeAdminRepositoryImpl::watchColleges(CollegeListListener onResult)
{
    // Starting the watch is guarded with empty rules, so only errors raised later in the live list
    // are mapped with the colleges' read rules.
    Result<Subscription> live = guarded(FailureRules{}, [&] {
        return m_dataSource->watchColleges(
            [onResult](const std::vector<CollegeManagementModel>& models) { onResult(toEntities(models)); },
            [onResult](const std::exception& error) { onResult(fail(failureOf(error, collegeRules.read))); });
    });
    if (live)
        return std::move(*live);
    return deliverLater(std::move(onResult), live.error());
}

Result<CollegeManagement> CollegeAdminRepositoryImpl::addCollege(const CollegeManagement& college)
{
    // A name that fails validation returns the failure without calling the data source.
    if (std::optional<Failure> failure = validateCollege(college))
        return fail(*failure);
    return guarded(collegeRules.add,
                   [&] { return m_dataSource->addCollege(CollegeManagementModel(college)).toEntity(); });
}

Result<CollegeManagement> CollegeAdminRepositoryImpl::updateCollege(const CollegeManagement& college)
{
    if (std::optional<Failure> failure = validateCollege(college))
        return fail(*failure);
    return guarded(collegeRules.update,
                   [&] { return m_dataSource->updateCollege(CollegeManagementModel(college)).toEntity(); });
}

Result<void> CollegeAdminRepositoryImpl::deleteCollege(const QString& id)
{
    // An empty id fails with the required_field code before the data source is reached.
    if (id.isEmpty())
        return fail(ValidationFailure(u"معرف الكلية مطلوب"_s, u"required_field"_s));
    return guarded(collegeRules.remove, [&] { m_dataSource->deleteCollege(id); });
}
