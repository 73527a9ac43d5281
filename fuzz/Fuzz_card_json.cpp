// Any bytes as a JSON card: the reader must neither crash nor take what the grid could not hold,
// and a card it takes must come back the same through the writer.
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
    if (ParseJsonCard(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), card))
        return 0;
    for (const RunnerCells& row : card.Cells) {
        Check(QString::fromStdString(row.Figure3).toUcs4().size() <= 2);
        Check(QString::fromStdString(row.OddsHigh).toUcs4().size() <= 5);
    }
    Check(card.RaceDepth >= 1 && card.RaceDepth <= 3);
    const QByteArray written = CardJson(card);
    CardDocument back;
    Check(!ParseJsonCard(written, back));
    Check(CardJson(back) == written);
    return 0;
}
