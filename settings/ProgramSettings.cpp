/*
 * Turns typed settings (folders, yen amounts, a figure kind) into the text values of the settings
 * file and back. Each accessor pairs a constant section and key with a small read or write helper,
 * so every call goes to the file anew and the only state is the reference to it. Text that does
 * not parse as an amount or a figure kind reads as a fallback, while setters hand back the file's
 * refusal, or nothing on success.
 */
#include "settings/ProgramSettings.h"

#include <cstring>

#include "engine/Stakes.h"
#include "formats/Cp932.h"

namespace perumoa {
namespace {

struct Key {
    const char* Section;
    const char* Name;
};

// Changing a section or key name here cuts users off from the values already in their files.
constexpr Key DataFolderKey{"DBDRV", "DBDRV"};
constexpr Key FigureKindKey{"IPCHAKU", "IPCHAKU"};
constexpr Key MemberIdKey{"USER", "IDNM"};
constexpr Key ClearTextPasswordKey{"USER", "PSWD"};
constexpr Key CardFolderKey{"FOLDER", "CARD"};
constexpr Key SheetFolderKey{"FOLDER", "SHEET"};
constexpr Key PageFolderKey{"FOLDER", "PAGE"};
constexpr Key BudgetKey{"BET", "BUDGET"};
constexpr Key DayBudgetKey{"BET", "DAYBUDGET"};
constexpr Key RaceCapKey{"BET", "RACECAP"};

QString Read(const SettingsFile& file, Key key)
{
    return file.ReadSetting(QString::fromLatin1(key.Section), QString::fromLatin1(key.Name));
}

MaybeRefusal Write(SettingsFile& file, Key key, const QString& value)
{
    return file.WriteSetting(QString::fromLatin1(key.Section), QString::fromLatin1(key.Name), value);
}

// A budget as stored: 100 to 1,000,000 yen in 100-yen steps (engine/Stakes: IsBudget), else `none`.
int ReadYen(const SettingsFile& file, Key key, int none)
{
    // Empty text from a missing key fails the conversion; "1550" converts but is no 100-yen step.
    // Both give `none`.
    bool ok = false;
    const int yen = Read(file, key).trimmed().toInt(&ok);
    return ok && IsBudget(yen) ? yen : none;
}

// A budget that may be unset: 0 takes the key away.
MaybeRefusal WriteYen(SettingsFile& file, Key key, int yen)
{
    if (yen == 0)
        return file.RemoveSetting(QString::fromLatin1(key.Section), QString::fromLatin1(key.Name));
    return Write(file, key, QString::number(yen));
}

} // namespace

QString ProgramSettings::DataFolder() const { return Read(m_file, DataFolderKey); }

MaybeRefusal ProgramSettings::SetDataFolder(const QString& folder)
{
    // Written without the UTF-8 tag, so a folder CP932 cannot hold is refused and the old value
    // stays.
    return Write(m_file, DataFolderKey, folder);
}

std::optional<FigureKind> ProgramSettings::StoredFigureKind() const
{
    return FigureKindFromText(Read(m_file, FigureKindKey));
}

MaybeRefusal ProgramSettings::SetFigureKind(FigureKind kind)
{
    return Write(m_file, FigureKindKey,
                 kind == FigureKind::PopularityRank ? QStringLiteral("1") : QStringLiteral("0"));
}

QString ProgramSettings::MemberId() const { return Read(m_file, MemberIdKey); }

MaybeRefusal ProgramSettings::SetMemberId(const QString& id) { return Write(m_file, MemberIdKey, id); }

QString ProgramSettings::ClearTextPassword() const { return Read(m_file, ClearTextPasswordKey); }

MaybeRefusal ProgramSettings::RemoveClearTextPassword()
{
    // The whole line goes, not just its value. When the key is already absent, the file is not
    // rewritten and nothing is returned.
    return m_file.RemoveSetting(QString::fromLatin1(ClearTextPasswordKey.Section),
                                QString::fromLatin1(ClearTextPasswordKey.Name));
}

QString ProgramSettings::FolderSettingText(const QString& folder)
{
    // A folder that itself begins with the tag is encoded too, or reading would strip its first
    // five characters: "utf8:a" is stored as "utf8:utf8:a". Otherwise `C:\𠮷` becomes
    // `utf8:C:\%F0%A0%AE%B7`, plain ASCII that CP932 can hold.
    const bool plain = EncodeCp932(folder).has_value() && !folder.startsWith(QLatin1StringView(Utf8FolderTag));
    return plain ? folder
                 : QLatin1StringView(Utf8FolderTag)
                       + QString::fromLatin1(folder.toUtf8().toPercentEncoding("/\\:"));
}

QString ProgramSettings::FolderOfSettingText(const QString& text)
{
    // Untagged text is not percent-decoded, so a plain folder named "a%20b" keeps its name.
    if (!text.startsWith(QLatin1StringView(Utf8FolderTag)))
        return text;
    const QByteArray encoded = text.mid(static_cast<qsizetype>(std::strlen(Utf8FolderTag))).toLatin1();
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
}

QString ProgramSettings::CardFolder() const { return FolderOfSettingText(Read(m_file, CardFolderKey)); }

MaybeRefusal ProgramSettings::SetCardFolder(const QString& folder)
{
    return Write(m_file, CardFolderKey, FolderSettingText(folder));
}

QString ProgramSettings::SheetFolder() const { return FolderOfSettingText(Read(m_file, SheetFolderKey)); }

MaybeRefusal ProgramSettings::SetSheetFolder(const QString& folder)
{
    return Write(m_file, SheetFolderKey, FolderSettingText(folder));
}

QString ProgramSettings::PageFolder() const { return FolderOfSettingText(Read(m_file, PageFolderKey)); }

MaybeRefusal ProgramSettings::SetPageFolder(const QString& folder)
{
    return Write(m_file, PageFolderKey, FolderSettingText(folder));
}

int ProgramSettings::Budget() const { return ReadYen(m_file, BudgetKey, DefaultBudget); }

// Unlike the two limits below, 0 does not remove the key; it is stored and reads back as
// DefaultBudget.
MaybeRefusal ProgramSettings::SetBudget(int yen) { return Write(m_file, BudgetKey, QString::number(yen)); }

// 0 lies outside the accepted range, so it cannot be mistaken for a stored amount.
int ProgramSettings::DayBudgetYen() const { return ReadYen(m_file, DayBudgetKey, 0); }

MaybeRefusal ProgramSettings::SetDayBudgetYen(int yen) { return WriteYen(m_file, DayBudgetKey, yen); }

int ProgramSettings::RaceCapYen() const { return ReadYen(m_file, RaceCapKey, 0); }

MaybeRefusal ProgramSettings::SetRaceCapYen(int yen) { return WriteYen(m_file, RaceCapKey, yen); }

std::optional<FigureKind> ProgramSettings::FigureKindFromText(const QString& text)
{
    bool isNumber = false;
    // Read as a double, so "1.0" counts as 1; "2" and empty text give nullopt.
    const double number = text.trimmed().toDouble(&isNumber);
    if (isNumber && number == 1)
        return FigureKind::PopularityRank;
    if (isNumber && number == 0)
        return FigureKind::FinishingPosition;
    return std::nullopt;
}

} // namespace perumoa
