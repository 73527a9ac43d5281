// Any bytes as pasted text, the focus in any column: the parser must not crash, and what it
// gives must hold together (horse numbers 1 to 18 or ranges alone in rows, odds ranges in ASCII
// digits).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/PasteText.h"

#include "fuzz/FuzzCheck.h"

namespace {

using perumoa::fuzz::Check;

bool IsDecimal(const std::string& text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (!(c >= '0' && c <= '9') && c != '.')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace perumoa;
    if (size == 0)
        return 0;
    const int columns = 1 + data[0] % 5;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const PastedText pasted = ParsePastedText(text, columns);
    const bool alone = !pasted.OddsRanges.empty() && pasted.OddsRanges.front().Horse == 0;
    int lastRow = -1;
    for (const OddsRangeLine& line : pasted.OddsRanges) {
        // Odds-page lines each name a horse 1 to 18; ranges alone name none and come in rows going down.
        if (alone) {
            Check(line.Horse == 0 && line.Row > lastRow && static_cast<std::size_t>(line.Row) < text.size());
            lastRow = line.Row;
        } else {
            Check(line.Horse >= 1 && line.Horse <= 18);
        }
        Check(IsDecimal(line.Low) && IsDecimal(line.High));
    }
    Check(pasted.OddsRanges.empty() || pasted.Table.Rows.empty());
    Check(pasted.Table.Horses.size() == pasted.Table.Rows.size());
    for (const int horse : pasted.Table.Horses)
        Check(horse >= 0 && horse <= 18 && (pasted.Table.ByHorse || horse == 0));
    return 0;
}
