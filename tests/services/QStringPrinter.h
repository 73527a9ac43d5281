#pragma once
// Lets GoogleTest print QString and QUrl in failure messages.
#include <ostream>

#include <QString>
#include <QUrl>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QUrl& url, std::ostream* os)
{
    *os << url.toString(QUrl::FullyEncoded).toStdString();
}
