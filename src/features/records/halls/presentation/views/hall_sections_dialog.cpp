/*
 * Shows one hall's sections editor. A stacked body switches between a loading ring, a load error,
 * an empty view and a scrolling list of row editors, and the switch follows the editor holder's
 * state each time it reports a change. Typing reports a whole row back to the holder, and adding
 * or removing a row goes through the holder, which is read again afterwards. Saving asks the
 * holder for an outcome; on success the onSaved callback runs, the dialog accepts and a notice
 * appears on the page beneath it.
 */
#include "features/records/halls/presentation/views/hall_sections_dialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/busy_button.h"
#include "app/widgets/common_texts.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/progress_ring.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/status_view.h"
#include "app/widgets/tab_stops.h"
#include "features/records/halls/presentation/state/hall_sections_cubit.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int sectionsDialogWidth = 720;
constexpr int bodyHeight = 360;

FormField* sectionSeatField(const QString& label, const QString& text, QWidget* parent)
{
    // Digits with optional spaces around them pass, and so does empty text, so a field can be
    // cleared while typing: "12" and " 12 " pass, "1a" is refused.
    auto* field = new FormField({.label = label}, parent);
    field->setText(text);
    field->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\s*[0-9]*\\s*"_s), field->lineEdit()));
    field->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    return field;
}

} // namespace

HallSectionsDialog::HallSectionsDialog(const HallManagement& hall, std::shared_ptr<HallSectionsCubit> editor,
                                       std::function<void()> onSaved, QWidget* parent)
    : ResponsiveDialog(u"أقسام القاعة: "_s + hall.name, parent), m_editor(std::move(editor)),
      m_onSaved(std::move(onSaved)), m_body(new QStackedWidget(this)), m_loading(new QWidget(this)),
      m_loadError(new QLabel(this)), m_empty(new StatusView(this)), m_rowsPage(new QWidget(this)),
      m_rows(new QVBoxLayout)
{
    setObjectName(u"hallSectionsDialog"_s);
    setDialogWidth(sectionsDialogWidth);

    auto* ringLayout = new QVBoxLayout(m_loading);
    ringLayout->addWidget(new ProgressRing(32, m_loading), 0, Qt::AlignCenter);
    m_loadError->setObjectName(u"sectionsLoadError"_s);
    m_loadError->setProperty("textRole", u"danger"_s);
    m_loadError->setWordWrap(true);
    m_loadError->setAlignment(Qt::AlignCenter);
    m_empty->setObjectName(u"sectionsEmptyView"_s);
    m_empty->setContent({.icon = u"info"_s,
                         .title = u"لا توجد أقسام — القاعة تعمل كوحدة واحدة"_s,
                         .buttonText = u"إضافة أول قسم"_s,
                         .buttonIcon = u"add"_s});
    connect(m_empty, &StatusView::buttonClicked, this, &HallSectionsDialog::addRow);

    auto* scroll = new QScrollArea(m_rowsPage);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget(scroll);
    auto* listLayout = new QVBoxLayout(list);
    // m_rows was made without a parent, and adding it here gives it to the list's layout.
    listLayout->addLayout(m_rows);
    listLayout->addStretch();
    m_rows->setSpacing(8);
    scroll->setWidget(list);
    auto* rowsLayout = new QVBoxLayout(m_rowsPage);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->addWidget(scroll);

    // showState picks a page by widget, not by index, so the order they are added in does not
    // matter.
    for (QWidget* page : {m_loading, static_cast<QWidget*>(m_loadError), static_cast<QWidget*>(m_empty), m_rowsPage})
        m_body->addWidget(page);
    m_body->setMinimumHeight(bodyHeight);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildHeading(hall));
    layout->addWidget(m_body, 1);
    setContent(content);
    // The footer must be built before the first showState, which enables and disables m_addRow and
    // m_save.
    setButtonBar(buildFooter());

    // The connection comes before load, so whatever state load reports is shown. The first
    // showState always rebuilds, because m_shownRows starts at -1 and even zero rows differ from
    // it.
    connect(m_editor.get(), &StateHolder::stateChanged, this, &HallSectionsDialog::showState);
    showState();
    m_editor->load(hall.id, hall.totalSeats);
}

