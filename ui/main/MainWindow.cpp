#include "ui/main/MainWindow.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include "engine/TextNumber.h"
#include "formats/DayText.h"
#include "formats/PageFiles.h"
#include "pat98/DataFolderScan.h"
#include "pat98/VenueCodes.h"
#include "services/Clock.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/FileDrop.h"
#include "ui/common/Look.h"
#include "ui/common/MainMenu.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"
#include "ui/common/Widgets.h"
#include "ui/main/CardCommands.h"
#include "ui/main/CardView.h"
#include "ui/main/FileFolders.h"
#include "ui/main/ForecastRunner.h"
#include "ui/main/GridPaste.h"
#include "ui/main/ImportCommand.h"
#include "ui/main/RaceGrid.h"
#include "ui/main/RaceInfoDialog.h"
#include "ui/main/RunnerControls.h"
#include "ui/main/SharedState.h"
#include "ui/main/SheetExport.h"
#include "ui/main/VenueRaceSelector.h"

namespace perumoa {
namespace {

constexpr int FormWidth = 8760;
constexpr int FormHeight = 8220;

QString FigureHeading(FigureKind kind)
{
    return kind == FigureKind::PopularityRank ? QStringLiteral("前3走までの人気順位")
                                              : QStringLiteral("前3走までの着順位");
}

QString FigureClearCaption(FigureKind kind)
{
    return kind == FigureKind::PopularityRank ? QStringLiteral("人気順位データクリア")
                                              : QStringLiteral("着順位データクリア");
}

// The venue 1..10 of a heading's venue name; 0 for none of the ten.
int VenueIndexOf(const std::string& name)
{
    for (int v = 1; v <= VenueCount; ++v)
        if (VenueName(v).toStdString() == name)
            return v;
    return 0;
}

void EndProgram()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

} // namespace

struct MainWindow::Private {
    Private(SharedState& s, MessageBoxes& b) : state(s), boxes(b) {}

    SharedState& state;
    MessageBoxes& boxes;
    ModalDialogRunner modalRunner;
    DialogRunner* runner = &modalRunner;
    std::function<void()> programEnd = EndProgram;
    QtFileDialogs qtFileDialogs;
    FileDialogs* fileDialogs = &qtFileDialogs;
    FileFolders folders;
    SystemClock systemClock;
    const Clock* clock = &systemClock;
    CardCommands* cards = nullptr;
    FigureKind kind = FigureKind::PopularityRank;
    MainMenuActions menu;
    RaceGrid* grid = nullptr;
    RunnerControls* runners = nullptr;
    VenueRaceSelector* selector = nullptr;
    ImportCommand* import = nullptr;
    GridPaste* paste = nullptr;
    QProgressBar* progress = nullptr;
    QPushButton* clearFigures = nullptr;
};

MainWindow::MainWindow(SharedState& state, MessageBoxes& boxes, QWidget* parent)
    : QMainWindow(parent, FixedDialogFlags(Qt::Window)), d(std::make_unique<Private>(state, boxes))
{
    setObjectName(QStringLiteral("Form1"));
    if (state.CardIdentity.isEmpty())
        state.CardIdentity = NewCardIdentity(); // the card the window starts with
    setWindowTitle(AppTitle());
    setWindowIcon(AppIcon());
    setFont(PGothic(9));
    SetGround(this, Colors::DarkGreen);

    d->menu = BuildMainMenu(*menuBar());
    menuBar()->setAutoFillBackground(true);
    menuBar()->setPalette(QApplication::palette());

    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("Form1Client"));
    form->setFixedSize(Tw(FormWidth), Tw(FormHeight));
    setCentralWidget(form);

    // Top strip: venue, race, runner count and race depth; created first so the keyboard order
    // runs from the top down.
    d->selector = new VenueRaceSelector(*form, state.Availability);
    d->runners = new RunnerControls(*form);
    d->grid = new RaceGrid(*form);
    connect(d->selector, &VenueRaceSelector::RaceClicked, this,
            [this] { d->menu.ImportOdds->setEnabled(true); });
    connect(d->runners, &RunnerControls::RunnerCountChosen, this, &MainWindow::TakeRunnerCount);
    connect(d->runners, &RunnerControls::RaceDepthChosen, this,
            [this](int depth) { d->grid->ApplyRaceDepth(depth, d->state.Card); });
    QList<QKeySequence> shortcuts;
    for (const QAction* action : d->menu.All())
        if (!action->shortcut().isEmpty())
            shortcuts << action->shortcut();
    d->grid->SetWindowShortcuts(shortcuts);

