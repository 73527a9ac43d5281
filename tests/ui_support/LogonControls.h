#pragma once
// The controls of the logon window, found by the objectNames they are made with.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace perumoa::test::Logon {

inline QString WindowName() { return QStringLiteral("frmLogin"); }

inline QLineEdit* UserName(const QWidget* w)
{
    return w->findChild<QLineEdit*>(QStringLiteral("txtUserName"));
}
inline QLineEdit* Password(const QWidget* w)
{
    return w->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
}
inline QPushButton* Ok(const QWidget* w) { return w->findChild<QPushButton*>(QStringLiteral("cmdOK")); }
inline QPushButton* Cancel(const QWidget* w)
{
    return w->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
}
// The introduction above the fields, and the status line below them.
inline QLabel* Intro(const QWidget* w) { return w->findChild<QLabel*>(QStringLiteral("Label1")); }
inline QLabel* Status(const QWidget* w) { return w->findChild<QLabel*>(QStringLiteral("Label2")); }
// The captions before the fields: 0 the ID, 1 the password.
inline QLabel* FieldCaption(const QWidget* w, int field)
{
    return w->findChild<QLabel*>(QStringLiteral("lblLabels_%1").arg(field));
}

} // namespace perumoa::test::Logon
