// Any bytes as a CSV card (UTF-8 or Shift_JIS): the reader must neither crash nor take a card
// the grid could not hold or the JSON writer and reader would change.
#include <cstdint>

#include "formats/CardCsv.h"
#include "fuzz/CardChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    perumoa::CardDocument card;
    if (perumoa::ParseCsvCard(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), card))
        return 0;
    perumoa::fuzz::Check(card.RunnerCount >= 0 && card.RunnerCount <= perumoa::MaxRunners); // one per row
    perumoa::fuzz::CheckTakenCard(card);
    return 0;
}