    // Bottom area: progress frame, clear buttons, the picture; the forecast button and Good Luck.
    QGroupBox* analysing = MakeFrame(form, QStringLiteral("FrameProgress"), QStringLiteral("解析中！！！"),
                                     Colors::White, TwRect(120, 5760, 4215, 600));
    d->progress = new QProgressBar(analysing);
    d->progress->setObjectName(QStringLiteral("ProgressBar1"));
    d->progress->setGeometry(TwRect(120, 255, 3975, 255));
    d->progress->setRange(0, ProgressSteps);
    d->progress->setValue(0);
    d->progress->setTextVisible(false);

    const QFont clearFont = PGothic(9, true);
    d->clearFigures = MakeButton(form, QStringLiteral("Command2"),
                                 FigureClearCaption(FigureKind::PopularityRank),
                                 {.Geometry = TwRect(120, 6450, 2055, 615), .Font = clearFont});
    QPushButton* clearOdds = MakeButton(form, QStringLiteral("Command3"), QStringLiteral("オッズデータクリア"),
                                        {.Geometry = TwRect(2280, 6450, 2055, 615), .Font = clearFont});

    auto* picture = new QLabel(form);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(TwRect(120, 7170, 4215, 900));
    picture->setFrameShape(QFrame::Panel);
    picture->setFrameShadow(QFrame::Sunken);
    picture->setPixmap(UiPicture(QStringLiteral("picture1.png")));
    picture->setScaledContents(true);

    auto* forecast = new PictureButton(
        form, QStringLiteral("Command1"), QStringLiteral("ペルモア！！！       CLICK！！！"),
        TwRect(4560, 5820, 4080, 1440), PGothic(12, true, true), UiPicture(QStringLiteral("forecast.png")));
    forecast->setToolTip(QStringLiteral("予想開始！！！"));

    MakeLabel(form, QStringLiteral("Label4"), QStringLiteral("Good Luck!!!"), TwRect(4560, 7410, 3360, 660),
              PGothic(18, true, true), Colors::Red, Qt::AlignCenter);
    auto* luck = new QLabel(form);
    luck->setObjectName(QStringLiteral("Image1"));
    luck->setGeometry(TwRect(8040, 7500, 480, 480));
    luck->setPixmap(UiPicture(QStringLiteral("image1.png")));
    luck->setScaledContents(true);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    // The system's colours, set role by role: a palette with no role of its own set would take the
    // green of the window around it.
    SetGround(status, QApplication::palette().color(QPalette::Window));
    SetTextColour(status, QApplication::palette().color(QPalette::WindowText));
    auto* maker = new QLabel(QStringLiteral("lunarfold"), status);
    maker->setObjectName(QStringLiteral("StatusText"));
    status->addWidget(maker, 1);
    auto* cardName = new QLabel(status);
    cardName->setObjectName(QStringLiteral("CardName"));
    cardName->setContentsMargins(0, 0, 4, 0); // clear of the window's edge: the bar has no size grip
    status->addPermanentWidget(cardName);
    setStatusBar(status);

    d->import = new ImportCommand(*this, state.Setup.DataFolder, boxes, *d->selector, *d->runners, *d->grid,
                                  [this]() -> DialogRunner& { return *d->runner; });
    connect(d->import, &ImportCommand::RaceRead, this, &MainWindow::TakeRaceRead);

    // Handlers of this window's own controls; the settings, about and help items are connected by
    // their windows' owners.
    connect(d->menu.End, &QAction::triggered, this, [this] {
        // A card not saved is asked about once: its 保存 or 保存しない is the answer to the end too.
        if (d->cards->Unsaved()) {
            if (d->cards->SaveBeforeEnd())
                d->programEnd();
            return;
        }
        if (d->boxes.Question(this, QStringLiteral("終了してよろしいですか？"), ConfirmTitle())
            == MessageBoxes::Answer::Ok)
            d->programEnd();
    });
    // A clear is one step of its own, which Ctrl+Z takes back (and nothing before it).
    auto clearColumns = [this](int first, int last) {
        if (d->boxes.Question(this, QStringLiteral("消去してよろしいですか？"), ConfirmTitle())
            == MessageBoxes::Answer::Ok)
            d->cards->Undoable([this, first, last] { d->grid->ClearColumns(first, last); });
    };
    connect(d->clearFigures, &QPushButton::clicked, this,
            [clearColumns] { clearColumns(Figure3Column, Figure1Column); });
    connect(clearOdds, &QPushButton::clicked, this,
            [clearColumns] { clearColumns(OddsLowColumn, OddsHighColumn); });
    connect(forecast, &QPushButton::clicked, this, &MainWindow::StartForecast);

