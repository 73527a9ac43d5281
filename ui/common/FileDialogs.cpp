/*
 * Asks for paths with Qt's ready-made file dialogs and hands the choice straight back to the
 * caller. The card, picture, PDF and CSV dialogs start from a path the caller gives. The two page
 * dialogs instead take their start from the shared PageFolder and, when something was chosen,
 * report it back there, so the next page dialog opens in the same place.
 */
#include "ui/common/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace perumoa {
namespace {

// Cards by every name they may have: the program's ".perumoa", earlier versions' ".perumoa.json",
// any JSON card and a spreadsheet's CSV.
const QString CardFilter = QStringLiteral("レースカード (*.perumoa *.json *.csv);;すべてのファイル (*)");
const QString PageFilter = QStringLiteral("Webページ (*.html *.htm *.json);;すべてのファイル (*)");

} // namespace

QString QtFileDialogs::OpenCardPath(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("開く"), folder, CardFilter);
}

// Windows' dialog adds the filter's first ending to a name typed without one: ".perumoa". An
// earlier version's "*.perumoa.json" is in the filter too, so a card of that name saved again
// keeps it.
QString QtFileDialogs::SaveCardPath(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("名前を付けて保存"), suggested,
                                        QStringLiteral("レースカード (*.perumoa *.perumoa.json)"));
}

QString QtFileDialogs::SaveImagePath(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("画像として保存"), suggested,
                                        QStringLiteral("PNG 画像 (*.png)"));
}

QString QtFileDialogs::SavePdfPath(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("PDFに保存"), suggested,
                                        QStringLiteral("PDF (*.pdf)"));
}

QString QtFileDialogs::SaveCsvPath(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("CSV保存"), suggested,
                                        QStringLiteral("CSV (*.csv)"));
}

// The folder used in this run comes first, then the one `Kept` remembers, then the standard
// places; the home folder is the last resort.
QString PageFolder::Folder() const
{
    // `Kept` is called only while no page has been chosen in this run, and only if set: calling an
    // empty std::function throws.
    const QString kept = m_folder.isEmpty() && Kept ? Kept() : m_folder;
    // A folder deleted or unplugged since is passed over, not forgotten: it counts again once it
    // is back.
    if (!kept.isEmpty() && QFileInfo(kept).isAbsolute() && QFileInfo(kept).isDir())
        return QDir::cleanPath(kept);
    for (const QStandardPaths::StandardLocation kind :
         {QStandardPaths::DownloadLocation, QStandardPaths::DocumentsLocation}) {
        // The system may name no such place, or one that does not exist, so both are checked
        // before it is used.
        QString folder = QStandardPaths::writableLocation(kind);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

void PageFolder::Used(const QString& file)
{
    // On Windows "C:/Pages/race.html" is kept as "C:\Pages"; Folder() turns the separators back.
    m_folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    if (Keep)
        Keep(m_folder);
}

QStringList QtFileDialogs::OpenPagePaths(QWidget* parent)
{
    QStringList paths = QFileDialog::getOpenFileNames(parent, QStringLiteral("Webページから読込"),
                                                      m_pages->Folder(), PageFilter);
    // A cancelled dialog gives an empty list, on which front() must not be called; the remembered
    // folder then stays.
    if (!paths.isEmpty())
        m_pages->Used(paths.front());
    return paths;
}

QStringList QtFileDialogs::OpenResultsPagePaths(QWidget* parent)
{
    QStringList paths = QFileDialog::getOpenFileNames(parent, QStringLiteral("結果のページから読込"),
                                                      m_pages->Folder(), PageFilter);
    if (!paths.isEmpty())
        m_pages->Used(paths.front());
    return paths;
}

} // namespace perumoa
