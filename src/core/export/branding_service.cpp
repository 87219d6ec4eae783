/*
 * Holds the report-branding values, reading them from the preferences store and writing them back
 * to it. load() fills the five held values from the store. save() and reset() each write all five
 * keys in one apply() call and then set the held values to match. isEmpty() tells whether any
 * value is held. Names read from the store go through storedName(), which cuts an overlong one;
 * values passed to save() go through nonBlank(), so only trimmed, non-blank text is stored by it.
 */
#include "core/export/branding_service.h"

#include "core/elided_text.h"
#include "core/preferences_store.h"

namespace {

// Gives the trimmed text, or none for an absent or whitespace-only one: "  Dept  " becomes "Dept",
// and "   " becomes none.
std::optional<QString> nonBlank(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace

BrandingService::BrandingService(std::shared_ptr<PreferencesStore> preferences) : m_preferences(std::move(preferences))
{
}

void BrandingService::load()
{
    // The three names go through storedName(), so an overlong stored text is cut; the two logos
    // are taken from the store unchanged.
    m_mainOrgName = storedName(mainOrgNameKey);
    m_deptName = storedName(deptNameKey);
    m_deptNameEn = storedName(deptNameEnKey);
    m_mainLogo = m_preferences->getString(mainLogoKey);
    m_secondaryLogo = m_preferences->getString(secondaryLogoKey);
}

void BrandingService::save(const QString& mainOrgName, const QString& deptName, const QString& deptNameEn,
                           const std::optional<QString>& mainLogo, const std::optional<QString>& secondaryLogo)
{
    const std::pair<QLatin1StringView, std::optional<QString>> values[] = {{mainOrgNameKey, nonBlank(mainOrgName)},
                                                                           {deptNameKey, nonBlank(deptName)},
                                                                           {deptNameEnKey, nonBlank(deptNameEn)},
                                                                           {mainLogoKey, nonBlank(mainLogo)},
                                                                           {secondaryLogoKey, nonBlank(secondaryLogo)}};
    std::vector<PreferencesStore::Change> changes;
    for (const auto& [key, value] : values)
        changes.emplace_back(QString(key), value ? std::optional<QVariant>(*value) : std::nullopt);
    // The store is written before any held value changes, so a failure that leaves apply() leaves
    // the held values as they were.
    m_preferences->apply(changes);
    // These indexes follow the order of the entries in `values` above.
    m_mainOrgName = values[0].second;
    m_deptName = values[1].second;
    m_deptNameEn = values[2].second;
    m_mainLogo = values[3].second;
    m_secondaryLogo = values[4].second;
}

void BrandingService::reset()
{
    std::vector<PreferencesStore::Change> changes;
    // A change without a value removes its key from the store.
    for (QLatin1StringView key : {mainOrgNameKey, deptNameKey, deptNameEnKey, mainLogoKey, secondaryLogoKey})
        changes.emplace_back(QString(key), std::nullopt);
    m_preferences->apply(changes);
    m_mainOrgName.reset();
    m_deptName.reset();
    m_deptNameEn.reset();
    m_mainLogo.reset();
    m_secondaryLogo.reset();
}

bool BrandingService::isEmpty() const
{
    return !m_mainOrgName && !m_deptName && !m_deptNameEn && !m_mainLogo && !m_secondaryLogo;
}

std::optional<QString> BrandingService::storedName(QLatin1StringView key) const
{
    const std::optional<QString> name = m_preferences->getString(key);
    // A name of up to nameLength (500) characters is kept as stored. A 501-character one is passed
    // to elidedText() with a length of 499.
    if (!name || name->size() <= nameLength)
        return name;
    return elidedText(*name, nameLength - 1);
}
