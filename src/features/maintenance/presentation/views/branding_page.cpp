/*
 * Builds the report-branding page: two cards side by side (names and logos), a live preview of the
 * heading, and a row with reset and save, all under a busy overlay. Edits flow one way. Each name
 * field's typing and each logo box's upload or remove request go to the cubit, which keeps the
 * working copy. Its stateChanged signal calls showState, which pushes that copy back into the
 * fields, logo boxes and preview, and disables the buttons while busy. Save and reset also go
 * through the cubit, and its snackRequested signal shows each outcome as a success or error snack
 * bar.
 */
#include "features/maintenance/presentation/views/branding_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/confirmation_dialog.h"
#include "app/navigation/navigator.h"
#include "app/navigation/route_paths.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/common_texts.h"
#include "app/widgets/divider_line.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/info_box.h"
#include "app/widgets/labelled_button.h"
#include "app/widgets/page_bar.h"
#include "app/widgets/snack_bar.h"
#include "core/export/branding_service.h"
#include "features/maintenance/presentation/state/branding_page_cubit.h"
#include "features/maintenance/presentation/views/branding_preview.h"
#include "features/maintenance/presentation/views/logo_box.h"
#include "platform/file_picker.h"

using namespace Qt::StringLiterals;

namespace {

// Extensions offered by the logo picker; whatever path the picker returns is handed to the cubit
// as is.
const QStringList imageExtensions{u"bmp"_s, u"gif"_s, u"jpeg"_s, u"jpg"_s, u"png"_s};

// A card heading whose look comes from its textRole property, not from a font set here.
QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setProperty("textRole", u"cardTitle"_s);
    return label;
}

// A plain frame marked with the card property so it is styled as a card.
QFrame* brandingCard(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setProperty("card", true);
    return frame;
}

} // namespace

// Builds the whole layout before connecting to the cubit, then calls showState once so the widgets
// show the cubit's current state without waiting for a change. The back button captures the
// navigator by reference, so the navigator must outlive the page.
BrandingPage::BrandingPage(Navigator& navigator, std::shared_ptr<BrandingPageCubit> cubit,
                           std::shared_ptr<FilePicker> filePicker, QWidget* parent)
    : ScrolledPage(u"الهوية البصرية للتقارير"_s, parent), m_cubit(std::move(cubit)), m_filePicker(std::move(filePicker))
{
    setObjectName(u"brandingPage"_s);
    bar()->addBackButton([&navigator] { navigator.go(RoutePaths::settings); });
    column()->addWidget(new InfoBox({.icon = u"palette"_s,
                                     .title = u"تخصيص الهوية البصرية للتقارير"_s,
                                     .lines = {u"يمكنك تخصيص الشعارات وأسماء المؤسسة والإدارة التي تظهر في ترويسة جميع "
                                               u"التقارير المطبوعة من النظام لتلائم مؤسستك."_s}},
                                    columnWidget()));
    // Stretch factors 3 and 2 split the spare width, e.g. of 500 spare pixels the text card gets
    // 300 and the logo card 200.
    auto* cards = new QHBoxLayout;
    cards->setSpacing(16);
    cards->addWidget(buildTextCard(), 3);
    cards->addWidget(buildLogoCard(), 2);
    column()->addLayout(cards);
    column()->addWidget(heading(u"معاينة حية للترويسة (Live Preview)"_s, columnWidget()));
    m_preview = new BrandingPreview(columnWidget());
    column()->addWidget(m_preview);
    column()->addWidget(buildButtons());
    column()->addStretch(1);
    // Made last and parented to the page itself rather than added to the column layout.
    m_overlay = new BusyOverlay(this);

    // Every state change redraws through showState; snack requests carry their own text and an
    // error flag that picks the snack bar's kind.
    connect(m_cubit.get(), &BrandingPageCubit::stateChanged, this, &BrandingPage::showState);
    connect(m_cubit.get(), &BrandingPageCubit::snackRequested, this, [this](const QString& text, bool isError) {
        SnackBar::show(this, text, isError ? SnackBar::Kind::Error : SnackBar::Kind::Success);
    });
    showState();
}

// Three name fields, each bound to its BrandingField; the English one's editor is forced left to
// right so Latin text keeps its own direction.
QWidget* BrandingPage::buildTextCard()
{
    QFrame* frame = brandingCard(columnWidget());
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(heading(u"البيانات النصية للترويسة"_s, frame));
    m_mainOrgName = addField(layout, BrandingField::MainOrgName, u"mainOrgNameField"_s, u"اسم المؤسسة الرئيسية"_s,
                             u"مثال: جامعة المستقبل"_s, u"business"_s);
    m_deptName = addField(layout, BrandingField::DeptName, u"deptNameField"_s, u"اسم الإدارة أو المركز الفرعي"_s,
                          u"مثال: مركز الاختبارات الإلكترونية"_s, u"account_tree"_s);
    m_deptNameEn =
        addField(layout, BrandingField::DeptNameEn, u"deptNameEnField"_s, u"اسم الإدارة أو المركز باللغة الإنجليزية"_s,
                 u"مثال: Electronic Exams Center"_s, u"language"_s);
    m_deptNameEn->lineEdit()->setLayoutDirection(Qt::LeftToRight);
    layout->addStretch(1);
    return frame;
}

