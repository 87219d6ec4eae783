#pragma once

#include <functional>
#include <optional>

#include <QString>

class QWidget;

// Asks for the name of the exam period that the printed schedule shows under its title. The
// handler gets the text as typed (possibly empty) on "طباعة", none when the dialog closed otherwise.
void askPeriodName(QWidget* parent, std::function<void(std::optional<QString>)> onClosed);