HallSectionsDialog::~HallSectionsDialog()
{
    // Closing the holder here ends its work with the dialog, whether it was accepted or rejected.
    m_editor->close();
}

QWidget* HallSectionsDialog::buildHeading(const HallManagement& hall)
{
    auto* heading = new QWidget(this);
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(heading);
    icon->setPixmap(materialPixmap(u"grid_view", AppTheme::roleColor(u"primary"), 20));
    row->addWidget(icon);
    auto* capacity = new QLabel(u"السعة الكلية: %1 مقعد — الأقسام اختيارية"_s.arg(hall.totalSeats), heading);
    capacity->setProperty("textRole", u"muted"_s);
    row->addWidget(capacity, 1);
    auto* close = new QToolButton(heading);
    close->setObjectName(u"closeSectionsButton"_s);
    close->setIcon(materialIcon(u"close", AppTheme::roleColor(u"textVariant")));
    close->setAutoRaise(true);
    close->setToolTip(u"إغلاق الأقسام دون حفظ"_s);
    // The close button rejects, like Cancel, so nothing is saved.
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    return heading;
}

QWidget* HallSectionsDialog::buildFooter()
{
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    m_addRow = new QPushButton(materialIcon(u"add", AppTheme::roleColor(u"primary"), 18), u"إضافة قسم"_s, footer);
    m_addRow->setObjectName(u"addSectionButton"_s);
    m_addRow->setProperty("buttonKind", u"outlined"_s);
    connect(m_addRow, &QPushButton::clicked, this, &HallSectionsDialog::addRow);
    row->addWidget(m_addRow);
    row->addStretch();
    auto* cancel = new QPushButton(CommonTexts::cancel, footer);
    cancel->setObjectName(u"cancelSectionsButton"_s);
    cancel->setProperty("buttonKind", u"text"_s);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(cancel);
    m_save = new BusyButton(CommonTexts::save, footer);
    m_save->setObjectName(u"saveSectionsButton"_s);
    m_save->setIcon(materialIcon(u"save", AppTheme::roleColor(u"onPrimary"), 18));
    connect(m_save, &QPushButton::clicked, this, &HallSectionsDialog::save);
    row->addWidget(m_save);
    // With auto-default off, Return typed in a field does not press one of these buttons.
    for (QPushButton* button : {m_addRow, cancel, static_cast<QPushButton*>(m_save)})
        button->setAutoDefault(false);
    return footer;
}

QWidget* HallSectionsDialog::rowEditor(int index, const SectionRowDraft& row)
{
    auto* editor = new QFrame(m_rowsPage);
    editor->setObjectName(u"sectionRow%1"_s.arg(index));
    editor->setProperty("card", true);
    auto* layout = new QHBoxLayout(editor);
    auto* number = new QLabel(QString::number(index + 1), editor);
    number->setProperty("surfaceRole", u"numberBadge"_s);
    number->setAlignment(Qt::AlignCenter);

    auto* name = new FormField({.label = u"اسم القسم"_s, .hint = u"مثال: A-S1"_s}, editor);
    name->setObjectName(u"sectionName"_s);
    name->setText(row.name);
    FormField* first = sectionSeatField(u"من مقعد"_s, row.firstSeat, editor);
    first->setObjectName(u"sectionFirstSeat"_s);
    FormField* last = sectionSeatField(u"إلى مقعد"_s, row.lastSeat, editor);
    last->setObjectName(u"sectionLastSeat"_s);
    layout->addWidget(FormField::levelWithInput(number, *name, editor));
    layout->addWidget(name, 2);
    layout->addWidget(first, 1);
    layout->addWidget(last, 1);
    // The lambda sends all three current texts with the row's id, so each edit replaces the whole
    // row at that index. The index stays right because the editors are rebuilt whenever the row
    // count changes.
    auto report = [this, index, id = row.id, name, first, last] {
        m_editor->editRow(index, {id, name->text(), first->text(), last->text()});
    };
    for (FormField* field : {name, first, last})
        connect(field->lineEdit(), &QLineEdit::textEdited, this, report);
    // Every row has these fields: each is named after its row.
    name->lineEdit()->setAccessibleName(u"اسم القسم %1"_s.arg(index + 1));
    first->lineEdit()->setAccessibleName(u"من مقعد في القسم %1"_s.arg(index + 1));
    last->lineEdit()->setAccessibleName(u"إلى مقعد في القسم %1"_s.arg(index + 1));

    auto* remove = new QToolButton(editor);
    remove->setObjectName(u"removeSectionButton"_s);
    remove->setIcon(materialIcon(u"delete", AppTheme::roleColor(u"danger")));
    remove->setAutoRaise(true);
    remove->setToolTip(u"حذف القسم %1"_s.arg(index + 1));
    // The index is captured by value; a rebuild makes new buttons with new indexes.
    connect(remove, &QToolButton::clicked, this, [this, index] { removeRow(index); });
    layout->addWidget(FormField::levelWithInput(remove, *name, editor));
    return editor;
}

