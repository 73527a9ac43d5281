// Results text as typed or pasted into 結果入力: the reading never fails outright, what it reads
// is a list of sound pairs that the record's own text form gives back unchanged, and the check
// against a runner count takes whatever comes.
#include <cstdint>
#include <cstdlib>

#include "formats/RecordedRace.h"
#include "formats/ResultColumns.h"
#include "formats/ResultText.h"

#include "fuzz/FuzzCheck.h"

using perumoa::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<perumoa::WidePayout> wide;
    const perumoa::MaybeRefusal refused = perumoa::ReadWideText(text, wide);
    Check((refused && !refused->Message.isEmpty()) == wide.empty());
    for (const perumoa::WidePayout& pay : wide) {
        Check(pay.A >= 0 && pay.A <= pay.B && pay.B <= 99);
        Check(pay.Yen >= 0 && pay.Yen <= perumoa::MaxWideYen + 1);
    }
    std::vector<perumoa::WidePayout> back;
    Check(!perumoa::ParseWideText(perumoa::WideText(wide), back) || wide.empty());
    Check(back.size() == wide.size());
    for (std::size_t i = 0; i < back.size(); ++i)
        Check(back[i].A == wide[i].A && back[i].B == wide[i].B && back[i].Yen == wide[i].Yen);

    perumoa::RaceOutcome outcome;
    if (const perumoa::MaybeRefusal placed = perumoa::ReadPlacedText(text, outcome.Placed))
        Check(!placed->Message.isEmpty());
    outcome.Wide = wide;
    for (const int runners : {7, 18})
        (void)perumoa::CheckOutcome(outcome, runners);
    outcome.Placed = perumoa::HorsesOfPairs(wide);
    (void)perumoa::CheckOutcome(outcome, 18);
    return 0;
}
