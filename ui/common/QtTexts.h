#pragma once
// Qt's own texts in Japanese, like the rest of the program: the standard buttons, the edit menus of
// the cells and the file, print and colour dialogs.
class QString;

namespace perumoa {

// Makes Japanese the default locale (dates, file types in the file dialog) and installs Qt's
// Japanese catalogue qtbase_ja.qm from Qt's translations folder (Debian: qt6-translations-l10n; on
// Windows built into the program), with the few texts that catalogue lacks. Call once, after the
// application object is made; the translators live as long as it. False when the catalogue is not
// installed: Qt then speaks English.
bool InstallJapaneseQtTexts();

// The folder the catalogue is looked for in.
QString QtTranslationsFolder();

} // namespace perumoa
