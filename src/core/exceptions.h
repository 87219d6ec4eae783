#pragma once

#include <exception>
#include <optional>

#include <QByteArray>
#include <QString>

#include "core/disk_fault.h"

// The kinds of the program's exceptions, by which repositories map them to failures.
enum class ExceptionKind { Server, Validation, Auth, NotFound, Conflict, Permission, BusinessLogic };

// The one hierarchy that data sources and services throw. The text form (class name, ": ",
// message) is for the log; a user reads the message alone.
class AppException : public std::exception {
public:
    explicit AppException(QString message);

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] virtual QString typeName() const = 0;
    [[nodiscard]] virtual ExceptionKind kind() const = 0;
    [[nodiscard]] virtual QString toString() const;
    [[nodiscard]] const char* what() const noexcept override;

private:
    QString m_message;
    mutable QByteArray m_what;
};

#define TOVLIRA_DECLARE_EXCEPTION(Name, Kind)                                                                          \
    class Name : public AppException {                                                                                 \
    public:                                                                                                            \
        using AppException::AppException;                                                                              \
        [[nodiscard]] QString typeName() const override { return QStringLiteral(#Name); }                              \
        [[nodiscard]] ExceptionKind kind() const override { return ExceptionKind::Kind; }                              \
    };

TOVLIRA_DECLARE_EXCEPTION(ServerException, Server)
TOVLIRA_DECLARE_EXCEPTION(ValidationException, Validation)
TOVLIRA_DECLARE_EXCEPTION(AuthException, Auth)
TOVLIRA_DECLARE_EXCEPTION(NotFoundException, NotFound)
TOVLIRA_DECLARE_EXCEPTION(PermissionException, Permission)
TOVLIRA_DECLARE_EXCEPTION(BusinessLogicException, BusinessLogic)

#undef TOVLIRA_DECLARE_EXCEPTION

class ConflictException : public AppException {
public:
    explicit ConflictException(QString message, std::optional<QString> code = std::nullopt);

    [[nodiscard]] const std::optional<QString>& code() const { return m_code; }
    [[nodiscard]] QString typeName() const override { return QStringLiteral("ConflictException"); }
    [[nodiscard]] ExceptionKind kind() const override { return ExceptionKind::Conflict; }
    [[nodiscard]] QString toString() const override;

private:
    std::optional<QString> m_code;
};

// A disk fault met by a data source or a store; its message is the Arabic sentence a user reads
// (its kind's, after what was being done).
class DiskFaultException : public ServerException {
public:
    DiskFaultException(DiskFault fault, const QString& message) : ServerException(message), m_fault(std::move(fault)) {}
    explicit DiskFaultException(DiskFault fault) : DiskFaultException(fault, fault.userText()) {}

    [[nodiscard]] const DiskFault& fault() const { return m_fault; }
    [[nodiscard]] QString typeName() const override { return QStringLiteral("DiskFaultException"); }

private:
    DiskFault m_fault;
};

// The text form of any caught error: the program's own exceptions by their text form, anything
// else by what() (the engine's and the library's own messages). For logs, not for users.
[[nodiscard]] QString errorText(const std::exception& error);

// What a user reads of a caught error: the program's own exceptions and a crypto library that
// cannot be loaded by their Arabic message, a disk fault by its kind's sentence; any other error (the storage engine's
// or a library's text, which means nothing to a user) by one plain sentence, so no class name and no engine text
// reaches a message.
[[nodiscard]] QString userErrorText(const std::exception& error);
