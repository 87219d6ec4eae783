#pragma once

#include <exception>
#include <stdexcept>

#include <QString>

// The plain error of the backup, Drive and update services: an Arabic message whose text form
// (what(), for the log) is "Exception: " followed by the message.
class MaintenanceError : public std::runtime_error {
public:
    explicit MaintenanceError(const QString& message);

    [[nodiscard]] const QString& message() const { return m_message; }

private:
    QString m_message;
};

// What a user reads of an error the maintenance services throw: a MaintenanceError's own sentence,
// any other error as userErrorText() tells it.
[[nodiscard]] QString maintenanceUserText(const std::exception& error);
