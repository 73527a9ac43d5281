#pragma once
// The help menu's member and support commands: dlcnlg (logon window), update (download corner
// with the stored ID and password), dlkaiin (member registration page), lnfhome (home page) and
// mailinquiry (mail to the inquiry desk).
#include <functional>

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace perumoa {

class MailSession;
class MemberAccount;
class MessageBoxes;
class UrlOpener;

class SupportMenu : public QObject {
    Q_OBJECT
public:
    // Finds a menu action by its objectName (MainWindow::MenuAction); nullptr when there is none.
    using ActionLookup = std::function<QAction*(const QString& objectName)>;

    // owner: parent of the logon window and the message boxes. The services must outlive this.
    SupportMenu(QWidget* owner, const ActionLookup& menuAction, MemberAccount& account, UrlOpener& opener,
                MailSession& mail, MessageBoxes& boxes);

    void OpenLogon();
    void OpenDownloadCorner();
    void OpenMemberRegistration();
    void OpenHomePage();
    void SendInquiry();

private:
    QWidget* m_owner;
    MemberAccount& m_account;
    UrlOpener& m_opener;
    MailSession& m_mail;
    MessageBoxes& m_boxes;
};

} // namespace perumoa
