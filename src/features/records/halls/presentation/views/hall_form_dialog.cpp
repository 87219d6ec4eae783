/*
 * The add-or-change hall form, built on FormDialogFrame: three fields, the sections wish in add
 * mode only, a live size preview and notes. Capacity and priority accept digits only, and capacity
 * at most four of them. Submitting validates all three fields at once. Only when all of them pass
 * is the save handler called; the dialog closes when the handler returns, and stays open with an
 * error snack bar when it throws.
 */
#include "features/records/halls/presentation/views/hall_form_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/theme/style_role.h"
#include "app/widgets/snack_bar.h"
#include "core/exceptions.h"
#include "features/records/halls/presentation/state/hall_form_validator.h"
#include "features/records/halls/presentation/views/hall_theme_roles.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int dialogWidth = 500;

void acceptDigitsOnly(FormField* field)
{
    // The validator is a child of the line edit and is deleted with it. An empty text also
    // matches, so required fields are left to HallFormValidator. Since no sign can be typed, a
    // priority entered here is never negative.
    field->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), field->lineEdit()));
    field->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
}

// Stacks the checkbox over its note in a margin-free column, so the two sit together as one form
// row.
QWidget* sectionsWish(QCheckBox* box, QWidget* parent)
{
    auto* wish = new QWidget(parent);
    auto* layout = new QVBoxLayout(wish);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(box);
    auto* note = new QLabel(u"سيتم نقلك لشاشة تحديد الأقسام بعد الحفظ"_s, wish);
    note->setProperty("textRole", u"note"_s);
    layout->addWidget(note);
    return wish;
}

} // namespace

// initialName alone decides change mode, both for the title and button here and for isChangeMode
// later.
HallFormDialog::HallFormDialog(HallFormInput input, SaveHandler onSave, QWidget* parent)
    : FormDialogFrame({.title = input.initialName ? u"تعديل القاعة"_s : u"إضافة قاعة جديدة"_s,
                       .submitText = input.initialName ? CommonTexts::update : CommonTexts::add,
                       .width = dialogWidth},
                      parent),
      m_input(std::move(input)), m_onSave(std::move(onSave)),
      m_name(addField({.label = u"اسم القاعة *"_s,
                       .hint = u"أدخل اسم القاعة (مثل: قاعة A1)"_s,
                       .iconName = u"meeting_room"_s,
                       .helpText = u"يجب أن يكون الاسم واضحاً ومميزاً"_s,
                       .maxLength = HallFormValidator::maximumNameLength})),
      m_capacity(addField({.label = u"سعة القاعة (عدد المقاعد) *"_s,
                           .hint = u"أدخل عدد المقاعد"_s,
                           .iconName = u"event_seat"_s,
                           .helpText = u"العدد الإجمالي للمقاعد المتاحة في القاعة"_s,
                           .suffix = u"مقعد"_s})),
      m_priority(addField({.label = u"أولوية التوزيع (رقم) *"_s,
                           .hint = u"أدخل رقم الأولوية (مثال: 1)"_s,
                           .iconName = u"low_priority"_s,
                           .helpText = u"القاعات ذات الرقم الأقل يتم توزيع الطلاب عليها أولاً (مثال: 0 قبل 1)"_s})),
      m_sizePreview(new QLabel(this))
{
    setObjectName(u"hallFormDialog"_s);
    m_name->setObjectName(u"hallNameField"_s);
    m_capacity->setObjectName(u"hallCapacityField"_s);
    m_priority->setObjectName(u"hallPriorityField"_s);
    acceptDigitsOnly(m_capacity);
    // Four digits cap a typed capacity at 9999, and validateCapacity refuses anything above 1000.
    m_capacity->lineEdit()->setMaxLength(HallFormValidator::maximumCapacityDigits);
    acceptDigitsOnly(m_priority);
    // Enter in the name moves on; in the numbers it submits.
    disconnect(m_name, &FormField::submitted, this, nullptr);
    connect(m_name, &FormField::submitted, m_capacity->lineEdit(), qOverload<>(&QWidget::setFocus));

    m_name->setText(m_input.initialName.value_or(QString()));
    if (m_input.initialCapacity)
        m_capacity->setText(QString::number(*m_input.initialCapacity));
    // A new hall starts at priority 0, while capacity stays empty and must be typed.
    m_priority->setText(QString::number(m_input.initialPriority.value_or(0)));

    // m_sections stays null in change mode, and submit checks for that before reading it.
    if (!isChangeMode()) {
        m_sections = new QCheckBox(u"أريد تقسيم هذه القاعة إلى أجزاء (Sections)"_s, this);
        m_sections->setObjectName(u"hallSectionsWish"_s);
        addWidget(sectionsWish(m_sections, this));
    }
    m_sizePreview->setObjectName(u"hallSizePreview"_s);
    addWidget(m_sizePreview);
    addInfoBox({.title = CommonTexts::importantInfo,
                .lines = {isChangeMode() ? u"• تعديل بيانات القاعة سيؤثر على جميع الامتحانات المجدولة بها"_s
                                         : u"• بعد إضافة القاعة، يمكن جدولة الامتحانات بها"_s,
                          u"• فئات السعة: صغيرة (أقل من 50)، متوسطة (50-99)، كبيرة (100+)"_s,
                          u"• تأكد من صحة البيانات قبل الحفظ"_s}});

    // The preview follows each keystroke and is also drawn once now, so a change-mode dialog opens
    // with its class already shown.
    connect(m_capacity->lineEdit(), &QLineEdit::textChanged, this, &HallFormDialog::showSizePreview);
    connect(this, &FormDialogFrame::submitRequested, this, &HallFormDialog::submit);
    showSizePreview(m_capacity->text());
    m_name->lineEdit()->setFocus();
}

void HallFormDialog::showSizePreview(const QString& capacityText)
{
    const std::optional<HallSizeClass> sizeClass = HallFormValidator::sizeClassOf(capacityText);
    m_sizePreview->setVisible(sizeClass.has_value());
    if (!sizeClass)
        return;
    m_sizePreview->setText(HallFormValidator::sizePreviewText(capacityText));
    // The label takes the same role for each class as the size chip in the halls table.
    setStyleRole(m_sizePreview, "textRole", sizeClassRole(*sizeClass));
}

void HallFormDialog::submit()
{
    // All three validators run before the check, so every failing field shows its message at once.
    m_name->setError(HallFormValidator::validateName(m_name->text(), m_input.existingNames, m_input.editedName));
    m_capacity->setError(HallFormValidator::validateCapacity(m_capacity->text()));
    m_priority->setError(HallFormValidator::validatePriority(m_priority->text()));
    if (m_name->error() || m_capacity->error() || m_priority->error())
        return;
    // Busy lasts through the handler. A throw clears it and keeps the dialog open with the typed
    // values.
    setBusy(true);
    try {
        // The name is passed trimmed, so " A1 " becomes "A1", matching what validation judged.
        // Both numbers have passed, so their conversions never fall back to 0.
        m_onSave({m_name->text().trimmed(), HallFormValidator::capacityOf(m_capacity->text()),
                  HallFormValidator::priorityOf(m_priority->text()), m_sections && m_sections->isChecked()});
    } catch (const std::exception& error) {
        SnackBar::show(this, CommonTexts::errorPrefix + userErrorText(error), SnackBar::Kind::Error);
        setBusy(false);
        return;
    }
    setBusy(false);
    accept();
}
