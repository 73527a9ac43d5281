/*
 * Turns the lists of a race result into short comma-joined columns and reads such columns back.
 * The writers join number by number. The parsers collect into a local list and move it into the
 * caller's only after the last character has been accepted. Wide payouts are read byte by byte in
 * one pass, and the QString overload converts to UTF-8 and hands over to that reader.
 */
#include "formats/ResultColumns.h"

#include <QStringList>

namespace perumoa {
namespace {

// Blanks around the number are tolerated and 0 passes, so the range is 0 to 99. `value` is written
// only on success.
bool SmallNumber(QStringView text, int& value)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 99)
        return false;
    value = n;
    return true;
}

// The character refused at byte `at` of a stored column, counted from 1 (every byte before it is
// ASCII, so bytes and characters count alike).
Refusal UnreadableAt(std::string_view text, std::size_t at)
{
    // A character beyond ASCII is one lead byte and continuation bytes of the form 10xxxxxx.
    // Taking them all quotes the whole character in the message instead of a broken first byte;
    // the size test stops at a character cut off by the end.
    std::size_t length = 1;
    while (static_cast<unsigned char>(text[at]) > 0x7f && at + length < text.size()
           && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
        ++length;
    return Refusal(QStringLiteral("%1文字目の「%2」が読めません")
                       .arg(at + 1)
                       .arg(QString::fromUtf8(text.data() + at, static_cast<qsizetype>(length))));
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

MaybeRefusal ParsePlacedText(const QString& text, std::vector<std::int16_t>& placed)
{
    if (text.isEmpty())
        return Refusal(QStringLiteral("空です"));
    std::vector<std::int16_t> out;
    // split keeps empty parts, so "3,,7" and "3,7," are refused at the empty one.
    for (const QStringView part : QStringView(text).split(u',')) {
        int horse = 0;
        if (!SmallNumber(part, horse))
            return Refusal(QStringLiteral("「%1」は馬番ではありません").arg(part.left(20)));
        out.push_back(static_cast<std::int16_t>(horse));
    }
    placed = std::move(out);
    return std::nullopt;
}

MaybeRefusal ParseWideText(std::string_view text, std::vector<WidePayout>& wide)
{
    // Read in place: the figures read a season of these.
    constexpr std::size_t MaxDigits[3] = {2, 2, 9};
    std::vector<WidePayout> out;
    int values[3] = {0, 0, 0};
    std::size_t digits = 0;
    // `part` says which number is being read: 0 the first horse, 1 the second, 2 the yen. For
    // "3-7:230" the dash moves it to 1 and the colon to 2, leaving values 3, 7 and 230.
    int part = 0;
    // Closes a pair only when at least one digit of yen has been read, and then resets the state
    // for the next pair.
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
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // Tested before the digit is added: nine digits reach 999999999 at most, which an int
            // holds, so the sum below cannot overflow.
            if (++digits > MaxDigits[part])
                return Refusal(QStringLiteral("%1文字目: %2")
                                   .arg(i + 1)
                                   .arg(part < 2 ? QStringLiteral("馬番は2桁までです")
                                                 : QStringLiteral("払戻金は9桁までです")));
            values[part] = values[part] * 10 + (c - '0');
        } else if ((c == '-' && part == 0) || (c == ':' && part == 1)) {
            if (digits == 0)
                return UnreadableAt(text, i);
            ++part;
            // The order of the tests matters: endPair runs only for a comma, and a dash or colon
            // out of its turn falls through to the refusal.
            digits = 0;
        } else if (c != ',' || !endPair()) {
            return UnreadableAt(text, i);
        }
    }
    // No comma follows the last pair, so it is closed here. After "3-7:230," the state is back at
    // part 0 without digits, and the text is refused as ending midway.
    if (!endPair())
        return Refusal(text.empty() ? QStringLiteral("空です") : QStringLiteral("組が途中で終わっています"));
    wide = std::move(out);
    return std::nullopt;
}

MaybeRefusal ParseWideText(const QString& text, std::vector<WidePayout>& wide)
{
    // Anything but ASCII is refused, where it stands, by the reader of the bytes.
    const QByteArray utf8 = text.toUtf8();
    return ParseWideText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), wide);
}

QString OutcomeText(const RaceOutcome& outcome)
{
    return QStringLiteral("着順 %1 ワイド %2").arg(PlacedText(outcome.Placed), WideText(outcome.Wide))
           + (outcome.Scratched.empty() ? QString()
                                        : QStringLiteral(" 取消・除外 %1").arg(PlacedText(outcome.Scratched)));
}

} // namespace perumoa
