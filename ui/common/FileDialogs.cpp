#include "ui/common/FileDialogs.h"

#include <QFileDialog>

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

QStringList QtFileDialogs::OpenPagePaths(QWidget* parent)
{
    return QFileDialog::getOpenFileNames(parent, QStringLiteral("Webページから読込"), QString(), PageFilter);
}

QStringList QtFileDialogs::OpenResultsPagePaths(QWidget* parent)
{
    return QFileDialog::getOpenFileNames(parent, QStringLiteral("結果のページから読込"), QString(), PageFilter);
}

} // namespace perumoa
