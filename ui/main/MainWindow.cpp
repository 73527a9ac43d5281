#include "ui/main/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QMenuBar>

#include "patdata/SharedState.h"
#include "ui/common/AppIcon.h"
#include "ui/common/Look.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"
#include "ui/main/DialogRunner.h"
#include "ui/main/MainMenu.h"

namespace perumoa {

struct MainWindow::Private {
    SharedState& state;
    MessageBoxes& boxes;
    ModalDialogRunner modalRunner;
    DialogRunner* runner = &modalRunner;
    std::function<void()> programEnd;
    QHash<QString, QAction*> menu;
};

MainWindow::MainWindow(SharedState& state, MessageBoxes& boxes, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      d(new Private{state, boxes, {}, nullptr, {}, {}})
{
    d->runner = &d->modalRunner;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(AppTitle());
    setWindowIcon(AppIcon());
    SetGround(this, Colors::DarkGreen);
    d->menu = BuildMainMenu(*menuBar());
}

MainWindow::~MainWindow() { delete d; }

void MainWindow::PrepareInitialGrid() { d->state.Card.RunnerCount = MinListedRunners; }

void MainWindow::ScanDataFolder() {}

void MainWindow::ApplyFigureKindCaptions(FigureKind) {}

QAction* MainWindow::MenuAction(const QString& objectName) const { return d->menu.value(objectName); }

void MainWindow::SetDialogRunner(DialogRunner& runner) { d->runner = &runner; }

void MainWindow::SetProgramEnd(std::function<void()> end) { d->programEnd = std::move(end); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close box and the window manager's close are refused; a close asked for by the system
    // or by the program itself goes through.
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}

} // namespace perumoa
