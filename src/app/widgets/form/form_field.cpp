/*
 * Builds an outlined text field: an optional label over a line edit that can carry a leading icon,
 * a show/hide toggle and a suffix word, with a support line below for help, error and length
 * count. The constructor wires the edit's signals: user edits clear the error, Return emits
 * submitted(), and text changes update the counter when a maximum length is set. setError() sets
 * the support line's error and the edit's "invalid" style role together. setLoading() swaps the
 * leading icon for a turning ring driven by a timer made on first use, and an event filter paints
 * a focus ring on the eye toggle.
 */
#include "app/widgets/form/form_field.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/theme/app_theme.h"
#include "app/theme/style_role.h"
#include "app/widgets/form/field_line_edit.h"
#include "app/widgets/form/field_support_line.h"
#include "app/widgets/progress_ring.h"

namespace {

// Pixel diameter of the ring that stands in for the leading icon while loading.
constexpr int loadingRingDiameter = 20;

// Gap between label and input; levelWithInput() uses the same gap so its column lines up with the
// field.
constexpr int labelGap = 4;

// Pen width of the focus ring drawn around the eye button.
constexpr int eyeRingWidth = 2;

// "كلمة المرور *" names what the field holds as "كلمة المرور".
QString labelSubject(QString label)
{
    label = label.trimmed();
    // Strips marks repeatedly with a trim between them, so "Password * :" becomes "Password *" and
    // then "Password".
    while (label.endsWith(u'*') || label.endsWith(u':'))
        label = label.chopped(1).trimmed();
    return label;
}

QLabel* fieldLabel(const QString& text, QWidget* parent)
{
    // The real label and the blank spacer in levelWithInput() share this font, so both are the
    // same height.
    auto* label = new QLabel(text, parent);
    label->setFont(AppTheme::font(AppTheme::TextStyle::BodyMedium));
    return label;
}

} // namespace

QWidget* FormField::levelWithInput(QWidget* widget, const FormField& field, QWidget* parent)
{
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(labelGap);
    // A blank line as tall as the field's label, then a box as tall as its input with the widget
    // in its middle; the row centres the column as it centres the field.
    layout->addWidget(fieldLabel(QStringLiteral(" "), column));
    auto* box = new QWidget(column);
    // Polishing first lets the line edit's size hint include its style sheet before its height is
    // copied onto the box.
    field.lineEdit()->ensurePolished();
    box->setFixedHeight(field.lineEdit()->sizeHint().height());
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    // The widget is moved out of whatever parent it had into the centring box.
    widget->setParent(box);
    boxLayout->addWidget(widget, 0, Qt::AlignCenter);
    layout->addWidget(box);
    // A fixed policy keeps the column at label-plus-box height, so the row cannot stretch it out
    // of line with the field.
    column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return column;
}

FormField::FormField(const Options& options, QWidget* parent)
    : QWidget(parent), m_edit(new FieldLineEdit(this)),
      m_support(new FieldSupportLine(options.helpText, options.reserveErrorLine, this)),
      m_openEyeWhileHidden(options.openEyeWhileHidden)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(labelGap);
    if (!options.label.isEmpty()) {
        QLabel* label = fieldLabel(options.label, this);
        // The buddy lets the label's mnemonic move focus to the edit.
        label->setBuddy(m_edit);
        layout->addWidget(label);
    }
    m_edit->setPlaceholderText(options.hint);
    if (options.compact)
        m_edit->setProperty("fieldShape", QStringLiteral("compact"));
    // A given AppIcon wins over an icon name when both are set.
    if (options.icon)
        m_icon = appIcon(*options.icon, AppTheme::grey);
    else if (!options.iconName.isEmpty())
        m_icon = materialIcon(options.iconName, AppTheme::grey);
    // Only a field with an icon gets a leading action; setLoading() does nothing without one.
    if (!m_icon.isNull())
        m_leadingIcon = m_edit->addAction(m_icon, QLineEdit::LeadingPosition);
    if (options.maxLength > 0) {
        m_edit->setMaxLength(options.maxLength);
        // The counter shows 0 of the maximum at once; textChanged also fires on setText(), so a
        // preset text updates it.
        m_support->setCount(0, options.maxLength);
        connect(m_edit, &QLineEdit::textChanged, this, [this, maximum = options.maxLength](const QString& text) {
            m_support->setCount(static_cast<int>(text.size()), maximum);
        });
    }
    if (options.obscurable) {
        // The toggle's tooltip names the label without its marks, or a default subject when the
        // field has no label.
        m_toggleSubject = options.label.isEmpty() ? QStringLiteral("كلمة المرور") : labelSubject(options.label);
        m_toggle = m_edit->addAction(QIcon(), QLineEdit::TrailingPosition);
        connect(m_toggle, &QAction::triggered, this, [this] { setObscured(!isObscured()); });
        // Must come after the action exists, since setObscured() dereferences the toggle; it also
        // sets the first icon.
        setObscured(true);
        // Runs after addAction(), because the line edit creates the action's tool button only
        // then.
        makeToggleATabStop();
    }
    if (!options.suffix.isEmpty())
        addSuffix(options.suffix);
    layout->addWidget(m_edit);
    layout->addWidget(m_support);
    // textEdited fires only for user edits, so setText() keeps a shown error; clearing also drops
    // the "invalid" role.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { setError(std::nullopt); });
    // FormDialogFrame::addField() connects this signal to its submit request.
    connect(m_edit, &QLineEdit::returnPressed, this, &FormField::submitted);
}

