/*
 * Shows the data folder, the figure kind and the day's budget, and on OK writes the kind and any
 * changed budget value. The constructor builds and connects the widgets, then loads them from
 * Setup and the settings file. The kind reaches the main window at once through Choose, at load
 * and on a click, but the file only in Store. The folder takes another path: ChangeFolder runs
 * FolderChooser, which stores it itself. Store calls TypedDayBudget before it writes, so a refused
 * entry leaves the file as it was.
 */
#include "ui/settings/SettingsDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/Stakes.h"
#include "settings/ProgramSettings.h"
#include "ui/common/DialogLook.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/Look.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/RaceDaySetup.h"
#include "ui/common/Texts.h"
#include "ui/common/Widgets.h"
#include "ui/settings/FolderChooser.h"
#include "ui/settings/MainWindowLink.h"
#include "ui/settings/SettingsWarning.h"

namespace perumoa {
namespace {

// White captions for a frame and its options on the dark ground; buttons keep their own colours.
void WhiteCaptions(QWidget* frame)
{
    // Only WindowText changes. Qt passes the frame's palette on to its children, those added later
    // included, while push buttons draw their text with ButtonText.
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
    // Radio buttons with the same parent exclude each other, so a later setChecked on either one
    // clears the other.
    m_popularity->setChecked(true);
    auto* kindColumn = new QVBoxLayout(kindFrame);
    kindColumn->addWidget(m_popularity);
    kindColumn->addWidget(m_finishing);

    auto* dayFrame = new QGroupBox(QStringLiteral("1日の予算"), this);
    dayFrame->setObjectName(QStringLiteral("FrameDay"));
    dayFrame->setToolTip(QStringLiteral("空欄: なし。1日の予算があると、各レースの買い目はその日の残りと"
                                        "1レース上限の小さい方から始まります"));
    WhiteCaptions(dayFrame);
    // An empty box shows the placeholder, and TypedDayBudget reads it as 0, which means no budget.
    const auto yenBox = [dayFrame](const char* name) {
        auto* box = new QLineEdit(dayFrame);
        box->setObjectName(QString::fromLatin1(name));
        box->setPlaceholderText(QStringLiteral("なし"));
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(Tw(1100));
        return box;
    };
    m_dayBudget = yenBox(SettingsNames::DayBudget);
    m_raceCap = yenBox(SettingsNames::RaceCap);
    auto* dayGrid = new QGridLayout(dayFrame);
    dayGrid->addWidget(new QLabel(QStringLiteral("1日の予算"), dayFrame), 0, 0);
    dayGrid->addWidget(m_dayBudget, 0, 1);
    dayGrid->addWidget(new QLabel(QStringLiteral("円"), dayFrame), 0, 2);
    dayGrid->addWidget(new QLabel(QStringLiteral("1レース上限"), dayFrame), 1, 0);
    dayGrid->addWidget(m_raceCap, 1, 1);
    dayGrid->addWidget(new QLabel(QStringLiteral("円"), dayFrame), 1, 2);

    QPushButton* ok = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"), button);
    QPushButton* cancel = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("キャンセル"), button);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(folderFrame, 0, 0, 1, 2);
    layout->addWidget(kindFrame, 1, 0);
    layout->addWidget(dayFrame, 2, 0);
    layout->addLayout(buttons, 1, 1, 2, 1, Qt::AlignRight | Qt::AlignBottom);
    layout->setColumnMinimumWidth(0, Tw(3600));
    layout->setColumnStretch(1, 1); // the frames below the folder keep their width
    SetFixedDialogFrame(this, QStringLiteral("設定"));

    // setChecked does not emit clicked, which is why the load below has to call Choose itself.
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
    Choose(kind);
    const ProgramSettings stored(m_context.Settings);
    // A stored 0 shows as an empty box, which TypedDayBudget reads back as 0, so it survives the
    // round trip; 3000 shows as "3000".
    const auto shown = [](int yen) { return yen > 0 ? QString::number(yen) : QString(); };
    m_dayBudget->setText(shown(stored.DayBudgetYen()));
    m_raceCap->setText(shown(stored.RaceCapYen()));
}

// Changes the main window's captions and keeps nothing here: Store reads the kind from the radio
// buttons.
void SettingsDialog::Choose(FigureKind kind) { m_window.ApplyFigureKindCaptions(kind); }

void SettingsDialog::ChangeFolder()
{
    FolderChooser chooser(m_context, this);
    // By the time it returns Accepted, FolderChooser has set Setup.DataFolder, so only the label
    // has to follow. On another result the label stays.
    if (m_context.Dialogs.Run(chooser) == QDialog::Accepted)
        m_folder->setText(m_context.Setup.DataFolder);
}

std::optional<std::pair<int, int>> SettingsDialog::TypedDayBudget()
{
    // Gives 0 for an empty or blank box, the yen for a readable one, and nullopt after a warning.
    // Keeping 0 apart from nullopt lets Store accept an empty box yet stop on a refused one.
    const auto read = [this](QLineEdit* box) -> std::optional<int> {
        const QString typed = box->text().trimmed();
        if (typed.isEmpty())
            return 0;
        if (const std::optional<int> yen = BudgetOfText(typed.toStdString()))
            return yen;
        m_context.Boxes.Warning(this, QString::fromStdString(BudgetRefusalText(typed.toStdString())),
                                AppTitle());
        box->setFocus();
        box->selectAll();
        return std::nullopt;
    };
    const std::optional<int> day = read(m_dayBudget);
    // Stops at the first refused box, so one press of OK brings one message and the focus stays on
    // the box it speaks of.
    if (!day)
        return std::nullopt;
    const std::optional<int> cap = read(m_raceCap);
    if (!cap)
        return std::nullopt;
    // A cap needs a day budget: a day of 0 with a cap of 1000 is refused, a day of 10000 with a
    // cap of 0 passes. The two amounts are not compared with each other here.
    if (*cap > 0 && *day == 0) {
        m_context.Boxes.Warning(this, QStringLiteral("1レース上限は1日の予算と一緒に指定して下さい。"),
                                AppTitle());
        m_dayBudget->setFocus();
        return std::nullopt;
    }
    return std::pair{*day, *cap};
}

void SettingsDialog::Store()
{
    // A day budget that is no budget keeps the dialog open with nothing stored.
    const std::optional<std::pair<int, int>> day = TypedDayBudget();
    if (!day)
        return;
    ProgramSettings settings(m_context.Settings);
    // Each amount is written only when it differs from the stored one. With 3000 stored, an
    // untouched box writes nothing and an emptied one writes 0.
    if (day->first != settings.DayBudgetYen())
        WarnIfNotWritten(settings.SetDayBudgetYen(day->first), settings, m_context.Boxes, this);
    if (day->second != settings.RaceCapYen())
        WarnIfNotWritten(settings.SetRaceCapYen(day->second), settings, m_context.Boxes, this);
    const FigureKind kind = m_finishing->isChecked() ? FigureKind::FinishingPosition
                                                     : FigureKind::PopularityRank;
    // Written without comparing, so a file that held no kind gets the one shown. As with the
    // amounts, a failed write warns and the dialog still goes on to close.
    WarnIfNotWritten(settings.SetFigureKind(kind), settings, m_context.Boxes, this);
    // Asked for on every OK that passes the budget check, whether or not the folder changed, and
    // before the dialog closes.
    m_window.ScanDataFolder();
    accept();
}

} // namespace perumoa
