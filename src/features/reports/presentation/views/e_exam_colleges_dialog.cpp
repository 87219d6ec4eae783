/*
 * Builds a checkbox dialog over the given colleges: an 'all colleges' box, then a scrolling list
 * with one box per college keyed by id. m_selected is the single source of truth. Every toggle
 * edits it, and showSelection then rewrites every box from it with signals blocked. The 'all' box
 * is therefore ticked exactly when the selection is empty. The caller supplies the starting
 * selection, and OK only accepts the dialog.
 */
#include "features/reports/presentation/views/e_exam_colleges_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/widgets/common_texts.h"
#include "app/widgets/divider_line.h"

using namespace Qt::StringLiterals;

// Ids in selectedIds that match no college get no box, but they stay in m_selected and come back
// from outcome.
EExamCollegesDialog::EExamCollegesDialog(const std::vector<College>& colleges, QStringList selectedIds, QWidget* parent)
    : QDialog(parent), m_selected(std::move(selectedIds)), m_all(new QCheckBox(CommonTexts::allColleges, this))
{
    setObjectName(u"eExamCollegesDialog"_s);
    setWindowTitle(u"اختر الكليات"_s);
    setLayoutDirection(Qt::RightToLeft);
    setMinimumWidth(400);
    auto* layout = new QVBoxLayout(this);
    m_all->setObjectName(u"allCollegesBox"_s);
    m_all->setProperty("textRole", u"strong"_s);
    layout->addWidget(m_all);
    layout->addWidget(dividerLine(this));

    // The list is created without a parent. The scroll area takes ownership of it in setWidget.
    auto* list = new QWidget;
    auto* listLayout = new QVBoxLayout(list);
    for (const College& college : colleges) {
        auto* box = new QCheckBox(college.name.text(), list);
        // Each box's object name is the college id appended to a fixed prefix.
        box->setObjectName(u"collegeBox_"_s + college.id);
        listLayout->addWidget(box);
        m_boxes.push_back({college.id, box});
        connect(box, &QCheckBox::toggled, this, [this, id = college.id](bool ticked) {
            // The contains check keeps each id in the list once. removeAll drops every copy on
            // untick.
            if (ticked && !m_selected.contains(id))
                m_selected.append(id);
            else if (!ticked)
                m_selected.removeAll(id);
            showSelection();
        });
    }
    listLayout->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);

    // While the selection is empty, unticking 'all' leaves it empty, so showSelection ticks the
    // box again.
    connect(m_all, &QCheckBox::toggled, this, [this](bool ticked) {
        // Unticking "كل الكليات" does nothing: a college's box is how a selection starts.
        if (ticked)
            m_selected.clear();
        showSelection();
    });
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(u"موافق"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"okButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    showSelection();
}

// Signal blockers stop setChecked from firing the toggled handlers, which would edit m_selected
// and call back into this method.
void EExamCollegesDialog::showSelection()
{
    const QSignalBlocker blockAll(m_all);
    // The box is ticked only when no college is selected.
    m_all->setChecked(m_selected.isEmpty());
    for (const auto& [id, box] : m_boxes) {
        const QSignalBlocker block(box);
        box->setChecked(m_selected.contains(id));
    }
}
