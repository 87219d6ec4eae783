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
struct ServerFailure : Failure {
    explicit ServerFailure(QString message = {}, QString code = {}) : Failure(Kind::Server, std::move(message), std::move(code)) {}
};
struct ValidationFailure : Failure {
    explicit ValidationFailure(QString message = {}, QString code = {}) : Failure(Kind::Validation, std::move(message), std::move(code)) {}
};
struct AuthFailure : Failure {
    explicit AuthFailure(QString message = {}, QString code = {}) : Failure(Kind::Auth, std::move(message), std::move(code)) {}
};
struct UnknownFailure : Failure {
    explicit UnknownFailure(QString message = {}, QString code = {}) : Failure(Kind::Unknown, std::move(message), std::move(code)) {}
};
struct ConflictFailure : Failure {
    explicit ConflictFailure(QString message = {}, QString code = {}) : Failure(Kind::Conflict, std::move(message), std::move(code)) {}
};
struct PermissionFailure : Failure {
    explicit PermissionFailure(QString message = {}, QString code = {}) : Failure(Kind::Permission, std::move(message), std::move(code)) {}
};
struct BusinessLogicFailure : Failure {
    explicit BusinessLogicFailure(QString message = {}, QString code = {}) : Failure(Kind::BusinessLogic, std::move(message), std::move(code)) {}
};
