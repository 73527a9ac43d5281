/*
 * Asks at start-up whether PAT data is at hand, for which day, and in which folder. The answers go
 * into the shared m_context.Setup: the constructor fills RaceDay and DataFolder, the calendar and
 * ChangeFolder update them, and Finish sets PatDataMode. The ways out meet in Finish, which
 * records the outcome and ends the dialog: the two answer buttons call it directly, キャンセル and Esc
 * come through reject, the close box through closeEvent.
 */
#include "ui/startup/StartupDialog.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "services/Clock.h"
#include "settings/ProgramSettings.h"
#include "ui/common/DialogLook.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/Look.h"
#include "ui/common/RaceDaySetup.h"
#include "ui/common/Widgets.h"
#include "ui/settings/FolderChooser.h"

namespace perumoa {
namespace {

// The size of the three answers. Like every button of the start-up dialogs they take Enter while
// they have the focus (AutoDefault, Qt's way in a dialog).
constexpr QSize AnswerSize{Tw(2400), Tw(495)};

} // namespace

StartupDialog::StartupDialog(DialogContext context, Clock& clock, QWidget* parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("Form3"));
    setModal(true);

    QLabel* question = MakeWrappedLabel(
        QStringLiteral("Label1"),
        QStringLiteral(
            "PATで複勝オッズデータを読込まれていますか？（取り込まれていれば、そのデータを利用できます。）"),
        7560, this);
    question->setFont(PGothic(9, true));
    SetTextColour(question, Colors::Red);

    QPushButton* use = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("PATデータ　有"),
                                  {.FixedSize = AnswerSize,
                                   .Font = PGothic(9, true),
                                   .ToolTip = QStringLiteral("PATデータのある方"),
                                   .AutoDefault = true});
    QPushButton* none = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("PATデータ　無"),
                                   {.FixedSize = AnswerSize,
                                    .ToolTip = QStringLiteral("PATデータの無い方　又は　使用しない方"),
                                    .AutoDefault = true});
    m_cancel = MakeButton(this, QStringLiteral("Command3"), QStringLiteral("キャンセル"),
                          {.FixedSize = AnswerSize, .AutoDefault = true});
    // Enter pressed off the buttons lands here and quits, while a focused AutoDefault button takes
    // the key itself.
    m_cancel->setDefault(true);

    auto* calendar = new QCalendarWidget(this);
    calendar->setObjectName(QStringLiteral("MonthView1"));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan)); // a Japanese calendar page
    calendar->setGridVisible(false);
    // Display only: its navigation takes no keyboard focus of its own, and Enter on it goes to the
    // dialog's default button as everywhere off the buttons.
    for (QWidget* child : calendar->findChildren<QWidget*>()) {
        // Without focus on these parts the calendar stays a single stop in the tab order set
        // below.
        if (qobject_cast<QToolButton*>(child) || child->inherits("QSpinBox"))
            child->setFocusPolicy(Qt::NoFocus);
    }
    // The day view handles Enter itself, so the key would not reach the default button;
    // eventFilter gets it first.
    if (auto* view = calendar->findChild<QAbstractItemView*>())
        view->installEventFilter(this);
    // Today stands out while the focus is elsewhere as well: some styles draw the choice of a view
    // without focus in a shade hardly apart from the page.
    QPalette page = calendar->palette();
    // Background and text colours are copied together, so the pair stays readable. `page` is a
    // copy and takes effect only through setPalette below.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        page.setColor(QPalette::Inactive, role, page.color(QPalette::Active, role));
    calendar->setPalette(page);

    QLabel* advice = MakeWrappedLabel(
        QStringLiteral("Label2"),
        QStringLiteral("※PATでデータを読込んでから利用したい方は、キャンセルをクリックして終了していただき、"
                       "PAT複勝データを読込んでから起動して下さい。"),
        7560, this);
    QFont underlined = advice->font();
    underlined.setUnderline(true);
    advice->setFont(underlined);

    auto* frame = new QGroupBox(QStringLiteral("PAT98データフォルダー設定"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    m_folder = MakeFolderLabel(QStringLiteral("Label5"), 5880, frame);
    QPushButton* change = MakeButton(frame, QStringLiteral("Command4"), QStringLiteral("変更"),
                                     {.FixedSize = DialogButtonSize, .AutoDefault = true});
    QLabel* hint = MakeWrappedLabel(
        QStringLiteral("Label4"),
        QStringLiteral("PATデータが上記以外にインストールされている場合には設定を押して変更して下さい。"),
        7200, frame);
    SetTextColour(hint, Colors::Red);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(use);
    buttons->addWidget(none);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(buttons);
    middle->addSpacing(Tw(240));
    middle->addWidget(calendar);
    middle->addStretch();

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder);
    folderRow->addWidget(change);
    folderRow->addStretch();
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(folderRow);
    frameLayout->addWidget(hint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Tw(180), Tw(120), Tw(180), Tw(180));
    layout->addWidget(question);
    layout->addLayout(middle);
    layout->addWidget(advice);
    layout->addWidget(frame);
    SetFixedDialogFrame(this, QStringLiteral("PATデータ確認"));

    setTabOrder(use, none);
    setTabOrder(none, m_cancel);
    setTabOrder(m_cancel, calendar);
    setTabOrder(calendar, change);
    use->setFocus();

    connect(use, &QPushButton::clicked, this, [this] { Finish(Outcome::UseData); });
    connect(none, &QPushButton::clicked, this, [this] { Finish(Outcome::NoData); });
    connect(m_cancel, &QPushButton::clicked, this, &StartupDialog::reject);
    connect(change, &QPushButton::clicked, this, &StartupDialog::ChangeFolder);

    // Load: today's date and the folder stored in the file. The day chosen is the day of the races
    // typed in the main window.
    calendar->setSelectedDate(clock.Today());
    m_context.Setup.RaceDay = calendar->selectedDate();
    connect(calendar, &QCalendarWidget::selectionChanged, this,
            [this, calendar] { m_context.Setup.RaceDay = calendar->selectedDate(); });
    // From here on the dialog shows the folder held in memory, which the chooser replaces even
    // when the file could not be written.
    m_context.Setup.DataFolder = ProgramSettings(m_context.Settings).DataFolder();
    m_folder->setText(m_context.Setup.DataFolder);
}

