#pragma once

#include <QString>

class AuthCubit;
class Navigator;
class QWidget;

// The user-guide address when the setting USER_GUIDE_URL is absent.
inline const QString defaultUserGuideUrl = QStringLiteral("https://tovlira.example/guide");

// Asks before signing out; signs out only on the confirm button and while the asking part is
// still shown.
void confirmLogout(QWidget* parent, AuthCubit& authCubit);
// Opens the user guide in the external browser when the launcher can; shows nothing otherwise.
void openUserGuide();
void goToBackupPage(Navigator& navigator);
