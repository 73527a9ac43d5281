#pragma once
// The past-performance page (the 5走 view of a race's runners): per horse its last runs.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "formats/HtmlPage.h"
#include "formats/RaceTitleBlock.h"
#include "formats/Refusal.h"

namespace perumoa {

// One past run: the finishing position and the popularity rank, 0 where the page shows no number
// (a run 中止, 除外, 取消 or 失格, or no run at all).
struct PastRun {
    int Position = 0;
    int Popularity = 0;
};

struct PastPerformanceRunner {
    int Horse = 0;
    bool Scratched = false;        // the row is marked 取消 or 除外
    std::array<PastRun, 3> Runs{}; // [0] the latest run (前1走), [1] 前2走, [2] 前3走
};

struct PastPerformancePage {
    int RunnerCount = 0; // the highest horse number
    PageHeading Heading;
    std::vector<PastPerformanceRunner> Runners; // in the page's order
};

// Whether the page has the runner table of a past-performance page.
bool IsPastPerformancePage(const HtmlPage& page);

// table#sort_table, one tr.HorseList per horse, 馬番 in the second cell, one td.Past per run,
// latest first: the place in span.Num, "12頭 8番 5人" in .Data03. Nothing when read,
// otherwise a Japanese message naming what was looked for and not found.
MaybeRefusal ReadPastPerformancePage(const HtmlPage& page, PastPerformancePage& out);
MaybeRefusal ReadPastPerformancePage(std::string_view bytes, PastPerformancePage& out);

} // namespace perumoa
