#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/file_picker.h"

// Answers every request for a file at once with `answer` (none: the user cancelled).
class RecordingFilePicker : public FilePicker {
public:
    [[nodiscard]] std::optional<QString> pickFile(const Request& request) override
    {
        requests << request.extensions;
        filterNames << request.filterName;
        titles << request.title;
        startFolders << request.startIn;
        return answer;
    }

    std::optional<QString> answer;
    QList<QStringList> requests;
    QStringList filterNames;
    QStringList titles;
    QList<StartFolder> startFolders;
};
