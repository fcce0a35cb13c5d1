#pragma once
// Qt's own dialogs and controls (the file chooser, standard buttons, message boxes, the text
// fields' menus) speak Turkish on every till, whatever the machine's locale. The translations
// are Qt's, from the Debian package qt6-translations-l10n that is installed with the program.

// Installs them on the running application once; false when they are not there (Qt's texts
// then stay English).
bool LoadQtTranslations();
