// perumoa-cli result: the result held by a results page saved from the race site.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/PageInput.h"
#include "formats/BacktestLine.h"
#include "formats/PageFiles.h"

namespace perumoa::cli {
namespace {

const char* const ResultUsage = "usage: perumoa-cli result PAGE\n"
                                "保存した結果のページから、3着までの馬とワイドの払戻金を JSON で書きます。\n"
                                "1日分の払戻一覧のページからは、レースごとに1行ずつ書きます。\n";

constexpr Output JsonOnly[] = {Output::Json};
constexpr CommandSyntax ResultSyntax{"result", JsonOnly, {}, 1, 1, "PAGE（保存した結果のページ）"};

} // namespace

std::vector<CommandSyntax> ResultSyntaxes() { return {ResultSyntax}; }

int RunResultCommand(const QStringList& args, Console& console)
{
    ParsedArguments parsed;
    // When ReadArguments hands back a status the command is over, and that status is passed on
    // unchanged.
    if (const auto ended = ReadArguments(args, ResultSyntax, ResultUsage, console, parsed))
        return *ended;
    ResultsOfFile results;
    // The first word is the page's path; first() needs the list to hold at least one word.
    if (auto refused = ReadResultsOfFile(parsed.Words.first(), results))
        return console.Fail(refused->Message, ExitStatusOf(*refused));
    if (const auto* page = std::get_if<ResultsPage>(&results)) {
        // The page is const and keeps its scratched horses beside the outcome, so they are put
        // into a copy; without this step the JSON would be made from an outcome lacking them.
        RaceOutcome outcome = page->Outcome;
        outcome.Scratched = page->Scratched;
        return console.Write(QByteArray::fromStdString(BacktestResultJson(outcome) + '\n'));
    }
    // Reached only when the variant holds no ResultsPage; std::get throws if it is not a
    // DayResultsPage.
    return console.Write(QByteArray::fromStdString(DayResultsJsonLines(std::get<DayResultsPage>(results))));
}

} // namespace perumoa::cli
