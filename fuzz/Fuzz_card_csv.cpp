// Any bytes as a CSV card (UTF-8 or Shift_JIS): the reader must neither crash nor take what the
// grid could not hold, and a card it takes must survive the JSON writer and reader.
#include <cstdint>
#include <cstdlib>

#include <QList>

#include "patdata/CardFile.h"

#include "fuzz/FuzzCheck.h"

using perumoa::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace perumoa;
    CardDocument card;
    if (ParseCsvCard(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), card))
        return 0;
    Check(card.RunnerCount >= 0 && card.RunnerCount <= MaxRunners);
    for (const RunnerCells& row : card.Cells) {
        Check(QString::fromStdString(row.Figure1).toUcs4().size() <= 2);
        Check(QString::fromStdString(row.OddsLow).toUcs4().size() <= 5);
    }
    CardDocument back;
    Check(!ParseJsonCard(CardJson(card), back));
    return 0;
}
