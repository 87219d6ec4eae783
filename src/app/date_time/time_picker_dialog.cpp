#include "app/date_time/time_picker_dialog.h"

#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "app/date_time/date_texts_view.h"

using namespace Qt::StringLiterals;

namespace {

// Takes the keys on its hours, where a time is typed from, whichever end of the mirrored format
// Qt would start at; a click keeps the section clicked.
class HoursFirstTimeEdit : public QTimeEdit {
public:
    using QTimeEdit::QTimeEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QTimeEdit::focusInEvent(event);
        if (event->reason() != Qt::MouseFocusReason)
            setCurrentSection(QDateTimeEdit::HourSection);
    }
};

} // namespace

TimePickerDialog::TimePickerDialog(const QTime& initialTime, QWidget* parent)
    : CentredDialog(parent), m_edit(new HoursFirstTimeEdit(initialTime, this))
{
    setWindowTitle(u"اختر الوقت"_s);
    m_edit->setObjectName(QStringLiteral("timeEdit"));
    m_edit->setAccessibleName(u"الوقت"_s);
    // A right-to-left time edit mirrors the order of its sections, which leaves the time reading
    // minutes before hours; the mirrored format gives back the written "09:30 م".
    m_edit->setLocale(westernDigitsArabic());
    m_edit->setLayoutDirection(Qt::RightToLeft);
    m_edit->setDisplayFormat(QStringLiteral("AP mm:hh"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("موافق"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("إلغاء"), QDialogButtonBox::RejectRole)->setProperty("buttonKind", u"text"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        m_outcome = m_edit->time();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
}
