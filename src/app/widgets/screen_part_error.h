#pragma once

#include <functional>

#include <QString>

class QWidget;

// Builds a screen part; when building it throws, the error is recorded and the part is replaced:
// by FriendlyErrorView in production, by a plain box with the error's text elsewhere.
[[nodiscard]] QWidget* buildScreenPart(const std::function<QWidget*()>& build, const QString& library);

// The replacement for a screen part that failed with the given error text.
[[nodiscard]] QWidget* onScreenPartError(const QString& error, const QString& library);
