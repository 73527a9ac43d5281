#pragma once
// Every file dialog of the windows goes through this interface, so tests can answer them. An
// empty path (no paths) means the user cancelled.
#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

namespace perumoa {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // A card file to open: JSON cards, CSV cards; the dialog starts in `folder`.
    virtual QString OpenCardPath(QWidget* parent, const QString& folder) = 0;
    // Where to save a card; `suggested` is the current card's path or a path for a new one.
    virtual QString SaveCardPath(QWidget* parent, const QString& suggested) = 0;
    // Where to save the result sheet's picture, and its page as PDF; `suggested` is a full path.
    virtual QString SaveImagePath(QWidget* parent, const QString& suggested) = 0;
    virtual QString SavePdfPath(QWidget* parent, const QString& suggested) = 0;
    // Where to save a table as CSV (the day's bet slips); `suggested` is a full path.
    virtual QString SaveCsvPath(QWidget* parent, const QString& suggested) = 0;
    // Saved web pages of a race (HTML pages, the odds JSON), several at once.
    virtual QStringList OpenPagePaths(QWidget* parent) = 0;
    // Saved results pages, one or more.
    virtual QStringList OpenResultsPagePaths(QWidget* parent) = 0;
};

// Where the dialogs of saved pages start: in Downloads, where browsers save pages, then in the
// folder of the last page chosen. `Kept` and `Keep` hold that folder where it outlives the run (the
// settings' [FOLDER] PAGE); without them it is kept for this run only.
class PageFolder {
public:
    std::function<QString()> Kept;
    std::function<void(const QString&)> Keep;

    QString Folder() const;
    // `file` was chosen in a page dialog: its folder is where the next one starts.
    void Used(const QString& file);

private:
    QString m_folder;
};

// The real dialogs, built on QFileDialog. The page dialogs of every window that shares one
// PageFolder start in the same folder.
class QtFileDialogs final : public FileDialogs {
public:
    void SharePageFolder(PageFolder& folder) { m_pages = &folder; }
    QString OpenCardPath(QWidget* parent, const QString& folder) override;
    QString SaveCardPath(QWidget* parent, const QString& suggested) override;
    QString SaveImagePath(QWidget* parent, const QString& suggested) override;
    QString SavePdfPath(QWidget* parent, const QString& suggested) override;
    QString SaveCsvPath(QWidget* parent, const QString& suggested) override;
    QStringList OpenPagePaths(QWidget* parent) override;
    QStringList OpenResultsPagePaths(QWidget* parent) override;

private:
    PageFolder m_ownPages;
    PageFolder* m_pages = &m_ownPages;
};

} // namespace perumoa
