#pragma once
// A race's result as the record stores it, in two short columns: the placed horses "3,7,12" and
// the wide payouts "3-7:230,3-12:450,7-12:1020". The record writes them and reads them back here
// and nowhere else.
#include <cstdint>
#include <string_view>
#include <vector>

#include <QString>

#include "engine/Judging.h"
#include "formats/Refusal.h"

namespace perumoa {

QString PlacedText(const std::vector<std::int16_t>& placed);
QString WideText(const std::vector<WidePayout>& wide);
// A whole result as the record's messages name it: "着順 3,7,12 ワイド 3-7:230,… 取消・除外 4".
QString OutcomeText(const RaceOutcome& outcome);
// The inverse of the two above. Anything else is refused (formats/Refusal.h), naming what is not in
// the form written: the horse number, or the character counted from 1; the list passed in is then
// left as it was (nothing partial is kept). The wide payouts are the one reader of the stored
// column: "A-B:yen" pairs joined by commas, horse numbers of one or two digits, the yen at most nine
// digits; no spaces, nothing empty.
MaybeRefusal ParsePlacedText(const QString& text, std::vector<std::int16_t>& placed);
MaybeRefusal ParseWideText(std::string_view text, std::vector<WidePayout>& wide);
MaybeRefusal ParseWideText(const QString& text, std::vector<WidePayout>& wide);

} // namespace perumoa
