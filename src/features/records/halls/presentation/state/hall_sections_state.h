#pragma once

#include <optional>
#include <vector>

#include <QString>

// One editable row of the sections editor: the stored section it came from (none for a row added
// in the editor) and its three texts as typed.
struct SectionRowDraft {
    std::optional<QString> id;
    QString name;
    QString firstSeat;
    QString lastSeat;

    bool operator==(const SectionRowDraft&) const = default;
};

struct HallSectionsState {
    bool loading = true; // until the first load ends
    bool saving = false;
    std::optional<QString> loadError;
    std::vector<SectionRowDraft> rows;

    // Rows can be added and saved only over a list that loaded, so a failed load never wipes the
    // stored sections.
    [[nodiscard]] bool canEdit() const { return !loading && !loadError; }

    bool operator==(const HallSectionsState&) const = default;
};

// What a press of the save button ended in: saved, or the message of the refusal or failure. A
// set stored though the disk reported an error after it is saved, with the disk's sentence.
struct SectionsSaveOutcome {
    bool saved = false;
    QString message;
    bool withDiskError = false;

    bool operator==(const SectionsSaveOutcome&) const = default;
};
