/*
 * Formats percents and yen for display, with both Percent forms sharing one format.
 */
#include "ui/record/FigureTexts.h"

#include <QLocale>

namespace perumoa::texts {

QString Percent(double percent) { return QString::number(percent, 'f', 1) + u'%'; }

double Rate(std::int64_t part, std::int64_t whole)
{
    // Casting before dividing keeps the fraction: 1 of 8 gives 12.5.
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

QString Percent(std::int64_t part, std::int64_t whole) { return Percent(Rate(part, whole)); }

QString Yen(std::int64_t yen)
{
    return QLocale(QLocale::Japanese).toString(static_cast<qlonglong>(yen)) + u'円';
}

} // namespace perumoa::texts
