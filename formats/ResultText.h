#pragma once
// Reading a race's result from text typed or pasted from a results page. The wide payouts come
// from lines such as "ワイド 3-7 230円", "3 - 7  230" or "3－12 1,020円"; full-width digits and
// dashes are read as ordinary ones. Lines of other bets (単勝, 馬連, 3連複, ...) are passed over,
// as is any line without a pair in it; a chain of three horses ("3 - 7 - 12") is never a pair.
#include <cstdint>
#include <vector>

#include <QString>

#include "engine/Judging.h"
#include "formats/Refusal.h"

namespace perumoa {

// The pairs in order, at least one; refused with a Japanese sentence naming the line, and `wide`
// left as it was.
MaybeRefusal ReadWideText(const QString& text, std::vector<WidePayout>& wide);

// Horse numbers separated by commas, blanks or 、, e.g. "3,7,12" or "３ ７ １２"; anything else is
// refused, naming it, and `placed` left as it was.
MaybeRefusal ReadPlacedText(const QString& text, std::vector<std::int16_t>& placed);
// The same for the horses that did not run (取消・除外); empty text is none.
MaybeRefusal ReadScratchedText(const QString& text, std::vector<std::int16_t>& scratched);

// The horses of the wide pairs, in order of first appearance: the placed horses when the pairs
// are the result's.
std::vector<std::int16_t> HorsesOfPairs(const std::vector<WidePayout>& wide);

} // namespace perumoa
