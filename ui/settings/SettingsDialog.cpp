/*
 * Builds the dialog that shows the data folder and offers two kinds of figure. The constructor
 * lays out the widgets, then loads the folder from the shared setup and the kind from the settings
 * file. A click on a kind reaches the main window's captions at once through Choose, but this
 * class writes the kind to the file only in Store, which OK runs and which also has the data
 * folder scanned. The folder itself is changed in a chooser run over this dialog.
 */
#include "ui/settings/SettingsDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "settings/ProgramSettings.h"
#include "ui/common/DialogLook.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/Look.h"
#include "ui/common/RaceDaySetup.h"
#include "ui/common/Widgets.h"
#include "ui/settings/FolderChooser.h"
#include "ui/settings/MainWindowLink.h"
#include "ui/settings/SettingsWarning.h"

namespace perumoa {
namespace {

// White captions for a frame and its options on the dark ground; buttons keep their own colours.
void WhiteCaptions(QWidget* frame)
{
    // The option captions inherit WindowText from the frame's palette, while push buttons draw
    // their text with ButtonText.
    QPalette pal = frame->palette();
    pal.setColor(QPalette::WindowText, Colors::White);
    frame->setPalette(pal);
}

} // namespace

SettingsDialog::SettingsDialog(DialogContext context, MainWindowLink& window, QWidget* parent)
    : QDialog(parent), m_context(context), m_window(window)
{
    setObjectName(QStringLiteral("Form4"));
    setModal(true);
    SetGround(this, Colors::DarkGreen);

    auto* folderFrame = new QGroupBox(QStringLiteral("PAT98データフォルダー設定"), this);
    folderFrame->setObjectName(QStringLiteral("Frame1"));
    WhiteCaptions(folderFrame);
    m_folder = MakeFolderLabel(QStringLiteral("Label1"), 4800, folderFrame);
    // Enter presses the button with the focus.
    const ButtonOptions button{.FixedSize = DialogButtonSize, .AutoDefault = true};
    QPushButton* change = MakeButton(folderFrame, QStringLiteral("Command3"), QStringLiteral("変更"), button);
    auto* folderRow = new QHBoxLayout(folderFrame);
    folderRow->addWidget(m_folder);
    folderRow->addWidget(change);

    auto* kindFrame = new QGroupBox(QStringLiteral("前走データ"), this);
    kindFrame->setObjectName(QStringLiteral("Frame2"));
    kindFrame->setToolTip(QStringLiteral("前走データの種別を選んで下さい"));
    WhiteCaptions(kindFrame);
    m_popularity = new QRadioButton(QStringLiteral("人気順位で入力する"), kindFrame);
    m_popularity->setObjectName(QStringLiteral("Option16"));
    m_finishing = new QRadioButton(QStringLiteral("着順順位で入力する"), kindFrame);
    m_finishing->setObjectName(QStringLiteral("Option17"));
    // Radio buttons with the same parent exclude each other, so from here on exactly one of the
    // two is checked.
    m_popularity->setChecked(true);
    auto* kindColumn = new QVBoxLayout(kindFrame);
    kindColumn->addWidget(m_popularity);
    kindColumn->addWidget(m_finishing);

    QPushButton* ok = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"), button);
    QPushButton* cancel = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("キャンセル"), button);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(folderFrame, 0, 0, 1, 2);
    layout->addWidget(kindFrame, 1, 0);
    layout->addLayout(buttons, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    layout->setColumnMinimumWidth(0, Tw(3600));
    SetFixedDialogFrame(this, QStringLiteral("設定"));

    // Connected to clicked rather than toggled: toggled would also fire for the button being
    // switched off, and for setChecked in the load step below.
    connect(m_popularity, &QRadioButton::clicked, this, [this] { Choose(FigureKind::PopularityRank); });
    connect(m_finishing, &QRadioButton::clicked, this, [this] { Choose(FigureKind::FinishingPosition); });
    connect(change, &QPushButton::clicked, this, &SettingsDialog::ChangeFolder);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::Store);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Load: the folder held in memory, and the kind stored in the file (the default where the
    // file holds none), whose captions the main window takes at once.
    m_folder->setText(m_context.Setup.DataFolder);
    const FigureKind kind =
        ProgramSettings(m_context.Settings).StoredFigureKind().value_or(FigureKind::PopularityRank);
    (kind == FigureKind::PopularityRank ? m_popularity : m_finishing)->setChecked(true);
    // setChecked emits no clicked signal, so the captions have to be set by this call; without it
    // they could disagree with the button shown as checked.
    Choose(kind);
}

void SettingsDialog::Choose(FigureKind kind) { m_window.ApplyFigureKindCaptions(kind); }

void SettingsDialog::ChangeFolder()
{
    FolderChooser chooser(m_context, this);
    // A rejected chooser leaves the label as it was; after an accepted one the text is taken from
    // the shared setup, not from the chooser.
    if (m_context.Dialogs.Run(chooser) == QDialog::Accepted)
        m_folder->setText(m_context.Setup.DataFolder);
}

void SettingsDialog::Store()
{
    ProgramSettings settings(m_context.Settings);
    // One of the two buttons is checked at all times, so testing one is enough: not finishing
    // position means popularity rank.
    const FigureKind kind = m_finishing->isChecked() ? FigureKind::FinishingPosition
                                                     : FigureKind::PopularityRank;
    // A failed write only brings up the warning. The result is not used, so the scan and accept
    // below run either way and the dialog closes.
    WarnIfNotWritten(settings.SetFigureKind(kind), settings, m_context.Boxes, this);
    // Runs on every OK, even when nothing was changed, and before the dialog closes.
    m_window.ScanDataFolder();
    accept();
}

} // namespace perumoa
