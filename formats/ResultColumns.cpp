#include "formats/ResultColumns.h"

#include <QStringList>

namespace perumoa {
namespace {

bool SmallNumber(QStringView text, int& value)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 99)
        return false;
    value = n;
    return true;
}

} // namespace

QString PlacedText(const std::vector<std::int16_t>& placed)
{
    QStringList parts;
    for (const std::int16_t horse : placed)
        parts << QString::number(horse);
    return parts.join(u',');
}

QString WideText(const std::vector<WidePayout>& wide)
{
    QStringList parts;
    for (const WidePayout& pay : wide)
        parts << QStringLiteral("%1-%2:%3").arg(pay.A).arg(pay.B).arg(pay.Yen);
    return parts.join(u',');
}

bool ParsePlacedText(const QString& text, std::vector<std::int16_t>& placed)
{
    std::vector<std::int16_t> out;
    for (const QStringView part : QStringView(text).split(u',')) {
        int horse = 0;
        if (!SmallNumber(part, horse))
            return false;
        out.push_back(static_cast<std::int16_t>(horse));
    }
    placed = std::move(out);
    return true;
}

bool ParseWideText(std::string_view text, std::vector<WidePayout>& wide)
{
    // Read in place: the figures read a season of these.
    constexpr std::size_t MaxDigits[3] = {2, 2, 9};
    std::vector<WidePayout> out;
    int values[3] = {0, 0, 0};
    std::size_t digits = 0;
    int part = 0;
    const auto endPair = [&] {
        if (part != 2 || digits == 0)
            return false;
        out.push_back(WidePayout{static_cast<std::int16_t>(values[0]), static_cast<std::int16_t>(values[1]),
                                 values[2]});
        values[0] = values[1] = values[2] = 0;
        digits = 0;
        part = 0;
        return true;
    };
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (++digits > MaxDigits[part])
                return false;
            values[part] = values[part] * 10 + (c - '0');
        } else if ((c == '-' && part == 0) || (c == ':' && part == 1)) {
            if (digits == 0)
                return false;
            ++part;
            digits = 0;
        } else if (c != ',' || !endPair()) {
            return false;
        }
    }
    if (!endPair())
        return false;
    wide = std::move(out);
    return true;
}

bool ParseWideText(const QString& text, std::vector<WidePayout>& wide)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7f)
            return false;
    const QByteArray latin = text.toLatin1();
    return ParseWideText(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())), wide);
}

} // namespace perumoa
