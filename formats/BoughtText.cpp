/*
 * Writes bought pairs as one comma-separated text and parses such a text back, strictly, pair by
 * pair.
 */
#include "formats/BoughtText.h"

#include <QRegularExpression>
#include <QStringList>

namespace perumoa {
namespace {

// One decimal is also the most that the pattern in ParseBoughtText accepts.
QString Odds(double odds) { return QString::number(odds, 'f', 1); }

} // namespace

QString BoughtText(const std::vector<BoughtPair>& pairs)
{
    QStringList parts;
    for (const BoughtPair& pair : pairs) {
        QString part = QStringLiteral("%1-%2:%3").arg(pair.A).arg(pair.B).arg(pair.Stake);
        // A low of 0 stands for odds not known, and both are then left out.
        if (pair.WideLow > 0)
            part += u':' + Odds(pair.WideLow) + u'-' + Odds(pair.WideHigh);
        parts << part;
    }
    return parts.join(u',');
}

MaybeRefusal ParseBoughtText(const QString& text, std::vector<BoughtPair>& pairs)
{
    // Groups 1 to 3 are the horses and the stake; 4 and 5 come together or not at all.
    // "1-4:300:5.1-5.6" gives 1, 4, 300, 5.1 and 5.6. The digit limits keep each number within its
    // type.
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d{1,2})-(\d{1,2}):(\d{1,9})(?::(\d{1,5}(?:\.\d)?)-(\d{1,5}(?:\.\d)?))?\s*$)"));
    if (text.trimmed().isEmpty())
        return Refusal(QStringLiteral("買った組がありません（1-4:300,1-2:200 のように書いてください）"));
    std::vector<BoughtPair> out;
    // Empty parts are kept, so a trailing comma is refused.
    for (const QString& part : text.split(u',')) {
        const QRegularExpressionMatch match = form.match(part);
        if (!match.hasMatch())
            return Refusal(QStringLiteral("「%1」が読めません（1-4:300 のように 組:金額 で書いてください）")
                               .arg(part.trimmed().left(30)));
        BoughtPair pair;
        pair.A = static_cast<std::int16_t>(match.captured(1).toInt());
        pair.B = static_cast<std::int16_t>(match.captured(2).toInt());
        pair.Stake = match.captured(3).toLongLong();
        if (match.hasCaptured(4)) {
            pair.WideLow = match.captured(4).toDouble();
            pair.WideHigh = match.captured(5).toDouble();
        }
        out.push_back(pair);
    }
    pairs = std::move(out);
    return std::nullopt;
}

} // namespace perumoa
