/*
 * Drives the three filter drop-downs of the courses page and turns user choices into signals. Each
 * combo lists an "all" entry at index 0 before its texts, so combo index i stands for entry i − 1.
 * The program and level texts are kept so an activated index can be mapped back to its string.
 * Filling is done with signals blocked, and only user activation emits collegeChosen,
 * programChosen or levelChosen.
 */
#include "features/records/courses/presentation/views/course_filter_bar.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/widgets/common_texts.h"
#include "app/widgets/form/form_combo.h"
#include "app/widgets/form/labelled_combo.h"

using namespace Qt::StringLiterals;

namespace {

// Entries "all" and then the texts; the selected text is shown, "all" when none is.
void fill(FormCombo* combo, const QString& all, const QStringList& texts, bool enabled, const QString& disabledHint,
          const std::optional<QString>& selected)
{
    // Keeps the programmatic refill and index change from emitting the combo's signals.
    const QSignalBlocker blocker(combo);
    combo->setEnabled(enabled);
    // A disabled combo shows the hint telling which choice must come first.
    combo->setPlaceholderText(enabled ? all : disabledHint);
    QList<FormCombo::Choice> choices;
    if (enabled) {
        choices.append({all});
        for (const QString& text : texts)
            choices.append({text});
    }
    combo->setChoices(choices);
    // Disabled gives -1, so the placeholder shows. With a selection, for example "B" in ["A",
    // "B"], the index is 1 + 1 = 2. A selected text missing from the list gives -1 + 1 = 0, which
    // is "all". No selection also gives 0.
    combo->setCurrentIndex(!enabled ? -1 : selected ? static_cast<int>(texts.indexOf(*selected)) + 1 : 0);
}

std::optional<QString> chosenText(const QStringList& texts, int index)
{
    // Index 0 (the "all" entry), -1 and out-of-range indexes all yield none; for example, index 2
    // yields texts[1].
    if (index <= 0 || index > texts.size())
        return std::nullopt;
    return texts[index - 1];
}

} // namespace

CourseFilterBar::CourseFilterBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"courseFilterBar"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(16);
    m_colleges = addLabelledCombo({u"الكلية"_s, u"school"_s, u"collegeFilter"_s}, row, this);
    m_colleges->setPlaceholderText(u"اختر كلية"_s);
    m_programs = addLabelledCombo({u"البرنامج"_s, u"menu_book"_s, u"programFilter"_s}, row, this);
    m_levels = addLabelledCombo({u"المستوى"_s, u"layers"_s, u"levelFilter"_s}, row, this);
    // Starts with no colleges, and with the program and level combos disabled under their hints.
    setColleges({});
    showPrograms({}, false, std::nullopt);
    showLevels({}, false, std::nullopt);

    connect(m_colleges, &QComboBox::activated, this,
            [this](int index) { emit collegeChosen(index > 0 ? std::optional<int>(index - 1) : std::nullopt); });
    connect(m_programs, &QComboBox::activated, this,
            [this](int index) { emit programChosen(chosenText(m_programTexts, index)); });
    connect(m_levels, &QComboBox::activated, this,
            [this](int index) { emit levelChosen(chosenText(m_levelTexts, index)); });
}

void CourseFilterBar::setColleges(const std::vector<College>& colleges)
{
    const QSignalBlocker blocker(m_colleges);
    QList<FormCombo::Choice> choices{{CommonTexts::allColleges}};
    for (const College& college : colleges)
        choices.append({college.name.text()});
    m_colleges->setChoices(choices);
    // -1 leaves the combo on its placeholder rather than on "all" until the user picks.
    m_colleges->setCurrentIndex(-1);
}

void CourseFilterBar::showPrograms(const QStringList& programs, bool collegeChosen,
                                   const std::optional<QString>& selected)
{
    m_programTexts = programs;
    fill(m_programs, u"كل البرامج"_s, programs, collegeChosen, u"اختر كلية أولاً"_s, selected);
}

void CourseFilterBar::showLevels(const QStringList& levels, bool programChosen, const std::optional<QString>& selected)
{
    m_levelTexts = levels;
    fill(m_levels, u"كل المستويات"_s, levels, programChosen, u"اختر برنامج أولاً"_s, selected);
}
