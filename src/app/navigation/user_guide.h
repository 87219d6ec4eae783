#pragma once

#include <QString>

// The user-guide address when the setting USER_GUIDE_URL is absent.
inline const QString defaultUserGuideUrl = QStringLiteral("https://www.tovlira.com/tovlira/guide");

// Opens the user guide in the external browser when the launcher can; shows nothing otherwise.
// The sign-in page, the side menu and the about page offer it.
void openUserGuide();
