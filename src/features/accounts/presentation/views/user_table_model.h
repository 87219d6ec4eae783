#pragma once

#include "app/widgets/table/row_table_model.h"
#include "features/accounts/domain/user_management.h"

// The accounts of the users page: full name (with the last sign-in under it when there is one),
// e-mail, the role in a chip (red for the administrator), college, creation date and the edit,
// reset-password and delete buttons.
class UserTableModel : public RowTableModel<UserManagement> {
public:
    static inline const QString resetPasswordAction = QStringLiteral("resetPassword");
    static constexpr int nameColumn = 0;
    static constexpr int emailColumn = 1;
    static constexpr int actionsColumn = 5;

    explicit UserTableModel(QObject* parent = nullptr);

    // The local day of the time as day/month/year without leading zeros, as the table shows dates.
    [[nodiscard]] static QString dateText(const QDateTime& time);
};