    // Card files: open, save, save as; the status bar names the card's file.
    d->cards = new CardCommands(
        *this, boxes, [this]() -> FileDialogs& { return *d->fileDialogs; }, d->folders,
        {[this] { return CurrentCard(); }, [this](const CardDocument& c) { ShowCard(c); }});
    d->cards->OnRaceDay([this] { return RaceDayChosen(); });
    connect(d->menu.NewCard, &QAction::triggered, d->cards, &CardCommands::New);
    connect(d->menu.OpenCard, &QAction::triggered, d->cards, &CardCommands::Open);
    connect(d->menu.SaveCard, &QAction::triggered, d->cards, &CardCommands::Save);
    connect(d->menu.SaveCardAs, &QAction::triggered, d->cards, &CardCommands::SaveAs);
    connect(d->menu.ImportPages, &QAction::triggered, d->cards, &CardCommands::OpenPages);
    connect(d->menu.RefreshOdds, &QAction::triggered, d->cards, &CardCommands::RefreshOdds);
    connect(d->cards, &CardCommands::OddsRead, d->menu.RefreshOdds,
            [this] { d->menu.RefreshOdds->setEnabled(true); });
    connect(d->menu.ImportOdds, &QAction::triggered, this,
            [this] { ImportOdds([this] { d->import->Run(); }); });
    connect(d->cards, &CardCommands::PathChanged, cardName,
            [cardName](const QString& path) { cardName->setText(QFileInfo(path).fileName()); });
    // The title names the card, so that two windows can be told apart.
    connect(d->cards, &CardCommands::PathChanged, this, &MainWindow::ShowTitle);
    connect(this, &MainWindow::CardEdited, this, &MainWindow::ShowTitle);

    // The heading of a race typed by hand, from the menu or by a double click on the heading.
    connect(d->menu.RaceInfo, &QAction::triggered, this, &MainWindow::EditRaceInfo);
    d->grid->SetHeadingDoubleClick([this] { EditRaceInfo(); });

    // Paste like a spreadsheet, undo a paste in one step, arrow keys between cells.
    d->paste = new GridPaste(*d->grid, boxes, *this);
    d->paste->OnPasted([this] { return FitRunnerCountToRows(); });
    d->paste->OnNothingToUndo([this] { return d->cards->TakeBack(); },
                              [this] { return d->cards->CanTakeBack(); });
    // After a change that replaced the card, the last paste's cells hold other texts.
    connect(d->cards, &CardCommands::Replaced, d->paste, &GridPaste::Forget);
    // Ctrl+Z with the focus outside the cells; in a cell the cell's own undo goes first.
    auto* undo = new QAction(this);
    undo->setObjectName(QStringLiteral("cardUndo"));
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, [this] {
        if (!d->paste->UndoPaste())
            d->cards->TakeBack();
    });
    addAction(undo);

    // Every change of the card, for whoever keeps a copy of it.
    for (int column = Figure3Column; column <= OddsHighColumn; ++column)
        for (int h = 1; h <= MaxRunners; ++h)
            connect(d->grid->Cell(column, h), &QLineEdit::textChanged, this, &MainWindow::CardEdited);
    connect(d->runners->Combo(), &QComboBox::currentIndexChanged, this, &MainWindow::CardEdited);
    connect(d->runners, &RunnerControls::RaceDepthChosen, this, &MainWindow::CardEdited);
    // A change made after one that replaced the card is not to be thrown away by taking that back.
    connect(this, &MainWindow::CardEdited, d->cards, &CardCommands::ForgetStepBack);

    // A card file, a PAT98 odds file or saved web pages dropped on the window.
    new FileDrop(*this, [this](const QStringList& paths) { OpenFiles(paths); });

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::PrepareInitialGrid()
{
    d->runners->SelectRunnerEntry(0);
    if (d->runners->RaceDepth() == 3)
        d->grid->EnableAllFigureCells();
}

void MainWindow::ScanDataFolder()
{
    perumoa::ScanDataFolder(d->state.Setup.DataFolder, d->state.Availability);
    d->selector->EnableVenues();
}

void MainWindow::ApplyFigureKindCaptions(FigureKind kind)
{
    d->kind = kind;
    d->grid->SetFigureHeading(FigureHeading(kind));
    d->clearFigures->setText(FigureClearCaption(kind));
}

