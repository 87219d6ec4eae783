/*
 * Keeps one hall's sections as text rows the user edits. load fills the rows and remembers the
 * hall id and seat count that validate and save use later; save refuses until load has run, since
 * the state starts as loading. Each edit copies the state, changes its rows and emits the copy.
 * save validates, marks the state as saving and writes the whole list, with each row's index
 * becoming its stored order.
 */
#include "features/records/halls/presentation/state/hall_sections_cubit.h"

#include <QSet>

#include "core/exceptions.h"
#include "features/records/halls/data/hall_section_ds.h"

using namespace Qt::StringLiterals;

namespace {

// A seat text as a whole number; blanks around the digits are ignored, an empty text gives none.
std::optional<int> seatNumber(const QString& text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

struct SeatSpan {
    int first;
    int last;
    // Spans are inclusive: 1–10 and 10–20 overlap, while 1–10 and 11–20 do not.
    [[nodiscard]] bool overlaps(const SeatSpan& other) const { return first <= other.last && last >= other.first; }
};

SectionRowDraft sectionDraftOf(const HallSection& section)
{
    // Seat numbers become text so that a loaded row edits like a typed one; the id ties the row to
    // its stored section.
    return {section.id, section.name, QString::number(section.startSeat), QString::number(section.endSeat)};
}

} // namespace

HallSectionsCubit::HallSectionsCubit(std::shared_ptr<HallSectionDS> dataSource, QObject* parent)
    : Cubit(HallSectionsState{}), m_dataSource(std::move(dataSource))
{
    setParent(parent);
}

void HallSectionsCubit::load(const QString& hallId, int totalSeats)
{
    m_hallId = hallId;
    m_totalSeats = totalSeats;
    HallSectionsState next = state();
    try {
        next.rows.clear();
        for (const HallSection& section : m_dataSource->getSections(hallId))
            next.rows.push_back(sectionDraftOf(section));
        next.loadError.reset();
    } catch (const std::exception& error) {
        // The rows are cleared again because the loop may have pushed some before the read threw.
        next.rows.clear();
        next.loadError = u"خطأ في جلب الأقسام: "_s + userErrorText(error);
    }
    // Loading ends on failure too, so only loadError tells the two outcomes apart.
    next.loading = false;
    emitState(std::move(next));
}

void HallSectionsCubit::addRow()
{
    // Only adding is gated here. The new row has no id, so save sends it with an empty id.
    if (state().canEdit())
        changeRows([](std::vector<SectionRowDraft>& rows) { rows.push_back({}); });
}

void HallSectionsCubit::removeRow(int index)
{
    changeRows([index](std::vector<SectionRowDraft>& rows) {
        if (index >= 0 && size_t(index) < rows.size())
            rows.erase(rows.begin() + index);
    });
}

void HallSectionsCubit::editRow(int index, const SectionRowDraft& row)
{
    changeRows([&](std::vector<SectionRowDraft>& rows) {
        if (index >= 0 && size_t(index) < rows.size())
            rows[size_t(index)] = row;
    });
}

std::optional<QString> HallSectionsCubit::validate() const
{
    const std::vector<SectionRowDraft>& rows = state().rows;
    std::vector<SeatSpan> spans;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString number = QString::number(i + 1);
        if (rows[i].name.trimmed().isEmpty())
            return u"اسم القسم "_s + number + u" مطلوب"_s;
        const std::optional<int> first = seatNumber(rows[i].firstSeat);
        const std::optional<int> last = seatNumber(rows[i].lastSeat);
        if (!first || !last)
            return u"أرقام المقاعد في القسم "_s + number + u" غير صحيحة"_s;
        if (*first < 1)
            return u"رقم بداية المقاعد يجب أن يكون أكبر من 0"_s;
        if (*last < *first)
            return u"رقم نهاية المقاعد يجب أن يكون أكبر من أو يساوي البداية في القسم "_s + number;
        // m_totalSeats comes from the last load and is 0 before any load, in which case every row
        // fails here.
        if (*last > m_totalSeats)
            return u"رقم نهاية المقاعد (%1) يتجاوز سعة القاعة (%2) في القسم %3"_s.arg(*last)
                .arg(m_totalSeats)
                .arg(number);
        spans.push_back({*first, *last});
    }
    // Each pair is tested once; with rows 1–20, 21–40 and 15–25, the third overlaps the first.
    for (size_t i = 0; i < spans.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (spans[i].overlaps(spans[j]))
                return u"يوجد تداخل في نطاقات المقاعد بين الأقسام"_s;
    // Trimmed names are compared case-sensitively, so a set smaller than the row count means two
    // rows share a name.
    QSet<QString> names;
    for (const SectionRowDraft& row : rows)
        names.insert(row.name.trimmed());
    if (names.size() < qsizetype(rows.size()))
        return u"لا يمكن تكرار أسماء الأقسام"_s;
    return std::nullopt;
}

SectionsSaveOutcome HallSectionsCubit::save()
{
    // A press during a save, or over a failed or unfinished load, does nothing and carries no
    // message.
    if (!state().canEdit() || state().saving)
        return {false, {}};
    if (const std::optional<QString> problem = validate())
        return {false, *problem};
    HallSectionsState saving = state();
    saving.saving = true;
    emitState(saving);

    QList<HallSection> sections;
    for (size_t i = 0; i < saving.rows.size(); ++i) {
        const SectionRowDraft& row = saving.rows[i];
        // validate has just parsed both seat texts, so both numbers are present here.
        sections.append({row.id.value_or(QString()), m_hallId, row.name.trimmed(), *seatNumber(row.firstSeat),
                         *seatNumber(row.lastSeat), int(i), std::nullopt});
    }
    try {
        (void)m_dataSource->saveSections(m_hallId, sections);
        return {true, u"تم حفظ الأقسام بنجاح"_s};
    } catch (const std::exception& error) {
        if (const std::optional<DiskFault> fault = diskFaultOf(error); fault && fault->saved)
            return {.saved = true, .message = fault->userText(), .withDiskError = true};
        // A failure that stored nothing clears saving, so the rows can be corrected and saved
        // again.
        HallSectionsState failed = state();
        failed.saving = false;
        emitState(std::move(failed));
        return {false, u"خطأ في حفظ الأقسام: "_s + userErrorText(error)};
    }
}

void HallSectionsCubit::changeRows(const std::function<void(std::vector<SectionRowDraft>&)>& change)
{
    HallSectionsState next = state();
    change(next.rows);
    emitState(std::move(next));
}
