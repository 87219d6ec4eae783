#include "core/export/branding_service.h"

#include "core/elided_text.h"
#include "core/preferences_store.h"

namespace {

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
    m_mainOrgName = storedName(mainOrgNameKey);
    m_deptName = storedName(deptNameKey);
    m_deptNameEn = storedName(deptNameEnKey);
    m_mainLogo = m_preferences->getString(mainLogoKey);
    m_secondaryLogo = m_preferences->getString(secondaryLogoKey);
}

void BrandingService::save(const QString& mainOrgName, const QString& deptName, const QString& deptNameEn,
                           const std::optional<QString>& mainLogo, const std::optional<QString>& secondaryLogo)
{
    m_mainOrgName = nonBlank(mainOrgName);
    m_deptName = nonBlank(deptName);
    m_deptNameEn = nonBlank(deptNameEn);
    m_mainLogo = nonBlank(mainLogo);
    m_secondaryLogo = nonBlank(secondaryLogo);
    store(mainOrgNameKey, m_mainOrgName);
    store(deptNameKey, m_deptName);
    store(deptNameEnKey, m_deptNameEn);
    store(mainLogoKey, m_mainLogo);
    store(secondaryLogoKey, m_secondaryLogo);
}

void BrandingService::reset()
{
    m_mainOrgName.reset();
    m_deptName.reset();
    m_deptNameEn.reset();
    m_mainLogo.reset();
    m_secondaryLogo.reset();
    for (QLatin1StringView key : {mainOrgNameKey, deptNameKey, deptNameEnKey, mainLogoKey, secondaryLogoKey})
        m_preferences->remove(key);
}

bool BrandingService::isEmpty() const
{
    return !m_mainOrgName && !m_deptName && !m_deptNameEn && !m_mainLogo && !m_secondaryLogo;
}

std::optional<QString> BrandingService::storedName(QLatin1StringView key) const
{
    const std::optional<QString> name = m_preferences->getString(key);
    if (!name || name->size() <= nameLength)
        return name;
    return elidedText(*name, nameLength - 1);
}

void BrandingService::store(QLatin1StringView key, const std::optional<QString>& value)
{
    if (value)
        m_preferences->setString(key, *value);
    else
        m_preferences->remove(key);
}
