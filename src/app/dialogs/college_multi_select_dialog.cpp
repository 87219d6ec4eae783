/*
 * Builds a scrolling list with one checkbox per college and keeps the chosen ids in m_selected.
 * Every box toggle, the "all" box and clear-all change m_selected and then call showSelection,
 * which sets every box from it with signals blocked so the redraw does not loop back. The Filter
 * kind copies m_selected into m_outcome only when OK is pressed; the AllCollegesBox kind copies it
 * on finished, however the dialog closes. ask hands a new dialog and the close callback to
 * openModal.
 */
#include "app/dialogs/college_multi_select_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/dialogs/open_modal.h"
#include "app/theme/app_theme.h"
#include "app/widgets/common_texts.h"
#include "app/widgets/divider_line.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int minimumListWidth = 300;
constexpr int maximumListWidth = 640;

} // namespace

CollegeMultiSelectDialog::CollegeMultiSelectDialog(const QList<IdAndName>& colleges, const QStringList& selectedIds,
                                                   Kind kind, QWidget* parent)
    : CentredDialog(parent), m_selected(selectedIds)
{
    // Keeps the first place of each id, so the outcome lists each id once: {"a","b","a"} becomes
    // {"a","b"}; ids with no box stay in the list untouched.
    m_selected.removeDuplicates();
    setObjectName(u"collegeMultiSelectDialog"_s);
    setLayoutDirection(Qt::RightToLeft);
    auto* layout = new QVBoxLayout(this);
    // The Filter kind puts a heading inside the content; the other kind has only the window title
    // and puts the "all" box above the list.
    if (kind == Kind::Filter) {
        setWindowTitle(title);
        auto* heading = new QLabel(title, this);
        heading->setFont(AppTheme::font(AppTheme::TextStyle::HeadlineSmall));
        layout->setContentsMargins(24, 24, 24, 16);
        layout->addWidget(heading);
    } else {
        setWindowTitle(allCollegesBoxTitle);
        setMinimumWidth(400);
        addAllCollegesBox(layout);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // As wide as the longest name, within bounds; the list scrolls only upright.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list is built before setWidget so that its size hint can set the scroll area's width:
    // hint plus the upright scrollbar, clamped to 300..640; e.g. 200 + 15 gives 300, and 700 + 15
    // gives 640, with the sideways bar off and each box's tooltip holding the full name.
    QWidget* list = collegeList(colleges);
    scroll->setMinimumWidth(std::clamp(list->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width(),
                                       minimumListWidth, maximumListWidth));
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
    if (kind == Kind::Filter) {
        addFilterButtons(layout);
    } else {
        addOkButton(layout);
        // However the dialog closes, the ticks made in it are kept.
        connect(this, &QDialog::finished, this, [this] { m_outcome = m_selected; });
    }
    // The boxes start unticked, so this first call ticks those of the initial ids, and the "all"
    // box when there are none.
    showSelection();
}

QWidget* CollegeMultiSelectDialog::collegeList(const QList<IdAndName>& colleges)
{
    auto* list = new QWidget;
    auto* listLayout = new QVBoxLayout(list);
    for (const IdAndName& college : colleges) {
        auto* box = new QCheckBox(college.name, list);
        box->setObjectName(u"collegeBox_"_s + college.id);
        box->setToolTip(college.name);
        // The id is captured by value, so each box's toggle names its own college.
        connect(box, &QCheckBox::toggled, this, [this, id = college.id](bool on) { setSelected(id, on); });
        listLayout->addWidget(box);
        m_boxes.emplace_back(college.id, box);
    }
    listLayout->addStretch();
    return list;
}

void CollegeMultiSelectDialog::addFilterButtons(QVBoxLayout* layout)
{
    auto* clearAllButton = new QPushButton(QStringLiteral("مسح الكل"), this);
    auto* cancelButton = new QPushButton(CommonTexts::cancel, this);
    auto* okButton = new QPushButton(QStringLiteral("موافق"), this);
    clearAllButton->setObjectName(u"clearAllButton"_s);
    cancelButton->setObjectName(u"cancelButton"_s);
    okButton->setObjectName(u"okButton"_s);
    clearAllButton->setProperty("buttonKind", u"text"_s);
    cancelButton->setProperty("buttonKind", u"text"_s);
    connect(clearAllButton, &QPushButton::clicked, this, &CollegeMultiSelectDialog::clearAll);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Only this path sets m_outcome in the Filter kind; cancel or closing the window leaves it
    // empty.
    connect(okButton, &QPushButton::clicked, this, [this] {
        m_outcome = m_selected;
        accept();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clearAllButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(okButton);
    layout->addLayout(buttons);
}

void CollegeMultiSelectDialog::addAllCollegesBox(QVBoxLayout* layout)
{
    m_all = new QCheckBox(CommonTexts::allColleges, this);
    m_all->setObjectName(u"allCollegesBox"_s);
    m_all->setProperty("textRole", u"strong"_s);
    connect(m_all, &QCheckBox::toggled, this, [this](bool ticked) {
        // Unticking "كل الكليات" does nothing: a college's box is how a selection starts.
        if (ticked)
            m_selected.clear();
        // While the selection stays empty, this re-ticks the "all" box at once, so unticking it
        // snaps back.
        showSelection();
    });
    layout->addWidget(m_all);
    layout->addWidget(dividerLine(this));
}

void CollegeMultiSelectDialog::addOkButton(QVBoxLayout* layout)
{
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(u"موافق"_s, QDialogButtonBox::AcceptRole)->setObjectName(u"okButton"_s);
    // OK only accepts; the finished connection made in the constructor copies the selection.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

CollegeMultiSelectDialog* CollegeMultiSelectDialog::ask(QWidget* parent, const QList<IdAndName>& colleges,
                                                        const QStringList& selectedIds,
                                                        std::function<void(std::optional<QStringList>)> onClosed,
                                                        Kind kind)
{
    return openModal(new CollegeMultiSelectDialog(colleges, selectedIds, kind, parent), std::move(onClosed));
}

void CollegeMultiSelectDialog::setSelected(const QString& collegeId, bool selected)
{
    // Unticking removes every copy; ticking appends only if absent, so a re-ticked id moves to the
    // end: {"a","b"}, untick a, tick a gives {"b","a"}.
    if (!selected)
        m_selected.removeAll(collegeId);
    else if (!m_selected.contains(collegeId))
        m_selected.append(collegeId);
    showSelection();
}

void CollegeMultiSelectDialog::clearAll()
{
    m_selected.clear();
    showSelection();
}

void CollegeMultiSelectDialog::showSelection()
{
    // m_all exists only in the AllCollegesBox kind; it is ticked exactly when the selection is
    // empty.
    if (m_all) {
        const QSignalBlocker quiet(m_all);
        m_all->setChecked(m_selected.isEmpty());
    }
    for (const auto& [id, box] : m_boxes) {
        // Without the blocker, setChecked would emit toggled, calling setSelected and
        // showSelection again for every box.
        const QSignalBlocker quiet(box);
        box->setChecked(m_selected.contains(id));
    }
}
