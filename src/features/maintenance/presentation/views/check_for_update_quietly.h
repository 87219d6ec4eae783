#pragma once

#include <memory>

class QWidget;
class SilentUpdateCheckCubit;

// Checks for a newer version now and, when one is offered while the page is still shown, opens
// the update dialog over it; nothing is shown otherwise.
void checkForUpdateQuietly(QWidget* page, std::shared_ptr<SilentUpdateCheckCubit> check);
