/*
 * Turns help menu clicks into calls on services that the object holds only by reference. The
 * constructor wires each action to a method, and that method gets a link, a path or a dialog and
 * passes it on. The methods share no state beyond those references, the owner widget and the
 * manual's path, so they can run in any order.
 */
#include "ui/support/SupportMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

#include "services/MailInquiry.h"
#include "services/MakerAddresses.h"
#include "services/MemberAccount.h"
#include "services/UrlOpener.h"
#include "services/WebLinks.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/MainMenu.h"
#include "ui/common/MessageBoxes.h"
#include "ui/support/LogonWindow.h"

namespace perumoa {

// The QObject parent is null, so the owner widget does not delete this object; whoever creates it
// must keep it alive for the menu commands to work.
SupportMenu::SupportMenu(QWidget* owner, const MainMenuActions& menu, MemberAccount& account,
                         UrlOpener& opener, MailSession& mail, MessageBoxes& boxes, DialogRunner& dialogs)
    : QObject(nullptr), m_owner(owner), m_account(account), m_opener(opener), m_mail(mail), m_boxes(boxes),
      m_dialogs(dialogs)
{
    connect(menu.MemberLogon, &QAction::triggered, this, &SupportMenu::OpenLogon);
    connect(menu.Update, &QAction::triggered, this, &SupportMenu::OpenDownloadCorner);
    connect(menu.MemberRegistration, &QAction::triggered, this, &SupportMenu::OpenMemberRegistration);
    connect(menu.HomePage, &QAction::triggered, this, &SupportMenu::OpenHomePage);
    connect(menu.MailInquiry, &QAction::triggered, this, &SupportMenu::SendInquiry);
    connect(menu.Manual, &QAction::triggered, this, &SupportMenu::OpenManual);
}

QString SupportMenu::InstalledManualPath()
{
    // applicationDirPath needs a running QCoreApplication, and m_manualPath calls this during
    // construction, so the application object must come first.
    QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("manual.html"));
#if defined(PERUMOA_MANUAL_PATH) && !defined(Q_OS_WIN)
    if (!QFileInfo::exists(beside))
        return QStringLiteral(PERUMOA_MANUAL_PATH);
#endif
    return beside;
}

void SupportMenu::OpenManual()
{
    const QString shown = QDir::toNativeSeparators(m_manualPath);
    // isFile also turns away a directory of that name, which exists() would accept.
    if (!QFileInfo(m_manualPath).isFile()) {
        m_boxes.Warning(m_owner, QStringLiteral("マニュアルが見つかりません。\n") + shown, QString());
        return;
    }
    // The path is made absolute first because SetManualPath may have given a relative one, which
    // would not make a complete file URL.
    if (!m_opener.Open(QUrl::fromLocalFile(QFileInfo(m_manualPath).absoluteFilePath())))
        m_boxes.Warning(m_owner, QStringLiteral("マニュアルを開けませんでした。\n") + shown, QString());
}

void SupportMenu::OpenLogon()
{
    LogonWindow window(m_account, m_boxes, m_owner);
    m_dialogs.Run(window);
}

// Links that cannot be opened pass without a message.
void SupportMenu::OpenDownloadCorner() { m_opener.Open(m_account.DownloadCornerLink()); }

void SupportMenu::OpenMemberRegistration() { m_opener.Open(MemberRegistrationLink()); }

void SupportMenu::OpenHomePage() { m_opener.Open(HomePageLink()); }

void SupportMenu::SendInquiry()
{
    RunMailInquiry(m_mail, InquiryAddress(), [this](const MailError& error) {
        m_boxes.Warning(m_owner, MailErrorText(error), QString());
    });
}

} // namespace perumoa
