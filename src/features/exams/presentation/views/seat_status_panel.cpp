/*
 * Builds the card that reports the seat check for the current exam slot. The card has a fixed
 * head, and its body below is swapped whole by replaceBody. showState picks the body from the exam
 * state: an error with a retry button, the bare total, a comparison against the required seats, a
 * progress row, or the hint. m_showsHint keeps repeated hint states from rebuilding the hint, and
 * any other body clears it.
 */
#include "features/exams/presentation/views/seat_status_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/info_box.h"
#include "app/widgets/labelled_button.h"
#include "app/widgets/progress_ring.h"
#include "core/overloaded.h"

using namespace Qt::StringLiterals;

namespace {

QLabel* iconLabel(const QString& name, const QString& role, int size, QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(materialPixmap(name, AppTheme::roleColor(role), size));
    return icon;
}

// One column of the details box: a bold figure above its caption.
QWidget* detailFigure(const QString& objectName, int value, const QString& kind, const QString& caption,
                      QWidget* parent)
{
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Any int is shown, including a negative difference.
    auto* number = new QLabel(QString::number(value), column);
    number->setObjectName(objectName);
    number->setProperty("textRole", u"figure"_s);
    number->setProperty("figureKind", kind);
    number->setAlignment(Qt::AlignCenter);
    // A negative difference keeps its minus sign in front.
    number->setLayoutDirection(Qt::LeftToRight);
    auto* label = new QLabel(caption, column);
    label->setProperty("textRole", u"note"_s);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(number);
    layout->addWidget(label);
    return column;
}

} // namespace

SeatStatusPanel::SeatStatusPanel(QWidget* parent) : QFrame(parent), m_layout(new QVBoxLayout(this))
{
    setObjectName(u"seatStatusPanel"_s);
    setProperty("card", true);
    m_layout->setContentsMargins(16, 16, 16, 16);
    m_layout->setSpacing(16);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(iconLabel(u"event_seat"_s, u"primary"_s, 24, this));
    auto* title = new QLabel(u"حالة المقاعد المتاحة"_s, this);
    title->setProperty("textRole", u"cardTitle"_s);
    head->addWidget(title, 1);
    m_layout->addLayout(head);
    showHint();
}

void SeatStatusPanel::showState(const ExamState& state)
{
    std::visit(Overloaded{
                   [this](const ExamFailure& failed) { showFailure(failed.failure); },
                   [this](const SeatCountChecked& checked) {
                       // With no seats required, only the total available is shown. Any required
                       // count, even one below the total, gets the full comparison.
                       if (checked.required == 0)
                           showTotal(checked.available);
                       else
                           showComparison(checked);
                   },
                   [this](const SeatCheckInProgress&) { showProgress(); },
                   [this](const auto&) { showHint(); },
               },
               state);
}

void SeatStatusPanel::showFailure(const Failure& failure)
{
    // The retry button goes inside the error box and forwards its click as retryRequested. The
    // page reruns the seat check on that signal.
    auto* box = new InfoBox({u"error"_s, u"خطأ في التحقق من المقاعد"_s, {failure.userMessage()}, u"danger"_s}, this);
    auto* retry = labelledButton(u"إعادة المحاولة"_s, u"refresh"_s, u"text"_s, box);
    retry->setObjectName(u"seatRetryButton"_s);
    connect(retry, &QPushButton::clicked, this, &SeatStatusPanel::retryRequested);
    box->layout()->addWidget(retry);
    replaceBody(box);
}

void SeatStatusPanel::showTotal(int available)
{
    replaceBody(new InfoBox({u"info"_s,
                             u"إجمالي المقاعد المتاحة"_s,
                             {u"يوجد %1 مقعد متاح لهذا التوقيت في كل القاعات الامتحانية."_s.arg(available)},
                             u"info"_s},
                            this));
}

void SeatStatusPanel::showComparison(const SeatCountChecked& checked)
{
    // Exactly as many available as required counts as enough.
    const bool enough = checked.available >= checked.required;
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    const QString summary =
        enough ? u"المقاعد متاحة: %1 مقعد متاح من أصل %2 مطلوب"_s.arg(checked.available).arg(checked.required)
               : u"المقاعد غير كافية: ينقص %1 مقعد (متاح: %2، مطلوب: %3)"_s.arg(checked.required - checked.available)
                     .arg(checked.available)
                     .arg(checked.required);
    auto* status = new InfoBox({enough ? u"check_circle"_s : u"error"_s,
                                enough ? u"المقاعد متاحة"_s : u"المقاعد غير كافية"_s,
                                {summary},
                                enough ? u"success"_s : u"danger"_s},
                               body);
    status->setObjectName(u"seatStatusBox"_s);
    layout->addWidget(status);
    // The suggestions only appear when seats are short, and they come after the status box.
    if (!enough) {
        auto* suggestions = new InfoBox({u"lightbulb"_s,
                                         u"اقتراحات لحل المشكلة:"_s,
                                         {u"قلل عدد الطلاب إلى %1 أو أقل"_s.arg(checked.available),
                                          u"اختر وقت آخر في نفس اليوم"_s, u"اختر تاريخ آخر"_s},
                                         u"warning"_s},
                                        body);
        suggestions->setObjectName(u"seatSuggestions"_s);
        layout->addWidget(suggestions);
    }
    auto* details = new QFrame(body);
    details->setProperty("surfaceRole", u"note"_s);
    auto* detailsLayout = new QVBoxLayout(details);
    auto* heading = new QLabel(u"تفاصيل المقاعد:"_s, details);
    heading->setProperty("textRole", u"strong"_s);
    detailsLayout->addWidget(heading);
    auto* figures = new QHBoxLayout;
    // The difference is available minus required, so it is negative exactly when there are not
    // enough seats.
    const int difference = checked.available - checked.required;
    figures->addWidget(
        detailFigure(u"availableFigure"_s, checked.available, u"primary"_s, u"المقاعد المتاحة"_s, details));
    figures->addWidget(
        detailFigure(u"requiredFigure"_s, checked.required, u"warning"_s, u"المقاعد المطلوبة"_s, details));
    figures->addWidget(detailFigure(u"differenceFigure"_s, difference, difference < 0 ? u"danger"_s : u"success"_s,
                                    u"الفرق"_s, details));
    detailsLayout->addLayout(figures);
    layout->addWidget(details);
    replaceBody(body);
}

void SeatStatusPanel::showProgress()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new ProgressRing(20, row));
    layout->addWidget(new QLabel(u"جاري التحقق من المقاعد المتاحة..."_s, row), 1);
    replaceBody(row);
}

void SeatStatusPanel::showHint()
{
    if (m_showsHint)
        return;
    // replaceBody clears m_showsHint, so the flag must be set after it, never before.
    replaceBody(new InfoBox({u"info"_s, u"أدخل بيانات الامتحان للتحقق من توفر المقاعد"_s, {}, u"note"_s}, this));
    m_showsHint = true;
}

void SeatStatusPanel::replaceBody(QWidget* body)
{
    // The old body may hold the retry button whose click runs this: it is only taken out now.
    if (m_body) {
        m_body->hide();
        m_body->setParent(nullptr);
        m_body->deleteLater();
    }
    // The new body is added after the head, and it is the only body, because the old one left the
    // layout when it was unparented.
    m_body = body;
    // Every new body counts as a non-hint at first. showHint sets the flag back only for its own
    // body.
    m_showsHint = false;
    m_layout->addWidget(m_body);
}
