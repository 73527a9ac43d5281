// Results text as typed or pasted into 結果入力: the reading never fails outright, what it reads
// is a list of sound pairs that the record's own text form gives back unchanged, and the check
// against a runner count takes whatever comes.
#include <cstdint>
#include <cstdlib>

#include "formats/ResultText.h"
#include "record/RecordedRace.h"

#include "fuzz/FuzzCheck.h"

using perumoa::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const perumoa::ResultTextReading reading = perumoa::ReadWideText(text);
    Check(reading.Error.isEmpty() != reading.Wide.empty());
    for (const perumoa::WidePayout& pay : reading.Wide) {
        Check(pay.A >= 0 && pay.A <= pay.B && pay.B <= 99);
        Check(pay.Yen >= 0 && pay.Yen <= perumoa::MaxWideYen + 1);
    }
    std::vector<perumoa::WidePayout> back;
    Check(perumoa::ParseWideText(perumoa::WideText(reading.Wide), back) || reading.Wide.empty());
    Check(back.size() == reading.Wide.size());
    for (std::size_t i = 0; i < back.size(); ++i)
        Check(back[i].A == reading.Wide[i].A && back[i].B == reading.Wide[i].B
              && back[i].Yen == reading.Wide[i].Yen);

    perumoa::RaceOutcome outcome;
    QString error;
    if (!perumoa::ReadPlacedText(text, outcome.Placed, error))
        Check(!error.isEmpty());
    outcome.Wide = reading.Wide;
    for (const int runners : {7, 18})
        (void)perumoa::CheckOutcome(outcome, runners);
    outcome.Placed = perumoa::HorsesOfPairs(reading.Wide);
    (void)perumoa::CheckOutcome(outcome, 18);
    return 0;
}
