#pragma once
// The help menu's member and support commands: the logon window, the download corner with the
// stored ID and password (update), the member registration page, the home page and the mail to
// the inquiry desk; the user's manual.
#include <QObject>
#include <QString>

class QWidget;

namespace perumoa {

struct MainMenuActions;
class DialogRunner;
class MailSession;
class MemberAccount;
class MessageBoxes;
class UrlOpener;

class SupportMenu : public QObject {
    Q_OBJECT
public:
    // owner: parent of the logon window and the message boxes; `dialogs` shows the logon window.
    // The services must outlive this.
    SupportMenu(QWidget* owner, const MainMenuActions& menu, MemberAccount& account, UrlOpener& opener,
                MailSession& mail, MessageBoxes& boxes, DialogRunner& dialogs);

    void OpenLogon();
    void OpenDownloadCorner();
    void OpenMemberRegistration();
    void OpenHomePage();
    void SendInquiry();
    // The user's manual (manual.html) in the desktop's browser; said when it is not there or
    // cannot be opened.
    void OpenManual();
    // Where the manual is: beside the program on Windows, where the package installs it on Linux
    // (or beside the program, when that is where it is).
    static QString InstalledManualPath();
    // Tests point it elsewhere.
    void SetManualPath(const QString& path) { m_manualPath = path; }

private:
    QWidget* m_owner;
    MemberAccount& m_account;
    UrlOpener& m_opener;
    MailSession& m_mail;
    MessageBoxes& m_boxes;
    DialogRunner& m_dialogs;
    QString m_manualPath = InstalledManualPath();
};

} // namespace perumoa
