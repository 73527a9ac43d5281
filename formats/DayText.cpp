#include "formats/DayText.h"

#include <QRegularExpression>

namespace perumoa {

QDate DayFromText(const QString& text)
{
    // Exactly four, two and two digits: Qt's own ISO reading would take "2026/12/13" as well.
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return form.match(text).hasMatch() ? QDate::fromString(text, Qt::ISODate) : QDate();
}

QDate HeadingDay(const RaceHeading& heading) { return DayFromText(QString::fromStdString(heading.Date)); }

QDate RaceDay(const RaceHeading& heading, const QDate& otherwise)
{
    const QDate own = HeadingDay(heading);
    return own.isValid() ? own : otherwise;
}

std::string DayText(const QDate& day) { return day.toString(Qt::ISODate).toStdString(); }

} // namespace perumoa