void FormField::setLoading(bool loading)
{
    // Nothing happens without a leading icon or when the state would not change, so a second start
    // does not restart the ring.
    if (!m_leadingIcon || loading == isLoading())
        return;
    if (!loading) {
        // Reached only while loading, so the timer exists here.
        m_loadingTimer->stop();
        m_leadingIcon->setIcon(m_icon);
        return;
    }
    // The timer is made once and kept for later loads; the angle is not reset, so the ring resumes
    // where it stopped.
    if (!m_loadingTimer) {
        m_loadingTimer = new QTimer(this);
        m_loadingTimer->setInterval(progressRingStepMilliseconds);
        connect(m_loadingTimer, &QTimer::timeout, this, [this] {
            // Adds a step and wraps at 360, so the angle stays in 0 to 359.
            m_loadingAngle = (m_loadingAngle + progressRingStepDegrees) % 360;
            m_leadingIcon->setIcon(progressRingIcon(loadingRingDiameter, m_loadingAngle, AppTheme::primary));
        });
    }
    // Draws the first frame now instead of after one timer interval.
    m_leadingIcon->setIcon(progressRingIcon(loadingRingDiameter, m_loadingAngle, AppTheme::primary));
    m_loadingTimer->start();
}

bool FormField::isLoading() const
{
    return m_loadingTimer && m_loadingTimer->isActive();
}

QString FormField::text() const
{
    return m_edit->text();
}

void FormField::setText(const QString& text)
{
    m_edit->setText(text);
}

std::optional<QString> FormField::error() const
{
    return m_support->error();
}

void FormField::setError(const std::optional<QString>& error)
{
    m_support->setError(error);
    // The edit's "invalid" role is on exactly while an error is set.
    setStyleRole(m_edit, "invalid", error.has_value());
}

// The word sits inside the input at its end; the text stops short of it.
void FormField::addSuffix(const QString& text)
{
    // The suffix is a child of the edit, laid out by a layout placed on the edit itself, with the
    // stretch pushing it to the end.
    auto* suffix = new QLabel(text, m_edit);
    suffix->setObjectName(QStringLiteral("fieldSuffix"));
    suffix->setProperty("textRole", QStringLiteral("muted"));
    auto* row = new QHBoxLayout(m_edit);
    row->setContentsMargins(16, 0, 16, 0);
    row->addStretch();
    row->addWidget(suffix);
    // Text margins are not mirrored: the end is on the left in a right-to-left field.
    QMargins margins = m_edit->textMargins();
    // The text margin grows by the suffix width plus 8, e.g. a 40 px suffix reserves 48 px at the
    // end.
    const int room = suffix->sizeHint().width() + 8;
    if (m_edit->isRightToLeft())
        margins.setLeft(margins.left() + room);
    else
        margins.setRight(margins.right() + room);
    m_edit->setTextMargins(margins);
}

bool FormField::isObscured() const
{
    return m_edit->echoMode() == QLineEdit::Password;
}

void FormField::setObscured(bool obscured)
{
    m_edit->setEchoMode(obscured ? QLineEdit::Password : QLineEdit::Normal);
    // With the default option the open eye shows while hidden and the struck eye while shown; the
    // password-dialog option reverses this.
    const bool openEye = obscured == m_openEyeWhileHidden;
    m_toggle->setIcon(appIcon(openEye ? AppIcon::Visibility : AppIcon::VisibilityOff, AppTheme::grey));
    // The tooltip names what a click does (show or hide), followed by the subject.
    m_toggle->setToolTip((obscured ? QStringLiteral("إظهار ") : QStringLiteral("إخفاء ")) + m_toggleSubject);
}

// The line edit makes its side buttons no Tab stops and draws them without the style; the eye,
// which the mouse can use, is a Tab stop after the input and draws the theme's ring.
void FormField::makeToggleATabStop()
{
    // Finds the tool button the line edit made for the toggle among its direct children by its
    // default action.
    for (QToolButton* side : m_edit->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (side->defaultAction() != m_toggle)
            continue;
        side->setObjectName(QStringLiteral("visibilityToggle"));
        // Tab focus only: Tab reaches the eye, a mouse click does not take focus.
        side->setFocusPolicy(Qt::TabFocus);
        side->installEventFilter(this);
    }
}

// Drawn before the button paints its icon over it.
bool FormField::eventFilter(QObject* watched, QEvent* event)
{
    auto* side = qobject_cast<QToolButton*>(watched);
    // Painting only while focused and then passing the event on lets the button draw its icon over
    // the ring.
    if (side && event->type() == QEvent::Paint && side->hasFocus()) {
        QPainter painter(side);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(AppTheme::focus, eyeRingWidth));
        // Inset by one pixel so the 2 px pen is not clipped at the edges; corners of radius 4.
        painter.drawRoundedRect(QRectF(side->rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
    return QWidget::eventFilter(watched, event);
}
