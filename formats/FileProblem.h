#pragma once
// Why a file could not be opened for reading, said in Japanese rather than in Qt's English
// ("file to open is a directory"): a folder, a file that is not there, one the user may not read;
// for anything else the system's own reason follows in brackets.
#include <QFileDevice>
#include <QString>

namespace perumoa {

// "フォルダで、ファイルではありません", "ファイルがありません", … for `file` that failed to open.
QString OpenProblem(const QFileDevice& file);

// A path as messages show it: as the system writes paths, "C:\Users\…" on Windows where Qt's
// file dialogs give "C:/Users/…"; as it is elsewhere.
QString ShownPath(const QString& path);
// `path` with Windows' separators, on any system.
QString WindowsPath(QString path);

} // namespace perumoa
