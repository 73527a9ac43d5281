// Own INI code rather than QSettings: the file must stay exact CP932 as Japanese Windows writes it,
// and a write must change one key's line and keep every other byte.
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "formats/Cp932.h"
#include "settings/IniText.h"

namespace perumoa {
namespace {

bool HasLineBreakOrNul(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(u'\0'));
}

// Section and key names that could not be read back as the same names are refused.
MaybeRefusal NameProblem(const QString& section, const QString& key)
{
    const QString s = ini::TrimBlanks(section);
    const QString k = ini::TrimBlanks(key);
    if (s.isEmpty() || k.isEmpty())
        return Refusal(QStringLiteral("セクション名とキー名は空にできません。"));
    if (HasLineBreakOrNul(s) || HasLineBreakOrNul(k))
        return Refusal(QStringLiteral("セクション名とキー名に改行やNUL文字は使えません。"));
    if (s.contains(u']'))
        return Refusal(QStringLiteral("セクション名に「]」は使えません。"));
    if (k.contains(u'=') || k.startsWith(u'[') || k.startsWith(u';'))
        return Refusal(QStringLiteral("キー名に「=」は使えず、「[」や「;」で始めることもできません。"));
    return std::nullopt;
}

// The current contents; std::nullopt when the file exists but cannot be read (it is then left
// alone rather than replaced by a file that lacks its other keys).
std::optional<QByteArray> ReadWhole(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QString SaveProblem(const QSaveFile& file, bool opened)
{
    QString reason;
    if (!opened)
        reason = QStringLiteral(
            "設定ファイル %1 を作成できません（フォルダーが無いか、書き込みが許可されていません）。");
    else if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError)
        reason = QStringLiteral(
            "設定ファイル %1 に書き込めません（ディスクの空きが足りない可能性があります）。");
    else
        reason = QStringLiteral(
            "設定ファイル %1 を置き換えられません（書き込みが許可されていない可能性があります）。");
    return reason.arg(QDir::toNativeSeparators(file.fileName()));
}

} // namespace

SettingsFile::SettingsFile(QString folder) : m_folder(std::move(folder)) {}

QString SettingsFile::Path() const { return QDir(m_folder).filePath(QString::fromLatin1(FileName)); }

QString SettingsFile::ReadSetting(const QString& section, const QString& key) const
{
    QFile file(Path());
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    const std::optional<QByteArray> value = ini::FindValue(text, section, key);
    if (!value)
        return {};
    // A value stops at a NUL, and comes back cut to 1023 bytes as the Windows reader cuts it.
    QByteArrayView bytes(*value);
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes = bytes.first(nul);
    return DecodeCp932(CutCp932AtCharBoundary(bytes, MaxValueBytes));
}

MaybeRefusal SettingsFile::WriteSetting(const QString& section, const QString& key, const QString& value)
{
    if (HasLineBreakOrNul(value))
        return Refusal(QStringLiteral("設定値に改行やNUL文字は使えません。"));
    return Rewrite(section, key, &value);
}

MaybeRefusal SettingsFile::RemoveSetting(const QString& section, const QString& key)
{
    return Rewrite(section, key, nullptr);
}

MaybeRefusal SettingsFile::Rewrite(const QString& section, const QString& key, const QString* value)
{
    if (MaybeRefusal problem = NameProblem(section, key))
        return problem;
    const std::optional<QByteArray> sectionBytes = EncodeCp932(ini::TrimBlanks(section));
    const std::optional<QByteArray> keyBytes = EncodeCp932(ini::TrimBlanks(key));
    const std::optional<QByteArray> valueBytes = value ? EncodeCp932(*value) : QByteArray();
    if (!sectionBytes || !keyBytes || !valueBytes)
        return Refusal(QStringLiteral("設定ファイルに書けない文字（シフトJISに無い文字）が含まれています。"));

    const QString path = Path();
    const std::optional<QByteArray> old = ReadWhole(path);
    if (!old)
        return Refusal(QStringLiteral("設定ファイル %1 を読み込めないため、書き換えませんでした。")
                           .arg(QDir::toNativeSeparators(path)));

    QByteArray text;
    if (value) {
        text = ini::SetValue(*old, section, key, *sectionBytes, *keyBytes, *valueBytes);
    } else {
        std::optional<QByteArray> removed = ini::RemoveKey(*old, section, key);
        if (!removed)
            return std::nullopt; // no such key: nothing to remove
        text = std::move(*removed);
    }

    // The new contents go to a temporary file in the same folder, which then replaces the old
    // file in one rename: a crash or a full disk never leaves a half-written settings file.
    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly);
    if (!opened)
        return Refusal(SaveProblem(file, false));
    if (file.write(text) != text.size()) {
        const QString problem = SaveProblem(file, true);
        file.cancelWriting();
        return Refusal(problem);
    }
    if (m_beforeCommit)
        m_beforeCommit();
    if (!file.commit())
        return Refusal(SaveProblem(file, true));
    return std::nullopt;
}

} // namespace perumoa
