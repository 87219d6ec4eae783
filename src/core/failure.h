#pragma once

#include <QString>

// The failure side of every use case and repository: a message and a machine code.
class Failure {
public:
    enum class Kind { Server, Validation, Auth, Unknown, Conflict, Permission, BusinessLogic };

    Failure(Kind kind, QString message, QString code);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] const QString& code() const { return m_code; }
    // The fixed text of a known code, else the message, else the kind's default text.
    [[nodiscard]] QString userMessage() const;
    [[nodiscard]] QString kindName() const;
    [[nodiscard]] QString toString() const;

    bool operator==(const Failure&) const = default;

private:
    Kind m_kind;
    QString m_message;
    QString m_code;
};

// The seven kinds, as thin subclasses that slice into a plain Failure value.
template <Failure::Kind failureKind> struct FailureOfKind : Failure {
    explicit FailureOfKind(QString message = {}, QString code = {})
        : Failure(failureKind, std::move(message), std::move(code))
    {
    }
};
using ServerFailure = FailureOfKind<Failure::Kind::Server>;
using ValidationFailure = FailureOfKind<Failure::Kind::Validation>;
using AuthFailure = FailureOfKind<Failure::Kind::Auth>;
using UnknownFailure = FailureOfKind<Failure::Kind::Unknown>;
using ConflictFailure = FailureOfKind<Failure::Kind::Conflict>;
using PermissionFailure = FailureOfKind<Failure::Kind::Permission>;
using BusinessLogicFailure = FailureOfKind<Failure::Kind::BusinessLogic>;
