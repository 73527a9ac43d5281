/*
 * Lets the user pick a drive and a folder in it, and stores the folder on OK. A drive pick runs
 * DriveChosen, an activated folder goes straight to OpenFolder; both lead to ShowOpened, which
 * sets m_opened, the value that Store writes. A proxy over QFileSystemModel cuts the tree down to
 * one drive, so ShowDrive has to run before ShowOpened: a folder filtered out has no entry to
 * select. Folders load in the background, so two signal handlers scroll back to the opened one
 * until the user starts browsing.
 */
#include "ui/settings/FolderChooser.h"

#include <utility>

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "settings/ProgramSettings.h"
#include "ui/common/DialogLook.h"
#include "ui/common/Look.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/RaceDaySetup.h"
#include "ui/common/Widgets.h"
#include "ui/settings/SettingsWarning.h"

namespace perumoa {

// The folders of one drive, its root as the only top entry; the opened folder in bold.
class DriveFolderModel final : public QSortFilterProxyModel {
public:
    explicit DriveFolderModel(QFileSystemModel* files, QObject* parent)
        : QSortFilterProxyModel(parent), m_files(files)
    {
        setSourceModel(files);
    }

    // The entry above the drive's root, which the view takes as its root.
    QModelIndex ShowDrive(const QString& root)
    {
        // The filter reads both fields, so they are set before invalidateFilter, and the index is
        // mapped only once the rows are filtered anew. For "/media/stick" the view's root becomes
        // "/media" with the stick as its one row; for "C:/" the parent is the invalid index, the
        // model's top.
        m_root = root;
        m_aboveRoot = m_files->index(root).parent();
        invalidateFilter();
        return mapFromSource(QModelIndex(m_aboveRoot));
    }

    void SetOpened(const QString& folder)
    {
        // The old entry is looked up before m_opened changes, so that the view redraws both the
        // entry losing the bold and the one gaining it.
        const QModelIndex before = mapFromSource(m_files->index(m_opened));
        m_opened = folder;
        const QModelIndex after = mapFromSource(m_files->index(m_opened));
        for (const QModelIndex& index : {before, after}) {
            if (index.isValid())
                emit dataChanged(index, index, {Qt::FontRole});
        }
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::FontRole && !m_opened.isEmpty() && m_files->filePath(mapToSource(index)) == m_opened) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return QSortFilterProxyModel::data(index, role);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        // `parent` is a source index. Rows under other parents pass, as the folders above a
        // mounted volume must stay in the proxy for ShowDrive to map them.
        if (parent != m_aboveRoot)
            return true;
        return m_files->filePath(m_files->index(row, 0, parent)) == m_root;
    }

private:
    QFileSystemModel* m_files;
    QString m_root;
    // Persistent because rows are inserted and sorted while folders load, which can leave a plain
    // QModelIndex stale.
    QPersistentModelIndex m_aboveRoot;
    QString m_opened;
};

// m_ownDrives is declared before m_driveList, so it is filled by the time the reference binds to
// it.
FolderChooser::FolderChooser(DialogContext context, QWidget* parent, DriveList* drives)
    : QDialog(parent), m_context(context), m_ownDrives(drives ? nullptr : std::make_unique<SystemDrives>()),
      m_driveList(drives ? *drives : *m_ownDrives)
{
    setObjectName(QStringLiteral("Form5"));
    setModal(true);

    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    m_drives->setFixedWidth(Tw(4200));

    m_files = new QFileSystemModel(this);
    // Hidden folders too: PAT98 run under Wine keeps its data below ~/.wine.
    m_files->setFilter(QDir::AllDirs | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot);
    m_files->setReadOnly(true);
    m_tree = new DriveFolderModel(m_files, this);

    m_folders = new QTreeView(this);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    m_folders->setModel(m_tree);
    for (int column = 1; column < m_files->columnCount(); ++column)
        m_folders->setColumnHidden(column, true);
    m_folders->header()->hide();
    m_folders->setFixedSize(Tw(4200), Tw(3300));

    m_label = MakeFolderLabel(QStringLiteral("Label1"), 4200, this);
    m_label->setWordWrap(true);

    QPushButton* ok = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                                 {.FixedSize = DialogButtonSize});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_drives);
    layout->addWidget(m_folders);
    layout->addWidget(m_label);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    SetFixedDialogFrame(this, QStringLiteral("PAT98データフォルダー設定"));

    // Load: the label shows the stored folder; the lists show the current drive and folder.
    m_label->setText(ProgramSettings(m_context.Settings).DataFolder());
    const QString current = QDir::currentPath();
    FillDrives(m_driveList.DriveOf(current));
    ShowDrive(m_driveList.DriveOf(current));
    // ShowOpened, not OpenFolder, which would overwrite the stored folder in the label.
    ShowOpened(current);

    // The model reads folders in the background: keep the opened one in sight as they arrive.
    connect(m_files, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        // With "/home/ann/data" opened, the loading of "/home" passes the prefix test and scrolls.
        // The flag asks for one more scroll when a sort then reorders the rows.
        if (m_followOpened && m_opened.startsWith(loaded)) {
            m_folders->scrollTo(IndexOf(m_opened), QAbstractItemView::PositionAtCenter);
            m_scrollOnSort = true;
        }
    });
    connect(m_tree, &QAbstractItemModel::layoutChanged, this, [this] {
        if (std::exchange(m_scrollOnSort, false) && m_followOpened)
            m_folders->scrollTo(IndexOf(m_opened), QAbstractItemView::PositionAtCenter);
    });
    const auto browsing = [this] { m_followOpened = false; };
    // actionTriggered comes from handling the bar, not from scrollTo, so following does not switch
    // itself off.
    connect(m_folders->verticalScrollBar(), &QScrollBar::actionTriggered, this, browsing);
    connect(m_folders, &QTreeView::pressed, this, browsing);
    connect(m_folders, &QTreeView::expanded, this, browsing);
    connect(m_folders, &QTreeView::collapsed, this, browsing);
    connect(m_drives, &QComboBox::activated, this, &FolderChooser::DriveChosen);
    connect(m_folders, &QTreeView::activated, this,
            [this](const QModelIndex& index) { OpenFolder(m_files->filePath(m_tree->mapToSource(index))); });
    connect(ok, &QPushButton::clicked, this, &FolderChooser::Store);
}

