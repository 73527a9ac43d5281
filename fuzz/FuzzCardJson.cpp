// Any bytes as a JSON card: the reader must neither crash nor take a card the grid could not
// hold or the JSON writer and reader would change.
#include <cstdint>

#include "formats/CardJson.h"
#include "fuzz/CardChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    perumoa::CardDocument card;
    if (perumoa::ParseJsonCard(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), card))
        return 0;
    perumoa::fuzz::CheckTakenCard(card);
    return 0;
}
