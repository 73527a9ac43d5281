/*
 * Shows Qt's own file dialogs over the given parent and passes their answers on unchanged. The
 * methods differ in title, filter, suggested name and whether several files may be picked; no file
 * is read or written here.
 */
#include "ui/common/FileDialogs.h"

#include <QFileDialog>

namespace perumoa {
namespace {

// ";;" separates the filters; the first is the one selected when the dialog opens.
const QString CardFilter = QStringLiteral("レースカード (*.json *.csv);;すべてのファイル (*)");
const QString PageFilter = QStringLiteral("Webページ (*.html *.htm *.json);;すべてのファイル (*)");

} // namespace

QString QtFileDialogs::OpenCardPath(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("開く"), QString(), CardFilter);
}

QString QtFileDialogs::SaveCardPath(QWidget* parent, const QString& suggested)
{
    // Qt asks before an existing file is overwritten, so the caller gets a path already agreed to.
    return QFileDialog::getSaveFileName(parent, QStringLiteral("名前を付けて保存"), suggested,
                                        QStringLiteral("レースカード (*.json)"));
}

QString QtFileDialogs::SaveImagePath(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("画像として保存"), suggested,
                                        QStringLiteral("PNG 画像 (*.png)"));
}

QStringList QtFileDialogs::OpenPagePaths(QWidget* parent)
{
    return QFileDialog::getOpenFileNames(parent, QStringLiteral("Webページから読込"), QString(), PageFilter);
}

QStringList QtFileDialogs::OpenResultsPagePaths(QWidget* parent)
{
    return QFileDialog::getOpenFileNames(parent, QStringLiteral("結果のページから読込"), QString(), PageFilter);
}

} // namespace perumoa
