#pragma once
// Where the window's file dialogs start: cards in the folder a card was last opened from or saved
// to, the sheet's picture and PDF in the folder either was last saved to, both kept in the
// settings. Before any, cards start in the user's Documents folder and the sheet's files in the
// Pictures folder (Documents when there is none); a kept folder that is gone counts as none.
// Never the working folder, which for a program started from the Start menu is its install folder.
#include <QString>

namespace perumoa {

class SettingsFile;

class FileFolders {
public:
    enum class Kind { Card, Sheet };

    // Keeps the folders in `settings` from now on; without settings they are kept for this run only.
    void KeepIn(SettingsFile& settings) { m_settings = &settings; }

    QString Folder(Kind kind) const;
    // `file` was opened or saved through a dialog of `kind`: its folder is where the next one starts.
    void Used(Kind kind, const QString& file);

private:
    SettingsFile* m_settings = nullptr;
    QString m_card;
    QString m_sheet;
};

} // namespace perumoa
