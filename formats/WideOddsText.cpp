/*
 * Turns wide odds from pasted lines, file bytes, a parsed odds page or a card's JSON into a
 * WideOddsTable, and writes a table back as JSON. Text goes line by line through narrowing to
 * ASCII, matching of the pair, splitting of the odds and conversion to whole tenths, so 5.1 is
 * held as 51. ReadWideOddsFile picks between the JSON page and the lines. A returned refusal means
 * failure and an empty one success. The readers fill a local table and assign it to the caller's
 * only after the last check.
 */
#include "formats/WideOddsText.h"

#include <algorithm>
#include <array>

#include <QJsonArray>
#include <QRegularExpression>
#include <QStringList>

#include "engine/CardLimits.h"
#include "formats/Cp932.h"

namespace perumoa {
namespace {

// Signed, to compare directly with QString::size() when the card's Time is checked.
constexpr auto MaxTimeLength = static_cast<qsizetype>(LineLength);

// Full-width forms as their ASCII ones, every blank as a space, every dash and wave as "-" and "~".
QString Narrowed(const QString& line)
{
    QString out;
    out.reserve(line.size());
    for (QChar c : line) {
        const char16_t u = c.unicode();
        // The full-width block lies 0xFEE0 above ASCII: U+FF11 becomes 0x31, "1", and U+FF5E
        // becomes 0x7E, "~". The patterns below therefore need only the ASCII forms.
        if (u >= 0xFF01 && u <= 0xFF5E)
            c = QChar(static_cast<char16_t>(u - 0xFEE0));
        else if (u == 0x3000 || u == u'\t')
            c = QLatin1Char(' ');
        else if (u == 0x301C)
            c = QLatin1Char('~');
        else if (u == 0x2010 || u == 0x2013 || u == 0x2015 || u == 0x2212 || u == 0x30FC)
            c = QLatin1Char('-');
        out.append(c);
    }
    return out;
}

// What stands for no odds: not sold, a scratched horse (its negative odds), an empty cell.
bool NotSoldMark(const QString& token)
{
    // The first alternative is empty, so an empty token counts as a mark. "-5.1" matches as a
    // negative figure, "---.-" as dashes with a point.
    static const QRegularExpression marks(QStringLiteral("^(|-+(\\.-*)?|9999\\.9|取消|除外|-[0-9.,]+)$"));
    return marks.match(token).hasMatch();
}

// The low and high texts of a line's odds part: "5.1-5.6", "5.1 ~ 5.6" or "5.1 5.6", a
// popularity or anything else after them left aside.
QStringList OddsTexts(const QString& rest)
{
    // Either side of "~" may be empty, and an empty side later reads as not sold. The dash form
    // needs a low that starts with a digit, so "---.-" or "-5.1" is not split at its own dash.
    // Text that fits neither form is split at blanks: "5.1 5.6 3" gives three texts, of which
    // ReadLine uses two.
    static const QRegularExpression range(
        QStringLiteral("^(?:(\\S*?)\\s*~\\s*(\\S*)|([0-9][0-9,.]*)\\s*-\\s*(\\S+))(?:\\s|$)"));
    if (const QRegularExpressionMatch m = range.match(rest); m.hasMatch())
        return !m.captured(3).isEmpty() ? QStringList{m.captured(3), m.captured(4)}
                                        : QStringList{m.captured(1), m.captured(2)};
    return rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The highest odds the tote shows; its "9999.9" itself stands for not sold.
constexpr int HighestShownTenths = 99'999;

// Success with `tenths` empty means not sold; only a token that is neither a mark nor a figure is
// refused. The marks must be tried first, or "取消" could end as a refusal.
MaybeRefusal ReadOdds(const QString& text, std::optional<int>& tenths)
{
    const QString token = text.trimmed();
    tenths.reset();
    if (NotSoldMark(token))
        return std::nullopt;
    tenths = WideOddsTenths(token.toStdString());
    if (!tenths)
        return Refusal(QStringLiteral("オッズ「%1」が読めません").arg(token.left(20)));
    return std::nullopt;
}

// One line: nothing read when it names no pair (`a` 0); the pair and its odds otherwise.
MaybeRefusal ReadLine(const QString& line, int runnerCount, WideOddsTable& odds, int& a, int& b)
{
    // The second number must be followed by a blank or the end. A heading such as "2026-12-13"
    // does not match, because at most three digits may precede the separator, and "5.1-5.6" fails
    // at its point.
    static const QRegularExpression pair(
        QStringLiteral("^\\s*([0-9]{1,3})\\s*(?:-|\\s)\\s*([0-9]{1,3})(?:\\s+|$)(.*)$"));
    const QRegularExpressionMatch m = pair.match(Narrowed(line));
    a = b = 0;
    if (!m.hasMatch())
        return std::nullopt;
    a = m.captured(1).toInt();
    b = m.captured(2).toInt();
    // "0-3" and "4-4" look like pairs, so they are refused here and not passed over like a
    // heading.
    if (a < 1 || b < 1 || a == b)
        return Refusal(
            QStringLiteral("%1-%2: 組は1～%3の違う2頭の馬番で書いて下さい").arg(a).arg(b).arg(runnerCount));
    if (a > runnerCount || b > runnerCount)
        return Refusal(QStringLiteral("%1-%2: 馬番は1から%3までです").arg(a).arg(b).arg(runnerCount));
    const QString rest = m.captured(3).trimmed();
    const QStringList texts = OddsTexts(rest);
    // "1-4 5.1" is refused for lacking a high, while "1-4 -" and a bare "1-4" are taken as a pair
    // without odds.
    if (texts.size() == 1 && !NotSoldMark(texts[0].trimmed()))
        return Refusal(QStringLiteral("%1-%2: オッズは下限と上限の2つを書いて下さい（5.1-5.6）").arg(a).arg(b));
    std::optional<int> low;
    std::optional<int> high;
    if (!texts.isEmpty())
        if (auto refused = ReadOdds(texts[0], low))
            return refused;
    if (texts.size() > 1)
        if (auto refused = ReadOdds(texts[1], high))
            return refused;
    // Each side is checked alone, so a figure that is too high is refused even when the other side
    // is a not-sold mark.
    if ((low && *low > HighestShownTenths) || (high && *high > HighestShownTenths))
        return Refusal(QStringLiteral("%1-%2: オッズは9999.9までです").arg(a).arg(b));
    if (low && high && *low > *high)
        return Refusal(QStringLiteral("%1-%2: 下限が上限より大きくなっています").arg(a).arg(b));
    // Odds are kept only when both sides were read; "5.1 -" leaves the pair without odds.
    odds.Set(a, b, low && high ? WideRange{*low, *high} : WideRange{});
    return std::nullopt;
}

} // namespace

MaybeRefusal ReadWideOddsText(const QString& text, int runnerCount, WideOddsTable& out)
{
    // ReadLine refuses horses above this count, so the clamp also keeps the indexes into `lineOf`
    // within bounds.
    runnerCount = std::clamp(runnerCount, 1, MaxRunners);
    WideOddsTable odds;
    bool any = false;
    // The line each pair was read on, 0 for none yet: [smaller][larger].
    std::array<std::array<qsizetype, MaxRunners + 1>, MaxRunners + 1> lineOf{};
    // "\r\n" must come first, or each such line end would split twice and the line numbers in the
    // messages would be wrong.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("ワイドオッズ %1行目").arg(i + 1);
        int a = 0;
        int b = 0;
        if (auto refused = ReadLine(lines[i], runnerCount, odds, a, b))
            return refused->At(where);
        if (a == 0)
            continue;
        qsizetype& first =
            lineOf[static_cast<std::size_t>(std::min(a, b))][static_cast<std::size_t>(std::max(a, b))];
        if (first != 0)
            return Refusal(QStringLiteral("%1-%2: 同じ組が%3行目にもあります").arg(a).arg(b).arg(first)).At(where);
        first = i + 1;
        any = true;
    }
    // Pairs without odds count too, so a text of not-sold pairs alone is accepted.
    if (!any)
        return Refusal(
            QStringLiteral("ワイドオッズ: 組とオッズの行がありません（1行に1組、「1-4 5.1-5.6」の形で）"));
    out = odds;
    return std::nullopt;
}

MaybeRefusal ReadWideOddsBytes(QByteArrayView bytes, int runnerCount, WideOddsTable& odds)
{
    const std::optional<QString> text = DecodeCp932TextFile(bytes);
    if (!text)
        return Refusal(QStringLiteral("ワイドオッズ: UTF-8 でも Shift_JIS でもない文字があります"));
    return ReadWideOddsText(*text, runnerCount, odds);
}

void SetWideOdds(WideOddsTable& odds, int a, int b, std::string_view low, std::string_view high, int popularity)
{
    constexpr int ScratchedPopularity = 9999;
    const std::optional<int> l = WideOddsTenths(low);
    const std::optional<int> h = WideOddsTenths(high);
    // Unlike ReadOdds, a text that is no figure is not refused here; the pair just gets no odds.
    odds.Set(a, b, popularity != ScratchedPopularity && l && h ? WideRange{*l, *h} : WideRange{});
}

WideOddsTable WideOddsOfPage(const PlaceOddsPage& page)
{
    WideOddsTable odds;
    for (const WideOddsEntry& entry : page.Wide)
        SetWideOdds(odds, entry.A, entry.B, entry.Low, entry.High, entry.Popularity);
    return odds;
}

MaybeRefusal ReadWideOddsFile(QByteArrayView bytes, int runnerCount, WideOddsTable& odds, QString& time)
{
    const std::string_view view(bytes.data(), static_cast<std::size_t>(bytes.size()));
    if (!LooksLikeJson(view)) {
        if (auto refused = ReadWideOddsBytes(bytes, runnerCount, odds))
            return refused;
        // Cleared only after the lines were taken, so a refusal keeps the caller's time.
        time.clear();
        return std::nullopt;
    }
    PlaceOddsPage page;
    if (auto refused = ReadPlaceOddsJson(view, page))
        return refused;
    const WideOddsTable read = WideOddsOfPage(page);
    // JSON with place odds alone parses well but yields an empty table; it is refused before
    // `odds` or `time` is touched.
    if (read.Empty())
        return Refusal(QStringLiteral("ワイドオッズ: この JSON にはワイドのオッズ（\"5\"）がありません"));
    odds = read;
    time = QString::fromStdString(page.Time);
    return std::nullopt;
}

QJsonObject WideOddsObject(const WideOddsTable& odds, const QString& time)
{
    QJsonArray pairs;
    // Starting at a + 1 writes a pair once, smaller horse first. Unsold pairs are left out, so
    // absence from the list means no odds.
    for (int a = 1; a <= MaxRunners; ++a)
        for (int b = a + 1; b <= MaxRunners; ++b)
            if (const WideRange r = odds.Of(a, b); r.Sold())
                pairs.append(QJsonArray{a, b, QString::fromStdString(WideOddsText(r.Low)),
                                        QString::fromStdString(WideOddsText(r.High))});
    return QJsonObject{{QStringLiteral("Time"), time}, {QStringLiteral("Pairs"), pairs}};
}

MaybeRefusal ParseWideOddsObject(const QJsonValue& value, WideOddsTable& out, QString& outTime)
{
    const QString shape = QStringLiteral(
        "WideOdds: {\"Time\": \"…\", \"Pairs\": [[1, 4, \"5.1\", \"5.6\"], …]} の形で書いて下さい");
    if (!value.isObject())
        return Refusal(shape);
    const QJsonObject object = value.toObject();
    // An unknown key is refused, so a misspelt "Pairs" is not taken for a missing one.
    for (const QString& key : object.keys())
        if (key != QLatin1StringView("Time") && key != QLatin1StringView("Pairs"))
            return Refusal(QStringLiteral("WideOdds.%1: 知らない項目です").arg(key.left(20)));
    const QJsonValue time = object.value(QLatin1StringView("Time"));
    if (!time.isUndefined() && (!time.isString() || time.toString().size() > MaxTimeLength))
        return Refusal(QStringLiteral("WideOdds.Time: %1文字までの文字列で書いて下さい").arg(MaxTimeLength));
    const QJsonValue pairs = object.value(QLatin1StringView("Pairs"));
    // Both keys may be missing: an empty object gives an empty table and an empty time.
    if (!pairs.isUndefined() && !pairs.isArray())
        return Refusal(shape);
    WideOddsTable odds;
    const QJsonArray list = pairs.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonArray entry = list[i].toArray();
        const QString where = QStringLiteral("WideOdds.Pairs %1つ目: ").arg(i + 1);
        // Gives 0 for anything but a whole number from 1 to MaxRunners: 1.5 and "4" in quotes both
        // give 0. The range test precedes the cast, which keeps the conversion to int within
        // range. The race's runner count is not known here.
        const auto horse = [&](qsizetype k) {
            const double d = entry[k].toDouble(-1);
            return entry[k].isDouble() && d >= 1 && d <= MaxRunners && d == static_cast<int>(d)
                       ? static_cast<int>(d)
                       : 0;
        };
        // An entry that is no array became an empty one above and fails the size test, which runs
        // before any element is looked at.
        if (entry.size() != 4 || !entry[2].isString() || !entry[3].isString() || horse(0) == 0
            || horse(1) == 0 || horse(0) == horse(1))
            return Refusal(where + QStringLiteral("[1, 4, \"5.1\", \"5.6\"] の形で書いて下さい"));
        const std::optional<int> low = WideOddsTenths(entry[2].toString().toStdString());
        const std::optional<int> high = WideOddsTenths(entry[3].toString().toStdString());
        if (!low || !high || *low > *high)
            return Refusal(where + QStringLiteral("オッズは 1.0 以上の下限と上限で書いて下さい"));
        odds.Set(horse(0), horse(1), {*low, *high});
    }
    out = odds;
    outTime = time.toString();
    return std::nullopt;
}

} // namespace perumoa
