#pragma once

class QMainWindow;

// Takes the program's database for this process before anything opens, mends or seeds it, for
// the window's life. When another running copy holds it, that copy is asked to come to the front,
// the user is told so and false is returned: the start ends there, having touched nothing.
[[nodiscard]] bool claimTheDatabase(QMainWindow& window);
