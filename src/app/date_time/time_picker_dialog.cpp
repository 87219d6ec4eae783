#include "app/date_time/time_picker_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "app/date_time/date_texts_view.h"

using namespace Qt::StringLiterals;

TimePickerDialog::TimePickerDialog(const QTime& initialTime, QWidget* parent)
    : CentredDialog(parent), m_edit(new QTimeEdit(initialTime, this))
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
