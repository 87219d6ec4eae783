#pragma once

class AuthCubit;
class Navigator;
class QWidget;

// Asks before signing out; signs out only on the confirm button and while the asking part is
// still shown.
void confirmLogout(QWidget* parent, AuthCubit& authCubit);
void goToBackupPage(Navigator& navigator);
