#pragma once
// Qt's own dialogs and controls (the file chooser, standard buttons, message boxes, the text
// fields' menus, the calendar of date fields) speak Turkish on every till, whatever the
// machine's locale. The translations are Qt's, from the Debian package qt6-translations-l10n
// that is installed with the program; the names of months and days are the Turkish locale's.

// Makes Turkish the default locale and installs the translations on the running application
// once; false when the translations are not there (Qt's texts then stay English, the names of
// months and days Turkish).
bool LoadQtTranslations();
