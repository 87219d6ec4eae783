#pragma once

#include <memory>
#include <optional>

#include <QString>

class PreferencesStore;

// The five report-branding values over the preferences store. Blank texts are never held: they
// become none.
class BrandingService {
public:
    static constexpr QLatin1StringView mainOrgNameKey{"branding_main_org_name"};
    static constexpr QLatin1StringView deptNameKey{"branding_dept_name"};
    static constexpr QLatin1StringView deptNameEnKey{"branding_dept_name_en"};
    static constexpr QLatin1StringView mainLogoKey{"branding_main_logo"};
    static constexpr QLatin1StringView secondaryLogoKey{"branding_secondary_logo"};

    // How much of a branding name is held: a name of the preferences file beyond it (edited by
    // hand, or written by another program) is cut when loaded, so no page lays out megabytes.
    static constexpr qsizetype nameLength = 500;

    explicit BrandingService(std::shared_ptr<PreferencesStore> preferences);

    void load();
    // The five values in one write of the preferences store; its errors reach the caller, and the
    // values held stay the stored ones.
    void save(const QString& mainOrgName, const QString& deptName, const QString& deptNameEn,
              const std::optional<QString>& mainLogo = std::nullopt,
              const std::optional<QString>& secondaryLogo = std::nullopt);
    // Removes the five values in one write; its errors reach the caller as the save's do.
    void reset();

    [[nodiscard]] const std::optional<QString>& mainOrgName() const { return m_mainOrgName; }
    [[nodiscard]] const std::optional<QString>& deptName() const { return m_deptName; }
    [[nodiscard]] const std::optional<QString>& deptNameEn() const { return m_deptNameEn; }
    [[nodiscard]] const std::optional<QString>& mainLogo() const { return m_mainLogo; }
    [[nodiscard]] const std::optional<QString>& secondaryLogo() const { return m_secondaryLogo; }
    [[nodiscard]] bool hasSecondaryLogo() const { return m_secondaryLogo.has_value(); }
    [[nodiscard]] bool isEmpty() const;

private:
    [[nodiscard]] std::optional<QString> storedName(QLatin1StringView key) const;

    std::shared_ptr<PreferencesStore> m_preferences;
    std::optional<QString> m_mainOrgName;
    std::optional<QString> m_deptName;
    std::optional<QString> m_deptNameEn;
    std::optional<QString> m_mainLogo;
    std::optional<QString> m_secondaryLogo;
};