void HallSectionsDialog::showState()
{
    const HallSectionsState& state = m_editor->state();
    m_addRow->setEnabled(state.canEdit());
    m_save->setBusy(state.saving);
    // Save stays disabled while a save runs, so it cannot be pressed twice.
    m_save->setEnabled(state.canEdit() && !state.saving);
    if (state.loading) {
        m_body->setCurrentWidget(m_loading);
    } else if (state.loadError) {
        m_loadError->setText(*state.loadError);
        m_body->setCurrentWidget(m_loadError);
    } else if (state.rows.empty()) {
        m_body->setCurrentWidget(m_empty);
    } else {
        m_body->setCurrentWidget(m_rowsPage);
    }
    // Typing changes a row's texts only; the editors are built again when rows come or go.
    if (int(state.rows.size()) != m_shownRows)
        rebuildRows();
}

void HallSectionsDialog::rebuildRows()
{
    // A row's own delete button may be the one reporting, so its editor goes after the event.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        // Hiding at once takes the old editor out of view before its deferred deletion.
        item->widget()->hide();
        item->widget()->deleteLater();
        // This deletes only the layout item; the widget goes through deleteLater.
        delete item;
    }
    const std::vector<SectionRowDraft>& rows = m_editor->state().rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        QWidget* editor = rowEditor(int(i), rows[i]);
        m_rows->addWidget(editor);
        // Shown at once rather than after the event, so that it can take the focus.
        editor->show();
    }
    // Recording the count lets showState skip rebuilding on plain typing.
    m_shownRows = int(rows.size());
}

// The new row takes the focus in its name, where the user types next.
void HallSectionsDialog::addRow()
{
    m_editor->addRow();
    // Reads m_shownRows after the holder's addRow. If stateChanged has rebuilt the rows by then, a
    // fourth row gives 4 and index 3 gets the focus; focusRow ignores any index outside the list.
    focusRow(m_shownRows - 1);
}

// The focus goes to the row that takes the removed one's place, else to the one before it, else
// to the button that adds a first row.
void HallSectionsDialog::removeRow(int index)
{
    m_editor->removeRow(index);
    // Removing the only row leaves 0 shown, so the focus goes to the empty view's button.
    if (m_shownRows == 0)
        focusFirstControlIn(*m_empty);
    else
        focusRow(std::min(index, m_shownRows - 1));
}

void HallSectionsDialog::focusRow(int index)
{
    // Guards against an index past the rows actually laid out, including -1 when none are shown.
    if (index < 0 || index >= m_rows->count())
        return;
    focusFirstControlIn(*m_rows->itemAt(index)->widget());
}

void HallSectionsDialog::save()
{
    const SectionsSaveOutcome outcome = m_editor->save();
    if (!outcome.saved) {
        // A failed save with an empty message stays silent; the dialog stays open either way.
        if (!outcome.message.isEmpty())
            SnackBar::show(this, outcome.message, SnackBar::Kind::Error);
        return;
    }
    // The page is taken before accept so the notice can be shown on it once the dialog has closed.
    QWidget* page = parentWidget();
    if (m_onSaved)
        m_onSaved();
    accept();
    if (page)
        SnackBar::show(page, outcome.message, outcome.withDiskError ? SnackBar::Kind::Info : SnackBar::Kind::Success);
}
