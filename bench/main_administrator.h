#pragma once

#include <cstdio>
#include <cstdlib>

#include <QString>

#include "core/account_settings.h"
#include "features/accounts/presentation/state/auth_cubit.h"

// A new database's main administrator has no password yet: the first sign-in sets one of its own
// (not the default one, which the overview would warn of at each opening). A benchmark that could
// not sign in would measure the sign-in page instead, so it stops.
inline void signInAsMainAdministrator(AuthCubit& auth)
{
    const QString password = QStringLiteral("Centre#2026");
    (void)auth.setInitialAdminPassword(password);
    auth.login(AccountSettings::adminLogin(), password);
    if (!std::holds_alternative<Authenticated>(auth.state())) {
        std::fprintf(stderr, "the main administrator could not sign in\n");
        std::abort();
    }
}
