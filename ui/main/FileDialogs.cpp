/*
 * Answers the program's file questions with Qt's modal dialogs and hands back their path, which Qt
 * leaves empty on Cancel.
 */
#include "ui/main/FileDialogs.h"

#include <QFileDialog>

namespace perumoa {
namespace {

// Two semicolons separate the filters; the second lets a file with another ending be picked.
const QString CardFilter = QStringLiteral("レースカード (*.json *.csv);;すべてのファイル (*)");

} // namespace

QString QtFileDialogs::OpenCardPath(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("開く"), QString(), CardFilter);
}

QString QtFileDialogs::SaveCardPath(QWidget* parent, const QString& suggested)
{
    // `suggested` sets both the starting folder and the file name.
    return QFileDialog::getSaveFileName(parent, QStringLiteral("名前を付けて保存"), suggested,
                                        QStringLiteral("レースカード (*.json)"));
}

QString QtFileDialogs::SaveImagePath(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("画像として保存"), suggested,
                                        QStringLiteral("PNG 画像 (*.png)"));
}

} // namespace perumoa
