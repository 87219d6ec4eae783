/*
 * Builds the shell every date dialog shares and runs its mode switching: a heading row with the
 * mode button, a stacked body with the overview page at index 0 and the typing page at index 1,
 * then the cancel and confirm buttons. A subclass passes its two pages through setBodies and
 * supplies enterTyping, confirm and updateModeButton. The mode button calls showTyping(false) or
 * the subclass's enterTyping, and the confirm button closes the dialog only when confirm() agrees.
 * After each page change the dialog resizes to fit that page.
 */
#include "app/date_time/date_dialog_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/date_time/date_texts_view.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/fit_to_current_page.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/tab_stops.h"
#include "core/date_time_texts.h"

using namespace Qt::StringLiterals;

DateDialogFrame::DateDialogFrame(const QString& title, int width, QDateTime firstDate, QDateTime lastDate,
                                 QWidget* parent)
    : CentredDialog(parent), m_firstDate(std::move(firstDate)), m_lastDate(std::move(lastDate)),
      m_modeButton(new QToolButton(this)), m_body(new QStackedWidget(this))
{
    setWindowTitle(title);
    // At least the width the caller asks for; wider when the month calendar needs it.
    setMinimumWidth(width);
    setObjectName(QStringLiteral("dateDialog"));
    QFont titleFont = AppTheme::font(AppTheme::TextStyle::TitleLarge);
    titleFont.setBold(true);
    auto* heading = new QLabel(title, this);
    heading->setFont(titleFont);
    heading->setWordWrap(true);
    m_modeButton->setObjectName(QStringLiteral("modeButton"));
    m_modeButton->setIconSize(QSize(24, 24));

    auto* header = new QHBoxLayout;
    header->addWidget(heading, 1);
    header->addWidget(m_modeButton);

    m_cancelButton = new QPushButton(QStringLiteral("إلغاء"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setProperty("buttonKind", u"text"_s);
    m_okButton = new QPushButton(QStringLiteral("موافق"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_okButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addLayout(header);
    layout->addWidget(m_body);
    layout->addLayout(buttons);

    // The one button toggles. From typing it goes back to the overview without checking the typed
    // text; from the overview the subclass prepares its fields and enters typing.
    connect(m_modeButton, &QToolButton::clicked, this, [this] {
        if (isTyping())
            showTyping(false);
        else
            enterTyping();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_okButton, &QPushButton::clicked, this, &DateDialogFrame::confirmAndClose);
}

// When confirm() gives false the dialog stays open, showing whatever errors confirm set.
void DateDialogFrame::confirmAndClose()
{
    if (confirm())
        accept();
}

bool DateDialogFrame::isTyping() const
{
    // Index 1 is the typing page only because setBodies adds the overview first.
    return m_body->currentIndex() == 1;
}

void DateDialogFrame::setBodies(QWidget* overview, QWidget* typing)
{
    // Called from the subclass constructor, after this constructor has built the layout. Adding
    // the pages in this order fixes the index that isTyping reads.
    m_body->addWidget(overview);
    m_body->addWidget(typing);
    fitBody();
    // Made after the buttons, the bodies' controls still come before them, as they read.
    const QList<QWidget*> bodyStops = tabStopsIn(*m_body);
    // The last tab stop of either page leads to cancel. When the pages have no stops at all, a
    // null widget is passed as the start of the chain.
    QWidget::setTabOrder(bodyStops.isEmpty() ? nullptr : bodyStops.last(), m_cancelButton);
    QWidget::setTabOrder(m_cancelButton, m_okButton);
}

// The body that comes takes the focus, in its first control: the first date field when typing.
void DateDialogFrame::showTyping(bool typing)
{
    m_body->setCurrentIndex(typing ? 1 : 0);
    fitBody();
    updateModeButton();
    focusFirstControlIn(*m_body->currentWidget());
}

// The dialog takes the height of the body shown, not of the taller one, so a short body is not
// stretched apart.
void DateDialogFrame::fitBody()
{
    fitToCurrentPage(m_body);
    // Activating the layout first makes adjustSize read the size hint of the page just shown
    // rather than a stale one.
    if (layout())
        layout()->activate();
    adjustSize();
}

bool DateDialogFrame::isOutsideWindow(const QDate& date) const
{
    // The day's first moment: 00:00 does not exist on a day whose clock jumps over midnight.
    const QDateTime start = date.startOfDay();
    // A day counts as inside only when its first moment lies between the two inclusive ends. So a
    // window that ends exactly at some day's start still includes that day.
    return start < m_firstDate || start > m_lastDate;
}

std::optional<QDate> DateDialogFrame::checkDateField(FormField* field, const QString& requiredText,
                                                     const QString& outsideText) const
{
    // The text is parsed before the checks, but the empty case is tested first, so an empty field
    // shows requiredText and not the invalid-format text. Each call shows at most one error, and a
    // success clears any earlier error.
    const QString text = field->text().trimmed();
    const std::optional<QDate> date = parseFlexibleDate(text);
    if (text.isEmpty())
        field->setError(requiredText);
    else if (!date)
        field->setError(invalidDateText());
    else if (isOutsideWindow(*date))
        field->setError(outsideText);
    else {
        field->setError(std::nullopt);
        return date;
    }
    return std::nullopt;
}

void DateDialogFrame::setModeButton(bool typing, const QString& overviewTip, const QString& typingTip)
{
    // The icon shows where the button leads: the calendar icon while typing, the edit icon on the
    // overview.
    m_modeButton->setIcon(appIcon(typing ? AppIcon::Calendar : AppIcon::Edit, AppTheme::primary));
    m_modeButton->setToolTip(typing ? typingTip : overviewTip);
}
