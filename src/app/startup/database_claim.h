#pragma once

class QMainWindow;
class SingleInstance;

// Takes the program's database for this process, for the window's life, before anything opens,
// mends or seeds it. Made at the very start: the lock is taken on a worker thread while the start
// goes on, and waited for only where the database is first needed.
class DatabaseClaim {
public:
    explicit DatabaseClaim(QMainWindow& window);

    // True when this process holds the database. Otherwise another running copy holds it: that copy
    // has been asked to come to the front, the user is told so, and the start ends there, having
    // touched nothing.
    [[nodiscard]] bool isOurs();

private:
    QMainWindow& m_window;
    SingleInstance* m_instance = nullptr; // the window's child; none when the database has no folder
};
