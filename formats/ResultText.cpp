/*
 * Picks wide pairs with their payouts, and lists of horse numbers, out of text typed or pasted by
 * hand. Text is first brought to ASCII forms by Plain, then matched by pattern or split at
 * separators. Reading payouts goes line by line and remembers whether the lines belong to another
 * kind of bet. Results are collected locally and handed over only when the whole text was
 * accepted.
 */
#include "formats/ResultText.h"

#include <algorithm>

#include <QRegularExpression>

namespace perumoa {
namespace {

// Full-width digits, letters and signs as their ASCII forms; the dashes a page may use as "-".
QString Plain(const QString& line)
{
    QString text = line.normalized(QString::NormalizationForm_KC);
    for (QChar& c : text)
        if (c == u'‐' || c == u'−' || c == u'–' || c == u'—' || c == u'ー' || c == u'―')
            c = u'-';
    return text;
}

// Compared with lines that have been through Plain, so a name must be in the form Plain leaves:
// "3連複" also catches "３連複", but a name containing "ー" would not match.
const QStringList& OtherBets()
{
    static const QStringList names{
        QStringLiteral("単勝"),   QStringLiteral("複勝"),   QStringLiteral("枠連"),  QStringLiteral("枠単"),
        QStringLiteral("馬連"),   QStringLiteral("馬単"),   QStringLiteral("3連複"), QStringLiteral("3連単"),
        QStringLiteral("三連複"), QStringLiteral("三連単"), QStringLiteral("WIN5")};
    return names;
}

} // namespace

// The lookbehind stops a match from starting inside a number or after a dash, and the possessive
// "++" stops it from giving back part of a chain. So "3-7-12" is matched as three horses and never
// as 3-7, and a date such as 2026-12-13 is not matched at all. Group 1 is the chain, group 2 the
// payout, empty when none follows.
MaybeRefusal ReadWideText(const QString& text, std::vector<WidePayout>& wide)
{
    // Horse numbers joined by dashes, taken whole so that no pair is read out of a longer chain
    // ("3 - 7 - 12" is a trio), then the payout where one stands after them.
    static const QRegularExpression chainRe(QStringLiteral(
        R"((?<![\d-])(\d{1,2}(?:\s*-\s*\d{1,2})++)(?!\d)(?:(?:\s+|\s*:\s*)(\d{1,3}(?:,\d{3})+|\d+)(?!\d)\s*円?)?)"));

    std::vector<WidePayout> read;
    // Carries over from line to line: after "馬連" the lines below are skipped too, until one starts
    // with ワイド. It starts false so that bare pairs without a bet name are read.
    bool inOtherBet = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = Plain(lines[i]).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QStringLiteral("ワイド")))
            inOtherBet = false;
        else if (std::any_of(OtherBets().begin(), OtherBets().end(),
                             [&line](const QString& name) { return line.startsWith(name); }))
            inOtherBet = true;
        if (inOtherBet)
            continue;
        bool found = false;
        bool pairWithoutPayout = false;
        for (auto it = chainRe.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QStringList horses = m.captured(1).split(u'-');
            if (horses.size() != 2)
                continue;
            // Not refused at once, since another pair on the line may have its payout.
            if (m.captured(2).isEmpty()) {
                pairWithoutPayout = true;
                continue;
            }
            QString yenText = m.captured(2);
            yenText.remove(u',');
            bool ok = false;
            const qlonglong yen = yenText.toLongLong(&ok);
            const int a = horses[0].trimmed().toInt();
            const int b = horses[1].trimmed().toInt();
            // The lower number goes first, so "12-3" is stored as 3-12. An amount that is too
            // large, or does not fit a qlonglong, becomes MaxWideYen + 1: out of range for later
            // checks instead of being cut down by the cast to int.
            WidePayout pay{static_cast<std::int16_t>(std::min(a, b)), static_cast<std::int16_t>(std::max(a, b)),
                           ok && yen <= MaxWideYen ? static_cast<int>(yen) : MaxWideYen + 1};
            read.push_back(pay);
            found = true;
        }
        // Only a line whose pairs all lack a payout is refused; it is quoted as typed, before
        // Plain changed it.
        if (!found && pairWithoutPayout) {
            return Refusal(QStringLiteral("%1行目「%2」: 組番と払戻金（例: 3-7 230円）が読めません。")
                               .arg(i + 1)
                               .arg(lines[i].trimmed().left(40)));
        }
    }
    if (read.empty())
        return Refusal(QStringLiteral("ワイドの組番と払戻金（例: 3-7 230円）が見つかりません。"));
    wide = std::move(read);
    return std::nullopt;
}

namespace {

MaybeRefusal ReadHorses(const QString& text, const QString& field, std::vector<std::int16_t>& horses)
{
    static const QRegularExpression separators(QStringLiteral(R"([\s,、]+)"));
    std::vector<std::int16_t> out;
    // Empty parts are dropped, so "3, 7" gives two horses and empty text gives an empty list
    // without a refusal.
    for (const QString& part : Plain(text).split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int horse = part.toInt(&ok);
        // The length test refuses padded numbers such as "007", which would otherwise pass as 7.
        if (!ok || horse < 0 || horse > 99 || part.size() > 2)
            return Refusal(QStringLiteral("%1の「%2」は馬番ではありません。").arg(field, part.left(20)));
        out.push_back(static_cast<std::int16_t>(horse));
    }
    horses = std::move(out);
    return std::nullopt;
}

} // namespace

MaybeRefusal ReadPlacedText(const QString& text, std::vector<std::int16_t>& placed)
{
    return ReadHorses(text, QStringLiteral("着順"), placed);
}

MaybeRefusal ReadScratchedText(const QString& text, std::vector<std::int16_t>& scratched)
{
    return ReadHorses(text, QStringLiteral("取消・除外"), scratched);
}

// The pairs 3-7, 3-12 and 7-12 give 3, 7, 12.
std::vector<std::int16_t> HorsesOfPairs(const std::vector<WidePayout>& wide)
{
    std::vector<std::int16_t> horses;
    for (const WidePayout& pay : wide)
        for (const std::int16_t horse : {pay.A, pay.B})
            if (std::find(horses.begin(), horses.end(), horse) == horses.end())
                horses.push_back(horse);
    return horses;
}

} // namespace perumoa
