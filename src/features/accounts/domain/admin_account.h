#pragma once

// The built-in main administrator's account as the sign-in and users pages treat it: while it has
// no password they offer setting the first one; a database without it (a build whose administrator
// login names no account there) is signed into with the accounts it has.
enum class AdminAccount { WithoutPassword, WithPassword, Missing };
