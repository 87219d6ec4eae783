#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// Asks the user for one existing file to open. The desktop implementation is an open-file dialog
// over the active window; tests register a recorder that answers at once.
class FilePicker {
public:
    // Where the dialog opens: a file fetched from elsewhere (a list to import) is most likely in
    // Downloads; the folder is Documents where there is no Downloads, and for everything else.
    enum class StartFolder { Documents, Downloads };

    struct Request {
        // The dialog's title, in the user's language.
        QString title;
        // Without a dot ("csv"); with a filter name they are offered together as one filter
        // ("الصور (*.png *.jpg)"). None: any file.
        QStringList extensions;
        QString filterName;
        StartFolder startIn = StartFolder::Documents;
    };

    virtual ~FilePicker() = default;
    // The chosen file's path, or none when the user cancelled.
    [[nodiscard]] virtual std::optional<QString> pickFile(const Request& request) = 0;
};
