#pragma once

#include "app/widgets/scrolled_page.h"

class Navigator;
class QPushButton;
class QWidget;

// What the program is: its name, fixed version text and description, the user guide in the
// browser, and the privacy policy behind an expandable heading. Opened on top of the shell; its
// back arrow returns there.
class AboutPage : public ScrolledPage {
    Q_OBJECT
public:
    static constexpr int columnWidth = 700;

    explicit AboutPage(Navigator& navigator, QWidget* parent = nullptr);

private:
    [[nodiscard]] QWidget* buildHeaderCard();
    [[nodiscard]] QWidget* buildGuideCard();
    [[nodiscard]] QWidget* buildPrivacyCard();
};
