#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "core/state_holder.h"

class BrandingService;
class LogoReader;

enum class BrandingField { MainOrgName, DeptName, DeptNameEn };
enum class BrandingLogo { Main, Secondary };

// The page's working copy of the branding values: the fields as typed and the logos as standard
// Base64 text. Nothing of it is stored before a save.
struct BrandingDraft {
    QString mainOrgName;
    QString deptName;
    QString deptNameEn;
    std::optional<QString> mainLogo;
    std::optional<QString> secondaryLogo;

    [[nodiscard]] QString& text(BrandingField field);
    [[nodiscard]] std::optional<QString>& logo(BrandingLogo which);
    bool operator==(const BrandingDraft&) const = default;
};

struct BrandingPageState {
    BrandingDraft draft;
    bool isBusy = false;

    bool operator==(const BrandingPageState&) const = default;
};

// The branding page: edits the working copy, then saves it into the BrandingService or resets the
// service (the page asks first). Every outcome is reported once through snackRequested, failures
// as the action's prefix and the error's text form; isBusy always returns to off.
class BrandingPageCubit : public Cubit<BrandingPageState> {
    Q_OBJECT
public:
    BrandingPageCubit(std::shared_ptr<BrandingService> branding, std::shared_ptr<LogoReader> logos);

    // The stored values into the working copy.
    void loadFields();
    void setText(BrandingField field, const QString& text);
    // The file's image, scaled to what the printed heading needs, as the logo; a file that is no
    // image is refused and the logo stays as it was.
    void loadLogo(BrandingLogo which, const QString& path);
    void removeLogo(BrandingLogo which);
    void save();
    void reset();

signals:
    void snackRequested(const QString& text, bool isError);

private:
    void setLogo(BrandingLogo which, std::optional<QString> logo);
    void setDraft(BrandingDraft draft);
    void setBusy(bool busy);

    std::shared_ptr<BrandingService> m_branding;
    std::shared_ptr<LogoReader> m_logos;
};