const MainMenuActions& MainWindow::Menu() const { return d->menu; }

void MainWindow::SetDialogRunner(DialogRunner& runner) { d->runner = &runner; }

void MainWindow::SetProgramEnd(std::function<void()> end) { d->programEnd = std::move(end); }

void MainWindow::SetFileDialogs(FileDialogs& dialogs) { d->fileDialogs = &dialogs; }

void MainWindow::SetClock(const Clock& clock) { d->clock = &clock; }

QDate MainWindow::RaceDayChosen() const
{
    return d->state.Setup.RaceDay.isValid() ? d->state.Setup.RaceDay : d->clock->Today();
}

void MainWindow::SetResultsPages(std::function<bool(const QStringList&)> take)
{
    d->cards->OnResultsPages(std::move(take));
}

void MainWindow::KeepFoldersIn(SettingsFile& settings) { d->folders.KeepIn(settings); }

bool MainWindow::OpenFile(const QString& path)
{
    if (OddsFileName::Matches(QFileInfo(path).fileName())) {
        ImportOdds([this, &path] { d->import->RunFile(path); });
        return true;
    }
    if (IsPageFile(path))
        return d->cards->OpenPagePaths({path});
    return d->cards->OpenPath(path);
}

bool MainWindow::OpenFiles(const QStringList& paths)
{
    return paths.size() == 1 ? OpenFile(paths.front()) : d->cards->OpenPagePaths(paths);
}

void MainWindow::ImportOdds(const std::function<void()>& import)
{
    d->cards->Undoable([this, &import] {
        const std::string day = d->state.Heading.Date;
        import();
        if (d->state.Heading.Date != day) // the race's day is that of its odds
            ShowHeading(d->state.Heading, *d->grid);
        emit CardEdited();
    });
}

CardDocument MainWindow::CurrentCard() const { return TakeCard(d->state, *d->grid, *d->runners, d->kind); }

CardCommands& MainWindow::CardFiles() const { return *d->cards; }

void MainWindow::SetWideOdds(const WideOddsTable& odds, const QString& time)
{
    d->state.WideOdds = odds;
    d->state.WideOddsTime = time;
    // A card without a day takes that of its odds.
    if (const QDate day = OddsRaceDay(time); d->state.Heading.Date.empty() && day.isValid()) {
        d->state.Heading.Date = DayText(day);
        ShowHeading(d->state.Heading, *d->grid);
    }
    emit CardEdited();
}

void MainWindow::ShowCard(const CardDocument& card)
{
    // The runner count and the odds of horses 1..RunnerCount, stored as an import stores them.
    RaceCard& race = d->state.Card;
    race.RunnerCount = static_cast<std::int16_t>(card.RunnerCount);
    const int rows = std::clamp(card.RunnerCount, 0, MaxRunners);
    for (int h = 1; h <= rows; ++h) {
        race.Runners[h].OddsLow = TextToNumber(card.Cells[h].OddsLow);
        race.Runners[h].OddsHigh = TextToNumber(card.Cells[h].OddsHigh);
    }
    d->state.Heading = card.Heading;
    // A card without an identity (one made in the program before cards had one) is a card of its own.
    d->state.CardIdentity = card.Identity.isEmpty() ? NewCardIdentity() : card.Identity;
    d->state.WideOdds = card.WideOdds;
    d->state.WideOddsTime = card.WideOddsTime;
    perumoa::ShowCard(card, race, *d->grid, *d->runners);
    ShowRaceChosen();
    if (card.Kind)
        ApplyFigureKindCaptions(*card.Kind);
    emit CardEdited();
}

void MainWindow::EditRaceInfo()
{
    const QDate calendar = d->state.Setup.RaceDay.isValid() ? d->state.Setup.RaceDay : d->clock->Today();
    RaceInfoDialog dialog(d->state.Heading, d->grid->FileTime(), calendar, this);
    if (d->runner->Run(dialog) != QDialog::Accepted)
        return;
    d->state.Heading = dialog.Heading();
    ShowHeading(d->state.Heading, *d->grid);
    ShowRaceChosen();
    emit CardEdited();
}

void MainWindow::ShowTitle()
{
    const QString card = CardTitle(d->state.Heading, d->cards->CurrentPath());
    setWindowTitle(card.isEmpty() ? AppTitle() : card + QStringLiteral(" — ") + AppTitle());
}

