/*
 * Checks halls against the naming and seat rules before the data source is touched, then runs each
 * data-source call under guarded with the hall failure rules. The data source's exceptions come
 * back as Result failures.
 */
#include "features/records/halls/data/hall_admin_repository_impl.h"

#include "core/admin_failure_rules.h"
#include "core/record_name_rules.h"
#include "features/records/halls/data/hall_admin_data_source.h"

using namespace Qt::StringLiterals;

namespace {

// Inclusive upper bound: 1000 seats passes, 1001 fails.
constexpr int maximumSeats = 1000;

// Builds the read, add, update and remove failure rules, using the duplicate-hall and
// hall-not-found codes.
constexpr AdminFailureRules hallRules =
    adminFailureRules(QLatin1StringView("duplicate_hall"), QLatin1StringView("hall_not_found"));

std::vector<HallManagement> hallEntitiesOf(const std::vector<HallManagementModel>& models)
{
    // Each model is copied into its HallManagement base.
    return {models.begin(), models.end()};
}

// The data source gets the hall's fields without its sections.
HallManagementModel withoutSections(const HallManagement& hall)
{
    // Sections are stripped because the hall data source's add and update return none.
    HallManagementModel model(hall);
    model.sections.clear();
    return model;
}

} // namespace

HallAdminRepositoryImpl::HallAdminRepositoryImpl(std::shared_ptr<HallAdminDataSource> dataSource)
    : m_dataSource(std::move(dataSource))
{
}

std::optional<Failure> HallAdminRepositoryImpl::validateHall(const HallManagement& hall)
{
    // The checks run in order and the first failure wins: the name, then fewer than 1 seat, then
    // more than 1000. A hall with 0 seats fails with invalid_seats.
    if (std::optional<Failure> failure = storedNameFailure(hall.name, u"اسم القاعة"_s))
        return failure;
    if (hall.totalSeats < 1)
        return ValidationFailure(u"عدد المقاعد يجب أن يكون أكبر من صفر"_s, u"invalid_seats"_s);
    if (hall.totalSeats > maximumSeats)
        return ValidationFailure(u"عدد المقاعد يجب أن يكون أقل من 1000"_s, u"invalid_seats"_s);
    return std::nullopt;
}

Result<std::vector<HallManagement>> HallAdminRepositoryImpl::getHalls()
{
    return guarded(hallRules.read, [&] { return hallEntitiesOf(m_dataSource->getHalls()); });
}

Result<HallManagement> HallAdminRepositoryImpl::addHall(const HallManagement& hall)
{
    // An invalid hall returns before the data source is reached.
    if (const auto failure = validateHall(hall))
        return fail(*failure);
    return guarded(hallRules.add, [&] { return m_dataSource->addHall(withoutSections(hall)).toEntity(); });
}

Result<HallManagement> HallAdminRepositoryImpl::updateHall(const HallManagement& hall)
{
    if (const auto failure = validateHall(hall))
        return fail(*failure);
    return guarded(hallRules.update, [&] { return m_dataSource->updateHall(withoutSections(hall)).toEntity(); });
}

Result<void> HallAdminRepositoryImpl::deleteHall(const QString& id)
{
    // An empty id is refused without calling the data source.
    if (id.isEmpty())
        return fail(ValidationFailure(u"معرف القاعة مطلوب"_s, u"required_field"_s));
    return guarded(hallRules.remove, [&] { m_dataSource->deleteHall(id); });
}
