#pragma once
// The program's settings, each one named once here, read and written through the settings file.
// Nothing else spells a section or key of "dezezuv.ini".
#include <optional>

#include <QString>

#include "engine/RaceCard.h"
#include "settings/SettingsFile.h"

namespace perumoa {

class ProgramSettings {
public:
    explicit ProgramSettings(SettingsFile& file) : m_file(file) {}

    // Where the settings are kept, for messages.
    QString Path() const { return m_file.Path(); }

    // The PAT98 data folder as stored, normally ending in "\" ([DBDRV] DBDRV); "" when none.
    QString DataFolder() const;
    MaybeRefusal SetDataFolder(const QString& folder);

    // Whether figures are popularity ranks ("1") or finishing positions ("0") ([IPCHAKU] IPCHAKU);
    // nullopt when the file holds neither.
    std::optional<FigureKind> StoredFigureKind() const;
    MaybeRefusal SetFigureKind(FigureKind kind);

    // The download-corner member ID ([USER] IDNM).
    QString MemberId() const;
    MaybeRefusal SetMemberId(const QString& id);

    // A clear-text member password an earlier version kept in the file ([USER] PSWD); "" when none.
    QString ClearTextPassword() const;
    MaybeRefusal RemoveClearTextPassword();

    // The folder a card was last opened from or saved to ([FOLDER] CARD), and the one the result
    // sheet's picture or PDF was last saved to ([FOLDER] SHEET); "" when none.
    // A folder whose name Shift_JIS cannot hold (`Documents\𠮷田の馬券`) is kept in the same key
    // as "utf8:" and its UTF-8 percent-encoded, which this program reads back.
    QString CardFolder() const;
    MaybeRefusal SetCardFolder(const QString& folder);
    QString SheetFolder() const;
    MaybeRefusal SetSheetFolder(const QString& folder);
    // The folder a saved Web page or results page was last read from ([FOLDER] PAGE); "" when none.
    QString PageFolder() const;
    MaybeRefusal SetPageFolder(const QString& folder);
    // A folder as its key holds it, and back.
    static QString FolderSettingText(const QString& folder);
    static QString FolderOfSettingText(const QString& text);
    static constexpr const char* Utf8FolderTag = "utf8:";
    // The budget the 買い目 window splits into stakes, in yen ([BET] BUDGET): 100 to 1,000,000;
    // 1,000 when the file holds none or anything else.
    int Budget() const;
    MaybeRefusal SetBudget(int yen);
    // A race day's budget and the most one race of it may stake, in yen ([BET] DAYBUDGET and
    // [BET] RACECAP): 100 to 1,000,000; 0 (none set) when the file holds none or anything else, and
    // 0 written takes it away.
    int DayBudgetYen() const;
    MaybeRefusal SetDayBudgetYen(int yen);
    int RaceCapYen() const;
    MaybeRefusal SetRaceCapYen(int yen);

    // The figure kind a stored text stands for: a number equal to 1 or 0, spaces allowed.
    static std::optional<FigureKind> FigureKindFromText(const QString& text);

private:
    SettingsFile& m_file;
};

} // namespace perumoa