void StartupDialog::Finish(Outcome outcome)
{
    // Set before done, so that whatever runs as the dialog ends finds the outcome in place.
    // UseData gives mode 1 and NoData mode 0; Closed and Quit leave the mode alone. Quit alone
    // ends with Rejected, so Closed counts as accepted.
    m_outcome = outcome;
    if (outcome == Outcome::UseData)
        m_context.Setup.PatDataMode = 1;
    else if (outcome == Outcome::NoData)
        m_context.Setup.PatDataMode = 0;
    done(outcome == Outcome::Quit ? QDialog::Rejected : QDialog::Accepted);
}

// QDialog calls this for Esc. Passing on to QDialog::reject instead of Finish would close the
// dialog without recording Quit in m_outcome.
void StartupDialog::reject()
{
    // "キャンセル" and Esc end the program.
    Finish(Outcome::Quit);
}

// QDialog::closeEvent is not called, as it would call reject and turn a click on the close box
// into Quit. The visibility test keeps a close event that reaches an already hidden dialog from
// replacing its outcome with Closed.
void StartupDialog::closeEvent(QCloseEvent* event)
{
    // The close box goes on with PatDataMode untouched.
    if (isVisible())
        Finish(Outcome::Closed);
    event->accept();
}

bool StartupDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key, Key_Enter the keypad's. Returning true keeps the key from
        // the calendar's view once the click has quit the dialog.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_cancel->click();
            return true;
        }
    }
    // Other events pass on, so arrow keys and the mouse still choose a day.
    return QDialog::eventFilter(watched, event);
}

void StartupDialog::ChangeFolder()
{
    FolderChooser chooser(m_context, this);
    // In the chooser only its OK changes Setup.DataFolder, so after a dismissed chooser the label
    // still matches it.
    if (m_context.Dialogs.Run(chooser) == QDialog::Accepted)
        m_folder->setText(m_context.Setup.DataFolder);
}

} // namespace perumoa
