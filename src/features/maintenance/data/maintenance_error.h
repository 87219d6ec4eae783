#pragma once

#include <stdexcept>

#include <QString>

// The plain error of the backup, Drive and update services: an Arabic message whose text form
// (what()) is "Exception: " followed by the message, the form their pages append to a prefix.
class MaintenanceError : public std::runtime_error {
public:
    explicit MaintenanceError(const QString& message);

    [[nodiscard]] const QString& message() const { return m_message; }
    // The text form, "Exception: " and the message.
    [[nodiscard]] QString text() const { return QString::fromUtf8(what()); }

private:
    QString m_message;
};

// A file-system failure, its text form the operation, the path and the system's reason.
class FileSystemError : public std::runtime_error {
public:
    FileSystemError(const QString& operation, const QString& path, const QString& reason);
};
