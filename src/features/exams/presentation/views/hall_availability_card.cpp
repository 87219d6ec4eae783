/*
 * Builds a card of the halls that still have free seats: a centred title, then one box per hall
 * whose totalFreeSeats is above zero. Each box is headed by a highlighted seat badge and the
 * hall's name, followed by one row for each free range holding at least one seat. The helpers
 * nest: the constructor calls hallBox, which calls seatBadge for the head and rangeRow for each
 * range, and rangeRow calls seatBadge again in its plain kind. When no hall has a free seat, the
 * card shows a single message in place of any box. Looks are left to the "surfaceRole", "textRole"
 * and "badgeKind" properties the widgets carry.
 */
#include "features/exams/presentation/views/hall_availability_card.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/widgets/stored_text_label.h"
#include "core/bidi_text.h"

using namespace Qt::StringLiterals;

namespace {

// A rounded pill with the number above the word "مقعد".
QFrame* seatBadge(int seats, bool highlighted, QWidget* parent)
{
    // The kind is set on both the frame and its number label, so a style sheet can pick either one
    // out by "badgeKind"; the word label carries no kind and looks the same in both.
    const QString kind = highlighted ? u"highlight"_s : u"plain"_s;
    auto* badge = new QFrame(parent);
    badge->setProperty("surfaceRole", u"badge"_s);
    badge->setProperty("badgeKind", kind);
    auto* layout = new QVBoxLayout(badge);
    layout->setContentsMargins(14, 6, 14, 6);
    layout->setSpacing(0);
    auto* number = new QLabel(QString::number(seats), badge);
    number->setObjectName(u"seatBadgeNumber"_s);
    number->setProperty("textRole", u"badgeNumber"_s);
    number->setProperty("badgeKind", kind);
    number->setAlignment(Qt::AlignCenter);
    auto* word = new QLabel(u"مقعد"_s, badge);
    word->setProperty("textRole", u"badgeWord"_s);
    word->setAlignment(Qt::AlignCenter);
    layout->addWidget(number);
    layout->addWidget(word);
    return badge;
}

QFrame* rangeRow(const FreeSeatRange& range, QWidget* parent)
{
    auto* row = new QFrame(parent);
    row->setProperty("surfaceRole", u"hallRange"_s);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 10, 16, 10);
    // Start seat before end seat, as in "3 - 10" for a range from seat 3 to seat 10, passed
    // through rightToLeft before it is shown.
    auto* text = new QLabel(rightToLeft(u"%1 - %2"_s.arg(range.startSeat).arg(range.endSeat)), row);
    text->setObjectName(u"rangeText"_s);
    text->setProperty("textRole", u"rangeText"_s);
    // In reading order the count comes first, the range at the other end.
    layout->addWidget(seatBadge(range.seatCount(), false, row));
    layout->addStretch(1);
    layout->addWidget(text);
    return row;
}

QFrame* hallBox(const HallAvailability& hall, QWidget* parent)
{
    auto* box = new QFrame(parent);
    box->setObjectName(u"hallBox"_s);
    box->setProperty("surfaceRole", u"hallBox"_s);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(16, 12, 16, 12);
    auto* name = new StoredTextLabel(box);
    name->setStoredText(hall.hallName);
    name->setObjectName(u"hallName"_s);
    name->setProperty("textRole", u"hallName"_s);
    // A long name wraps within the column instead of widening the page.
    name->setWordWrap(true);
    name->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    // The hall's own badge is the highlighted kind and shows totalFreeSeats, while the badges of
    // its range rows are plain; the name takes the stretch, so it fills the width the badge
    // leaves.
    head->addWidget(seatBadge(hall.totalFreeSeats(), true, box));
    head->addWidget(name, 1);
    layout->addLayout(head);
    // A run without a seat of the pattern (seat 1 alone for even seats) offers nothing to book.
    for (const FreeSeatRange& range : hall.freeRanges) {
        if (range.seatCount() > 0)
            layout->addWidget(rangeRow(range, box));
    }
    return box;
}

} // namespace

HallAvailabilityCard::HallAvailabilityCard(const QList<HallAvailability>& halls, QWidget* parent) : QFrame(parent)
{
    setObjectName(u"hallAvailabilityCard"_s);
    setProperty("surfaceRole", u"hallCard"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    auto* title = new QLabel(u"نظرة تفصيلية على المقاعد المتاحة"_s, this);
    title->setProperty("textRole", u"hallCardTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    layout->addWidget(title);
    layout->addSpacing(4);
    // Uses the same test as the loop at the end, so the message shows exactly when the loop would
    // add no box: an empty list, or halls that all have zero free seats.
    const bool anyUsable =
        std::ranges::any_of(halls, [](const HallAvailability& hall) { return hall.totalFreeSeats() > 0; });
    if (!anyUsable) {
        auto* none = new QLabel(u"لا توجد قاعات متاحة."_s, this);
        none->setObjectName(u"noHallsText"_s);
        none->setAlignment(Qt::AlignCenter);
        layout->addWidget(none);
        // Returning here leaves the card with only its title and this message.
        return;
    }
    for (const HallAvailability& hall : halls) {
        if (hall.totalFreeSeats() > 0)
            layout->addWidget(hallBox(hall, this));
    }
}
