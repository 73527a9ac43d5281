#pragma once
// The download-corner logon window: stores the member ID (settings file) and password
// (credential store) through MemberAccount. Modal, fixed size, centred on the screen.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace perumoa {

class MemberAccount;
class MessageBoxes;

class LogonWindow : public QDialog {
    Q_OBJECT
public:
    LogonWindow(MemberAccount& account, MessageBoxes& boxes, QWidget* parent = nullptr);

    static QString NotRegisteredText();
    static QString RegisteredText();

private:
    void Load();
    void UserNameChanged(const QString& text);
    void OkClicked();

    MemberAccount& m_account;
    MessageBoxes& m_boxes;
    QLabel* m_status = nullptr;
    QLineEdit* m_userName = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace perumoa
