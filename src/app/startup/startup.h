#pragma once

#include <functional>
#include <optional>

#include <QString>

class QMainWindow;
class QWidget;

// The main window's title.
inline constexpr const char* programTitle = "Tovlira - PC Edition";

// Reads the environment asset into AppConfig and enforces the production rules. Gives the Arabic
// text that ends start-up, or none when the program may go on.
[[nodiscard]] std::optional<QString> loadEnvironment(const QString& resourcePath);

// Not full screen or minimised, titled, fitted to its screen with its frame (WindowFitter),
// shown and focused.
void setUpWindow(QMainWindow& window);

// The bootstrap inside one guard: the production rules, the monitoring service, the service
// registration (configure), the start-up event and the root view (buildRoot). Any error is
// recorded with phase "initialization" and gives the start-up error view instead.
[[nodiscard]] QWidget* initializeApp(const std::function<void()>& configure,
                                     const std::function<QWidget*()>& buildRoot);

// Everything start-up does once the toolkit is up: the settings, the window and the bootstrap.
// Gives the exit code when start-up ends early, else none with the window shown.
[[nodiscard]] std::optional<int> startTovlira(QMainWindow& window);

// The whole start-up; the return value is the process's exit code.
int runTovlira(int argc, char** argv);