void MainWindow::ShowRaceChosen()
{
    const RaceHeading& heading = d->state.Heading;
    d->menu.ImportOdds->setEnabled(d->selector->ShowRace(VenueIndexOf(heading.Venue), heading.RaceNumber));
}

void MainWindow::TakeRunnerCount(int runners)
{
    d->state.Card.RunnerCount = static_cast<std::int16_t>(runners);
}

std::function<void()> MainWindow::FitRunnerCountToRows()
{
    const int from = d->state.Card.RunnerCount;
    const int to = RunnerCountAskedFor(d->grid->Texts(), from);
    if (to == 0)
        return {};
    d->runners->SelectRunnerEntry(to - MinListedRunners);
    d->boxes.Plain(this, RunnerCountRaisedText(from, to), AppTitle());
    return [this, from] { // a count of 7 has no entry of the list
        d->runners->SelectRunnerEntry(from - MinListedRunners);
        d->state.Card.RunnerCount = static_cast<std::int16_t>(from);
    };
}

void MainWindow::StartForecast()
{
    const CardCells cells = d->grid->Texts();
    const int from = d->state.Card.RunnerCount;
    if (const int to = RunnerCountAskedFor(cells, from)) {
        if (d->boxes.Question(this, RunnerCountQuestionText(from, to), AppTitle()) != MessageBoxes::Answer::Ok)
            return;
        d->runners->SelectRunnerEntry(to - MinListedRunners);
    }
    // Odds typed the wrong way round are taken as typed if the user says so (the grid takes any text).
    if (const std::string reversed = ReversedOddsText(cells, d->state.Card.RunnerCount);
        !reversed.empty()
        && d->boxes.Question(this, QString::fromStdString(reversed) + QStringLiteral("このまま予想しますか？"),
                             AppTitle())
               != MessageBoxes::Answer::Ok)
        return;
    // The race is printed and recorded under its own day; a card without one under that of its
    // odds, and one with neither under the day chosen in the start-up calendar.
    RaceHeading filed = d->state.Heading;
    const QDate calendar = RaceDayChosen();
    filed.Date = DayText(CardRaceDay(filed, d->grid->FileTime(), calendar));
    const SheetOutputs outputs{*d->fileDialogs,   *d->runner,           d->boxes,    d->folders,
                               HeadingDay(filed), RaceShortName(filed), d->menu.Bets};
    RunForecast(d->state.Card, filed, cells, *d->progress, *d->runner, d->boxes, this, &outputs,
                [this, &cells, &filed](const RaceForecast& made) { TakeForecast(cells, filed, made); });
}

void MainWindow::TakeRaceRead(const PlaceOddsData& data, int venue, int race)
{
    // The odds of another race make the card another card; those of its own race, read again, do not.
    const RaceHeading before = d->state.Heading;
    if (!(before.Venue.empty() && before.RaceNumber == 0)
        && (before.Venue != VenueName(venue).toStdString() || before.RaceNumber != race)) {
        d->state.CardIdentity = NewCardIdentity();
        d->state.WideOdds = {};
        d->state.WideOddsTime.clear();
    }
    d->state.Heading.RaceNumber = static_cast<std::int16_t>(race);
    d->state.Heading.Title = data.RaceTitle.toStdString();
    d->state.Card.RunnerCount = data.RunnerCount;
    if (!data.HasOdds)
        return; // the notice is up; the venue and the odds stay as they were
    for (int h = 1; h <= data.RunnerCount; ++h) {
        d->state.Card.Runners[h].OddsLow = data.OddsLow[h];
        d->state.Card.Runners[h].OddsHigh = data.OddsHigh[h];
    }
    d->state.Heading.Venue = VenueName(venue).toStdString();
    // An odds file names no day: the race is the one its odds were sold for by their time (the
    // file's), unless the card names its day already.
    const bool sameRace = before.Venue == d->state.Heading.Venue && before.RaceNumber == race;
    if (!sameRace || d->state.Heading.Date.empty()) {
        const QDate day = OddsRaceDay(data.Modified);
        d->state.Heading.Date = day.isValid() ? DayText(day) : std::string();
    }
}

void MainWindow::TakeForecast(const CardCells& cells, const RaceHeading& filed, const RaceForecast& forecast)
{
    d->state.Card = forecast.Card;
    emit SheetOpening(cells, filed, forecast, d->state.CardIdentity);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close box and the window manager's close are refused without a word; a close asked for
    // by the system (session end, application quit) or by the program itself goes through.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

} // namespace perumoa