FolderChooser::~FolderChooser() = default;

QString FolderChooser::StoredForm(const QString& folder)
{
    // On Windows "C:/PAT98" becomes "C:\PAT98\" and "C:/" becomes "C:\\".
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

QModelIndex FolderChooser::IndexOf(const QString& folder) const
{
    return m_tree->mapFromSource(m_files->index(folder));
}

void FolderChooser::FillDrives(const QString& currentDrive)
{
    for (const Drive& drive : m_driveList.Drives())
        m_drives->addItem(drive.Caption, drive.Root);
    // A root that Drives does not list is added on top, so findData below finds the current drive
    // either way.
    if (m_drives->findData(currentDrive) < 0)
        m_drives->insertItem(0, QDir::toNativeSeparators(currentDrive), currentDrive);
    m_drives->setCurrentIndex(m_drives->findData(currentDrive));
}

void FolderChooser::ShowDrive(const QString& root)
{
    m_drive = root;
    m_files->setRootPath(root);
    m_folders->setRootIndex(m_tree->ShowDrive(root));
}

void FolderChooser::DriveChosen(int index)
{
    // m_drive changes only in ShowDrive, so after a refusal it still names the drive shown:
    // picking that one again returns early, picking the refused one asks Problem again.
    const QString root = m_drives->itemData(index).toString();
    if (root == m_drive)
        return;
    if (const MaybeRefusal problem = m_driveList.Problem(root)) {
        // The drive list keeps the choice; the folder list and the label stay as they were.
        m_context.Boxes.Plain(this, problem->Message, QStringLiteral("ドライブエラー"));
        return;
    }
    // The drive's current folder: the process's own on its drive, the root on any other.
    const QString current = QDir::currentPath();
    ShowDrive(root);
    // With the process in "C:/Work", going back to C: opens "C:/Work", and picking D: opens "D:/".
    OpenFolder(m_driveList.DriveOf(current) == root ? current : root);
}

void FolderChooser::OpenFolder(const QString& folder)
{
    // filePath gives an empty string for an invalid index, which must not become the opened
    // folder.
    if (folder.isEmpty())
        return;
    ShowOpened(folder);
    m_label->setText(StoredForm(folder));
}

void FolderChooser::ShowOpened(const QString& folder)
{
    m_opened = folder;
    m_tree->SetOpened(folder);
    const QModelIndex index = IndexOf(folder);
    m_folders->setCurrentIndex(index);
    m_folders->expand(index);
    m_folders->scrollTo(index, QAbstractItemView::PositionAtCenter);
    // Set last, because expand above can emit expanded, whose handler clears this flag.
    m_followOpened = true; // a folder opened is kept in sight again
}

void FolderChooser::Store()
{
    const QString folder = StoredForm(m_opened);
    ProgramSettings settings(m_context.Settings);
    // A failed write does not stop the rest: the folder still goes into Setup.DataFolder, from
    // which the calling dialogs refresh their labels after Accepted.
    WarnIfNotWritten(settings.SetDataFolder(folder), settings, m_context.Boxes, this);
    m_context.Setup.DataFolder = folder;
    accept();
}

} // namespace perumoa
