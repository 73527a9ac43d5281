/*
 * Asks for a member ID and a password and hands them to the MemberAccount to be saved. The
 * constructor places the widgets at fixed positions, connects them and calls Load, which words the
 * status line by whether an ID is stored already. OK is enabled only while the ID field has text,
 * and OkClicked decides from the outcome of the save whether to warn, to close, or both. Stored
 * values are not put into the fields, so a correction means typing them again.
 */
#include "ui/support/LogonWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "services/MemberAccount.h"
#include "ui/common/Look.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Widgets.h"

namespace perumoa {
namespace {

// Names the widget, gives it the window's font and places it at a rectangle given in twips.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, QRect twips)
{
    // The rectangle is x, y, width, height relative to the parent. The introduction's {120, 120,
    // 5160, 1080} ends at 120 + 5160 = 5280 in a window 5400 wide, which leaves the same 120 on
    // the right.
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(PGothic(9));
    widget->setGeometry(TwRect(twips));
    return widget;
}

} // namespace

QString LogonWindow::NotRegisteredText()
{
    return QStringLiteral(
        "未登録です。下記の項目を入力して下さい。この機能をご利用になられない場合は入力不要です。");
}

QString LogonWindow::RegisteredText()
{
    return QStringLiteral("登録済みです。修正する場合は再度入力して下さい。");
}

LogonWindow::LogonWindow(MemberAccount& account, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent, FixedDialogFlags()), m_account(account), m_boxes(boxes)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("ダウンロードコーナー用ログオン"));
    setModal(true);
    // Closing only hides the window; whoever created it still owns it and destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    SetGround(this, Colors::DarkGreen);
    setFixedSize(Tw(5400), Tw(4320));

    const QString intro = QStringLiteral(
        "既に当サイトにて会員登録手続き済みの方は送信されたメールに記載されている[ID番号」及び"
        "「パスワード」を入力いただくと手間が省けて便利です。ぜひ御利用下さい！");
    QLabel* introduction = Place(new QLabel(intro, this), "Label1", {120, 120, 5160, 1080});
    introduction->setWordWrap(true);
    SetTextColour(introduction, Colors::White);

    m_status = Place(new QLabel(this), "Label2", {120, 1320, 5160, 840});
    m_status->setWordWrap(true);
    m_status->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetGround(m_status, Colors::Grey);
    SetTextColour(m_status, Colors::Red);

    for (QLabel* caption :
         {Place(new QLabel(QStringLiteral("ID番号"), this), "lblLabels_0", {240, 2430, 1200, 300}),
          Place(new QLabel(QStringLiteral("ﾊﾟｽﾜｰﾄﾞ"), this), "lblLabels_1", {240, 2910, 1200, 300})})
        SetTextColour(caption, Colors::White);

    m_userName = Place(new QLineEdit(this), "txtUserName", {1560, 2400, 3600, 345});
    m_password = Place(new QLineEdit(this), "txtPassword", {1560, 2880, 3600, 345});
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }")); // "*"

    m_ok = MakeButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"),
                      {.Geometry = TwRect(1560, 3540, 1560, 480), .Font = PGothic(9), .AutoDefault = true});
    m_ok->setDefault(true);
    QPushButton* cancel = MakeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("ｷｬﾝｾﾙ"),
                                     {.Geometry = TwRect(3600, 3540, 1560, 480), .Font = PGothic(9)});

    connect(m_userName, &QLineEdit::textChanged, this, &LogonWindow::UserNameChanged);
    connect(m_ok, &QPushButton::clicked, this, &LogonWindow::OkClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject); // Escape does the same

    CentreOnScreen(this);

    // Comes last because it uses m_ok and m_status, which must exist by then.
    Load();
}

void LogonWindow::Load()
{
    // The empty field has sent no textChanged yet, so the disabled state has to be set here to
    // match it.
    m_ok->setEnabled(false);
    // Done on each opening, before the ID is read for the status text.
    m_account.MigrateClearTextPassword();
    m_status->setText(m_account.ReadId().isEmpty() ? NotRegisteredText() : RegisteredText());
}

// Only the ID counts: an empty password leaves OK enabled and goes to Save as it is.
void LogonWindow::UserNameChanged(const QString& text) { m_ok->setEnabled(!text.isEmpty()); }

void LogonWindow::OkClicked()
{
    const MemberAccount::SaveOutcome outcome = m_account.Save(m_userName->text(), m_password->text());
    using Kind = MemberAccount::SaveOutcome::Kind;
    // The two tests are separate, which gives three results: Saved closes without a message,
    // NotSaved warns and leaves the window open with the typed text, and a kind that is neither
    // warns and then closes.
    if (outcome.kind != Kind::Saved)
        m_boxes.Warning(this, outcome.message, QString());
    if (outcome.kind != Kind::NotSaved)
        accept();
}

} // namespace perumoa
