#include "ui/main/FileFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "settings/ProgramSettings.h"

namespace perumoa {
namespace {

// The first of the user's folders of these kinds that exists; the home folder when none does.
QString UserFolder(std::initializer_list<QStandardPaths::StandardLocation> kinds)
{
    for (const QStandardPaths::StandardLocation kind : kinds) {
        QString folder = QStandardPaths::writableLocation(kind);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

} // namespace

QString FileFolders::Folder(Kind kind) const
{
    QString kept = kind == Kind::Card ? m_card : m_sheet;
    if (m_settings && kept.isEmpty()) {
        const ProgramSettings settings(*m_settings);
        kept = kind == Kind::Card ? settings.CardFolder() : settings.SheetFolder();
    }
    if (!kept.isEmpty() && QFileInfo(kept).isAbsolute() && QFileInfo(kept).isDir())
        return QDir::cleanPath(kept);
    return kind == Kind::Card
               ? UserFolder({QStandardPaths::DocumentsLocation})
               : UserFolder({QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation});
}

void FileFolders::Used(Kind kind, const QString& file)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    (kind == Kind::Card ? m_card : m_sheet) = folder;
    if (!m_settings)
        return;
    // A name outside Shift_JIS is kept too, in the form the settings file holds (ProgramSettings).
    ProgramSettings settings(*m_settings);
    (void)(kind == Kind::Card ? settings.SetCardFolder(folder) : settings.SetSheetFolder(folder));
}

} // namespace perumoa
