/*
 * Settles which day a race belongs to: the heading's own date, else the day its odds point to,
 * else the caller's fallback. An invalid QDate means no day throughout, and it is what sends each
 * choice on to the next source.
 */
#include "formats/DayText.h"

#include <QRegularExpression>

namespace perumoa {

QDate DayFromText(const QString& text)
{
    // Exactly four, two and two digits: Qt's own ISO reading would take "2026/12/13" as well.
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // The pattern checks only the shape; a day that is not in the calendar, such as 2026-02-30,
    // still comes back invalid from fromString.
    return form.match(text).hasMatch() ? QDate::fromString(text, Qt::ISODate) : QDate();
}

QDate HeadingDay(const RaceHeading& heading) { return DayFromText(QString::fromStdString(heading.Date)); }

QDate RaceDay(const RaceHeading& heading, const QDate& otherwise)
{
    const QDate own = HeadingDay(heading);
    return own.isValid() ? own : otherwise;
}

QDate OddsRaceDay(const QDateTime& time, bool final)
{
    if (!time.isValid())
        return {};
    // Odds of 2026-12-12 timed 17:00 belong to 2026-12-13, those timed 16:59 to 2026-12-12.
    return !final && time.time().hour() >= 17 ? time.date().addDays(1) : time.date();
}

QDate OddsRaceDay(const QString& time, bool final)
{
    // The pattern has no end anchor, so seconds and words after the minutes are ignored; \x{3000}
    // is the full-width space.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?:[ T\\x{3000}]+(\\d{1,2}):(\\d{2}))?"));
    const QRegularExpressionMatch match = form.match(time);
    if (!match.hasMatch())
        return {};
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!day.isValid() || match.captured(4).isEmpty())
        return day;
    const QTime at(match.captured(4).toInt(), match.captured(5).toInt());
    // An impossible clock time such as 25:10 leaves the written day unshifted.
    return at.isValid() ? OddsRaceDay(QDateTime(day, at), final) : day;
}

QDate CardRaceDay(const RaceHeading& heading, const QString& oddsTime, const QDate& otherwise)
{
    const QDate own = HeadingDay(heading);
    if (own.isValid())
        return own;
    const QDate odds = OddsRaceDay(oddsTime);
    return odds.isValid() ? odds : otherwise;
}

std::string DayText(const QDate& day) { return day.toString(Qt::ISODate).toStdString(); }

} // namespace perumoa
