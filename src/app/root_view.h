#pragma once

class QWidget;

// The root view of the window once the services are registered.
[[nodiscard]] QWidget* createRootView();
