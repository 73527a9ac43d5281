/*
 * Turns the runner table of a past-performance page into one PastPerformanceRunner per row. The
 * string_view overload parses the bytes and hands over to the HtmlPage overload, which checks the
 * row count, then goes through each row's cells once for the horse number, the scratch marks and
 * the runs. The first faulty row refuses the whole page, and `out` is assigned only after the last
 * row is read.
 */
#include "formats/PastPerformancePage.h"

#include <algorithm>

#include "engine/RaceCard.h"

namespace perumoa {
namespace {

const char* const PageName = "出馬表（5走）";

const std::string TableXPath = "//table[@id='sort_table']";

bool IsScratchMark(const std::string& text) { return text == "取消" || text == "除外"; }

// A place or rank of 1..99 written alone ("3", "１２"), 0 otherwise ("中止", "", "3(降)" is 3).
int Figure(const std::string& text)
{
    const int value = LeadingNumber(text);
    return value >= 1 && value <= 99 ? value : 0;
}

// "12頭 8番 5人" gives 5.
int Popularity(const std::string& text)
{
    // The text is UTF-8, so sizes here count bytes, not characters. A word must be longer than the
    // mark, which skips a lone "人"; the first word that carries a number before it decides.
    static constexpr std::string_view Mark = "人";
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view word = std::string_view(text).substr(start, end - start);
        if (word.size() > Mark.size() && word.ends_with(Mark))
            return Figure(std::string(word.substr(0, word.size() - Mark.size())));
        start = end + 1;
    }
    return 0;
}

PastRun ReadRun(const HtmlPage& page, HtmlNode cell)
{
    PastRun run;
    run.Position = Figure(Text(page.First(".//*[" + HasClassTest("Num") + "]", cell)));
    // Popularity is read only for a run with a finishing position, so a run without one keeps both
    // figures at 0. A placed run can still have popularity 0 when no "人" word is found.
    if (run.Position != 0)
        run.Popularity = Popularity(Text(page.First(".//*[" + HasClassTest("Data03") + "]", cell)));
    return run;
}

std::string RowMessage(std::size_t row, const std::string& what)
{
    return std::string(PageName) + "の表の" + std::to_string(row) + "頭目（tr.HorseList）: " + what;
}

} // namespace

bool IsPastPerformancePage(const HtmlPage& page) { return page.First(TableXPath) != nullptr; }

MaybeRefusal ReadPastPerformancePage(const HtmlPage& page, PastPerformancePage& out)
{
    const HtmlNode table = page.First(TableXPath);
    if (!table)
        return Refusal(std::string(PageName) + "の表（table#sort_table）が見つかりません");
    const std::vector<HtmlNode> rows = page.Select(".//tr[" + HasClassTest("HorseList") + "]", table);
    if (rows.empty())
        return Refusal(std::string(PageName) + "の表に馬の行（tr.HorseList）が見つかりません");
    if (rows.size() > static_cast<std::size_t>(MaxRunners))
        return Refusal(std::string(PageName) + "の表に馬が" + std::to_string(rows.size()) + "頭あります（"
                       + std::to_string(MaxRunners) + "頭までです）");
    PastPerformancePage read;
    read.Heading = ReadRaceTitleBlock(page);
    // One slot more than MaxRunners lets the horse number be the index directly; slot 0 stays
    // unused. The range check must come before the lookup.
    std::array<bool, MaxRunners + 1> seen{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<HtmlNode> cells = page.Select("./td", rows[r]);
        PastPerformanceRunner runner;
        // A row with fewer than two cells gets -1 and falls to the same refusal as an unreadable
        // number, instead of indexing past the cells.
        runner.Horse = cells.size() >= 2 ? LeadingNumber(Text(cells[1])) : -1;
        if (runner.Horse < 1 || runner.Horse > MaxRunners)
            return Refusal(RowMessage(r + 1, "馬番（2列目）が見つかりません"));
        if (seen[runner.Horse])
            return Refusal(RowMessage(r + 1, std::to_string(runner.Horse) + "番が2度あります"));
        seen[runner.Horse] = true;
        runner.Scratched = HasClass(rows[r], "Cancel");
        std::size_t run = 0;
        for (const HtmlNode cell : cells) {
            // A scratch mark counts only before the first run, so 取消 in a past run's cell does not
            // scratch the horse from this race. Runs beyond the three that fit are passed over.
            if (HasClass(cell, "Past")) {
                if (run < runner.Runs.size())
                    runner.Runs[run++] = ReadRun(page, cell);
            } else if (run == 0 && IsScratchMark(Text(cell))) {
                runner.Scratched = true;
            }
        }
        // The count is the highest number, not the number of rows: rows for horses 1, 2 and 5 give
        // 5.
        read.RunnerCount = std::max(read.RunnerCount, runner.Horse);
        read.Runners.push_back(runner);
    }
    out = std::move(read);
    return {};
}

MaybeRefusal ReadPastPerformancePage(std::string_view bytes, PastPerformancePage& out)
{
    HtmlPage page;
    if (MaybeRefusal refused = page.Parse(bytes))
        return refused->At(QString::fromUtf8(PageName));
    return ReadPastPerformancePage(page, out);
}

} // namespace perumoa
