#pragma once
// Answers the file dialogs with paths set beforehand and records what each was offered.
#include <QStringList>

#include "ui/common/FileDialogs.h"

namespace perumoa::test {

class FakeFileDialogs final : public FileDialogs {
public:
    QString openPath;      // the answer of the next open dialog ("" = cancelled)
    QString savePath;      // of the next save dialog
    QStringList pagePaths; // of the next dialog for web pages (none = cancelled)
    QStringList suggested; // what each save dialog suggested
    QStringList folders;   // where each open dialog of cards started
    int asked = 0;

    QString OpenCardPath(QWidget*, const QString& folder) override
    {
        ++asked;
        folders << folder;
        return openPath;
    }
    QString SaveCardPath(QWidget*, const QString& s) override { return Save(s); }
    QString SaveImagePath(QWidget*, const QString& s) override { return Save(s); }
    QString SavePdfPath(QWidget*, const QString& s) override { return Save(s); }
    QString SaveCsvPath(QWidget*, const QString& s) override { return Save(s); }
    QStringList OpenPagePaths(QWidget*) override
    {
        ++asked;
        return pagePaths;
    }
    QStringList OpenResultsPagePaths(QWidget*) override
    {
        ++asked;
        return pagePaths;
    }

private:
    QString Save(const QString& s)
    {
        ++asked;
        suggested << s;
        return savePath;
    }
};

} // namespace perumoa::test
