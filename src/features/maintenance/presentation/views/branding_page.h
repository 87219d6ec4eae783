#pragma once

#include <memory>

#include "app/widgets/scrolled_page.h"

class BrandingPageCubit;
class BrandingPreview;
class BusyOverlay;
class FilePicker;
class FormField;
class LogoBox;
class Navigator;
class QPushButton;
enum class BrandingField;
enum class BrandingLogo;

// The report branding: the institution's names and two logos as every printed heading carries
// them, a live preview of that heading, a save and a confirmed reset. Edits stay on the page until
// they are saved.
class BrandingPage : public ScrolledPage {
    Q_OBJECT
public:
    BrandingPage(Navigator& navigator, std::shared_ptr<BrandingPageCubit> cubit, std::shared_ptr<FilePicker> filePicker,
                 QWidget* parent = nullptr);

private:
    [[nodiscard]] QWidget* buildTextCard();
    [[nodiscard]] QWidget* buildLogoCard();
    [[nodiscard]] QWidget* buildButtons();
    FormField* addField(QLayout* layout, BrandingField field, const QString& objectName, const QString& label,
                        const QString& hint, const QString& icon);
    LogoBox* addLogoBox(QLayout* layout, BrandingLogo which, const QString& objectName, const QString& label);
    void pickLogo(BrandingLogo which);
    void confirmReset();
    void showState();

    std::shared_ptr<BrandingPageCubit> m_cubit;
    std::shared_ptr<FilePicker> m_filePicker;
    FormField* m_mainOrgName = nullptr;
    FormField* m_deptName = nullptr;
    FormField* m_deptNameEn = nullptr;
    LogoBox* m_mainLogo = nullptr;
    LogoBox* m_secondaryLogo = nullptr;
    BrandingPreview* m_preview = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_save = nullptr;
    BusyOverlay* m_overlay = nullptr;
};
