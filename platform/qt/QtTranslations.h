// Qt's own translations, so that its standard dialogs and buttons speak the
// user's language as the system's own dialogs would.
#pragma once

class QCoreApplication;

// Installs Qt's translations (qtbase) for the system locale from Qt's
// translations folder. Where there are none for the locale, Qt stays in
// English, silently. The program's own captions are never translated.
void InstallQtTranslations(QCoreApplication& app);
