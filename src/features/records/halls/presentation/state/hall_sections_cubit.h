#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "core/state_holder.h"
#include "features/records/halls/presentation/state/hall_sections_state.h"

class HallSectionDS;

// The sections editor of one hall: loads its sections into editable rows, checks them and saves
// them as the hall's whole set of sections.
class HallSectionsCubit : public Cubit<HallSectionsState> {
    Q_OBJECT
public:
    explicit HallSectionsCubit(std::shared_ptr<HallSectionDS> dataSource, QObject* parent = nullptr);

    void load(const QString& hallId, int totalSeats);
    void addRow();
    void removeRow(int index);
    void editRow(int index, const SectionRowDraft& row);
    // The first problem of the rows, or none: each row's name and seats in row order, then
    // overlaps, then repeated names.
    [[nodiscard]] std::optional<QString> validate() const;
    // Checks, then replaces the hall's sections by the rows in their order.
    [[nodiscard]] SectionsSaveOutcome save();

private:
    void changeRows(const std::function<void(std::vector<SectionRowDraft>&)>& change);

    std::shared_ptr<HallSectionDS> m_dataSource;
    QString m_hallId;
    int m_totalSeats = 0;
};
