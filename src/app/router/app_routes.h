#pragma once

#include <vector>

#include "app/router/route.h"

// The window's route table. Only /login and /about lie outside the shell.
[[nodiscard]] const std::vector<Route>& appRoutes();
