#pragma once
// The data-folder chooser "PAT98データフォルダー設定": a drive, a folder in it, and OK.
#include <memory>

#include <QDialog>
#include <QModelIndex>

#include "ui/settings/DialogContext.h"
#include "ui/settings/Drives.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QTreeView;

namespace perumoa {

class DriveFolderModel;

class FolderChooser : public QDialog {
    Q_OBJECT
public:
    // drives: the drive list's source (the machine's when null).
    FolderChooser(DialogContext context, QWidget* parent = nullptr, DriveList* drives = nullptr);
    ~FolderChooser() override;

    // The folder opened in the folder tree (not merely highlighted), as Qt writes it.
    QString OpenedFolder() const { return m_opened; }
    // The folder tree's entry for a folder of the chosen drive (an invalid index when it is not there).
    QModelIndex IndexOf(const QString& folder) const;

    // The stored form of a folder: native separators and one separator more at the end, so a
    // drive's root ends in two.
    static QString StoredForm(const QString& folder);

private:
    void FillDrives(const QString& currentDrive);
    void ShowDrive(const QString& root);
    void DriveChosen(int index);
    void OpenFolder(const QString& folder); // as the user opens it: the label follows
    void ShowOpened(const QString& folder);
    void Store();

    DialogContext m_context;
    std::unique_ptr<DriveList> m_ownDrives;
    DriveList& m_driveList;
    QComboBox* m_drives = nullptr;
    QTreeView* m_folders = nullptr;
    QLabel* m_label = nullptr;
    QFileSystemModel* m_files = nullptr;
    DriveFolderModel* m_tree = nullptr;
    QString m_drive;  // root of the drive shown
    QString m_opened; // the folder list's path
    bool m_scrollOnSort = false;
    // The opened folder is kept in sight as the list fills, until the user scrolls, expands,
    // collapses or clicks in it: then the list stays where the user is browsing.
    bool m_followOpened = true;
};

} // namespace perumoa
