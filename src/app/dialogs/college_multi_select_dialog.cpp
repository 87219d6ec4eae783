#include "app/dialogs/college_multi_select_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/dialogs/open_modal.h"
#include "app/theme/app_theme.h"

using namespace Qt::StringLiterals;

CollegeMultiSelectDialog::CollegeMultiSelectDialog(std::vector<College> colleges, const QStringList& selectedIds,
                                                   QWidget* parent)
    : QDialog(parent), m_selected(selectedIds)
{
    m_selected.removeDuplicates();
    setWindowTitle(title);
    auto* heading = new QLabel(title, this);
    heading->setFont(AppTheme::font(AppTheme::TextStyle::HeadlineSmall));

    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    for (const College& college : colleges) {
        auto* box = new QCheckBox(college.name.text(), column);
        box->setChecked(m_selected.contains(college.id));
        connect(box, &QCheckBox::toggled, this, [this, id = college.id](bool on) { setSelected(id, on); });
        columnLayout->addWidget(box);
        m_boxes.emplace_back(college.id, box);
    }
    columnLayout->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedWidth(300);
    scroll->setWidget(column);

    m_clearAll = new QPushButton(QStringLiteral("مسح الكل"), this);
    m_cancel = new QPushButton(QStringLiteral("إلغاء"), this);
    m_ok = new QPushButton(QStringLiteral("موافق"), this);
    m_clearAll->setProperty("buttonKind", u"text"_s);
    m_cancel->setProperty("buttonKind", u"text"_s);
    connect(m_clearAll, &QPushButton::clicked, this, &CollegeMultiSelectDialog::clearAll);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_outcome = m_selected;
        accept();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_clearAll);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->addWidget(heading);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
}

QCheckBox* CollegeMultiSelectDialog::checkBoxFor(const QString& collegeId) const
{
    for (const auto& [id, box] : m_boxes) {
        if (id == collegeId)
            return box;
    }
    return nullptr;
}

CollegeMultiSelectDialog* CollegeMultiSelectDialog::ask(QWidget* parent, std::vector<College> colleges,
                                                        const QStringList& selectedIds,
                                                        std::function<void(std::optional<QStringList>)> onClosed)
{
    return openModal(new CollegeMultiSelectDialog(std::move(colleges), selectedIds, parent), std::move(onClosed));
}

void CollegeMultiSelectDialog::setSelected(const QString& collegeId, bool selected)
{
    if (!selected)
        m_selected.removeAll(collegeId);
    else if (!m_selected.contains(collegeId))
        m_selected.append(collegeId);
}

void CollegeMultiSelectDialog::clearAll()
{
    m_selected.clear();
    for (const auto& [id, box] : m_boxes) {
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
}
