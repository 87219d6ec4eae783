#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include <QString>

#include "core/state_holder.h"
#include "features/records/exam_types/presentation/state/exam_type_state.h"

class ExamTypeLocalDataSource;

// The exam types of one page, with a cache of the list last read; the holders of two pages do
// not share their caches.
class ExamTypeCubit : public Cubit<ExamTypeState, true> {
    Q_OBJECT
public:
    explicit ExamTypeCubit(std::shared_ptr<ExamTypeLocalDataSource> dataSource, QObject* parent = nullptr);

    // Reads the list unless one is already held and not empty (then nothing is emitted).
    void loadExamTypes();
    // Reads the list again whatever is held.
    void refreshExamTypes();
    // The held type whose name matches the trimmed name ignoring case; none for a blank name or one
    // the list does not hold.
    [[nodiscard]] std::optional<ExamType> heldExamType(const QString& name) const;
    // Reads the list again after another holder added a type; emits neither loading nor an error (a
    // list that cannot be read stays as it was).
    void refreshQuietly();
    void addExamType(const QString& name);
    void updateExamType(const ExamType& examType);
    void deleteExamType(const QString& id);

private:
    void readList();
    // Runs a write and gives its answer; when its change was stored though the disk reported an
    // error after it, reads the list back, tells the fault's sentence and gives none.
    template <class Write> auto written(Write&& write) -> std::optional<std::invoke_result_t<Write&>>;
    // Reads the list after a write; a failure is shown after the text of the write.
    void reloadAfterWrite(const QString& failurePrefix);

    std::shared_ptr<ExamTypeLocalDataSource> m_dataSource;
    std::vector<ExamType> m_examTypes;
    bool m_loaded = false;
};
