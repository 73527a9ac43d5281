#pragma once
// Reading a race's result from text typed or pasted from a results page. The wide payouts come
// from lines such as "ワイド 3-7 230円", "3 - 7  230" or "3－12 1,020円"; full-width digits and
// dashes are read as ordinary ones. Lines of other bets (単勝, 馬連, 3連複, ...) are passed over,
// as is any line without a pair in it; a chain of three horses ("3 - 7 - 12") is never a pair.
#include <cstdint>
#include <vector>

#include <QString>

#include "engine/Judging.h"

namespace perumoa {

struct ResultTextReading {
    std::vector<WidePayout> Wide;
    QString Error; // empty when the text was read; otherwise a Japanese sentence naming the line
};

ResultTextReading ReadWideText(const QString& text);

// Horse numbers separated by commas, blanks or 、, e.g. "3,7,12" or "３ ７ １２". False with a
// message on anything else.
bool ReadPlacedText(const QString& text, std::vector<std::int16_t>& placed, QString& error);

// The horses of the wide pairs, in order of first appearance: the placed horses when the pairs
// are the result's.
std::vector<std::int16_t> HorsesOfPairs(const std::vector<WidePayout>& wide);

} // namespace perumoa