// The two logo boxes, main and secondary, separated by a divider; each box reports requests for
// its own BrandingLogo.
QWidget* BrandingPage::buildLogoCard()
{
    QFrame* frame = brandingCard(columnWidget());
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(heading(u"شعارات التقارير"_s, frame));
    m_mainLogo = addLogoBox(layout, BrandingLogo::Main, u"mainLogoBox"_s, u"شعار المؤسسة الرئيسي (يمين)"_s);
    layout->addWidget(dividerLine(frame));
    m_secondaryLogo =
        addLogoBox(layout, BrandingLogo::Secondary, u"secondaryLogoBox"_s, u"شعار الإدارة أو المركز (يسار)"_s);
    layout->addStretch(1);
    return frame;
}

// Reset passes through a confirmation dialog first, while save calls the cubit directly; showState
// enables and disables both together.
QWidget* BrandingPage::buildButtons()
{
    auto* row = new QWidget(columnWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addStretch(1);
    m_reset = labelledButton(u"إعادة تعيين الهوية"_s, u"clear_all"_s, u"dangerOutlined"_s, row);
    m_reset->setObjectName(u"resetBrandingButton"_s);
    m_save = labelledButton(u"حفظ الهوية البصرية"_s, u"save"_s, {}, row);
    m_save->setObjectName(u"saveBrandingButton"_s);
    layout->addWidget(m_reset);
    layout->addWidget(m_save);
    connect(m_reset, &QPushButton::clicked, this, &BrandingPage::confirmReset);
    connect(m_save, &QPushButton::clicked, m_cubit.get(), &BrandingPageCubit::save);
    return row;
}

// Caps input at BrandingService::nameLength and forwards only textEdited, which Qt emits for user
// edits and not for setText, so showState writing a field does not loop back into the cubit. The
// cubit is the connection's context, so the forwarding stops once the cubit is destroyed.
FormField* BrandingPage::addField(QLayout* layout, BrandingField field, const QString& objectName, const QString& label,
                                  const QString& hint, const QString& icon)
{
    // Made inside its card: a widget moved there once made would be styled again.
    auto* input = new FormField({.label = label, .hint = hint, .iconName = icon}, layout->parentWidget());
    input->setObjectName(objectName);
    input->lineEdit()->setMaxLength(BrandingService::nameLength);
    layout->addWidget(input);
    connect(input->lineEdit(), &QLineEdit::textEdited, m_cubit.get(),
            [cubit = m_cubit.get(), field](const QString& text) { cubit->setText(field, text); });
    return input;
}

// Upload goes through the page because it needs the file picker; remove goes straight to the cubit
// with the box's logo.
LogoBox* BrandingPage::addLogoBox(QLayout* layout, BrandingLogo which, const QString& objectName, const QString& label)
{
    auto* box = new LogoBox(label, layout->parentWidget());
    box->setObjectName(objectName);
    layout->addWidget(box);
    connect(box, &LogoBox::uploadRequested, this, [this, which] { pickLogo(which); });
    connect(box, &LogoBox::removeRequested, m_cubit.get(),
            [cubit = m_cubit.get(), which] { cubit->removeLogo(which); });
    return box;
}

// A cancelled pick yields no path and leaves the working copy as it is.
void BrandingPage::pickLogo(BrandingLogo which)
{
    if (const std::optional<QString> path = m_filePicker->pickFile(
            {.title = u"اختر صورة الشعار"_s, .extensions = imageExtensions, .filterName = u"الصور"_s}))
        m_cubit->loadLogo(which, *path);
}

void BrandingPage::confirmReset()
{
    showConfirmationDialog(this, u"تأكيد إعادة التعيين"_s,
                           u"هل أنت متأكد من رغبتك في حذف جميع إعدادات الهوية البصرية؟ سيتم استعادة الشعارات والنصوص "
                           u"الافتراضية للنظام."_s,
                           u"حذف وإعادة تعيين"_s, ConfirmationDialogType::Danger, [this](std::optional<bool> answer) {
                               // The answer is optional: only an explicit true resets; false, or
                               // no answer when the dialog is dismissed, does nothing.
                               if (answer == true)
                                   m_cubit->reset();
                           });
}

// Redraws the whole page from the cubit's current state; it runs on every state change, including
// each keystroke.
void BrandingPage::showState()
{
    const BrandingPageState& state = m_cubit->state();
    const BrandingDraft& draft = state.draft;
    // The fields follow the working copy only when it was replaced (loaded or reset), so typing
    // keeps its cursor.
    for (const auto& [field, text] :
         {std::pair{m_mainOrgName, draft.mainOrgName}, std::pair{m_deptName, draft.deptName},
          std::pair{m_deptNameEn, draft.deptNameEn}}) {
        if (field->text() != text)
            field->setText(text);
    }
    // The logo boxes and the preview each decode a logo only when it differs from the one they
    // last showed, so these calls stay cheap while typing.
    m_mainLogo->setLogo(draft.mainLogo);
    m_secondaryLogo->setLogo(draft.secondaryLogo);
    m_preview->showDraft(draft);
    // While busy both buttons are disabled so a second save or reset cannot start; the overlay
    // gets the saving text while busy and an empty message otherwise.
    m_reset->setEnabled(!state.isBusy);
    m_save->setEnabled(!state.isBusy);
    m_overlay->setMessage(state.isBusy ? CommonTexts::saving : QString());
}
