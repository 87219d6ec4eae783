#pragma once

#include <exception>
#include <optional>

#include <QByteArray>
#include <QString>

// The one hierarchy that data sources and services throw. The text form (class name, ": ",
// message) is what a user reads when a use case turns an unexpected exception into a failure.
class AppException : public std::exception {
public:
    explicit AppException(QString message);

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] virtual QString typeName() const = 0;
    [[nodiscard]] virtual QString toString() const;
    [[nodiscard]] const char* what() const noexcept override;

private:
    QString m_message;
    mutable QByteArray m_what;
};

#define TOVLIRA_DECLARE_EXCEPTION(Name)                                                                                \
    class Name : public AppException {                                                                                 \
    public:                                                                                                            \
        using AppException::AppException;                                                                              \
        [[nodiscard]] QString typeName() const override { return #Name; }                                              \
    };

TOVLIRA_DECLARE_EXCEPTION(ServerException)
TOVLIRA_DECLARE_EXCEPTION(ValidationException)
TOVLIRA_DECLARE_EXCEPTION(AuthException)
TOVLIRA_DECLARE_EXCEPTION(NotFoundException)
TOVLIRA_DECLARE_EXCEPTION(PermissionException)
TOVLIRA_DECLARE_EXCEPTION(BusinessLogicException)

#undef TOVLIRA_DECLARE_EXCEPTION

class ConflictException : public AppException {
public:
    explicit ConflictException(QString message, std::optional<QString> code = std::nullopt);

    [[nodiscard]] const std::optional<QString>& code() const { return m_code; }
    [[nodiscard]] QString typeName() const override { return "ConflictException"; }
    [[nodiscard]] QString toString() const override;

private:
    std::optional<QString> m_code;
};

// The text form of any caught error: the program's own exceptions by their text form, anything
// else by what() (the engine's and the library's own messages).
[[nodiscard]] QString errorText(const std::exception& error);
