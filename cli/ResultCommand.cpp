// perumoa-cli result: the result held by a results page saved from the race site.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/PageInput.h"
#include "formats/BacktestLine.h"

namespace perumoa::cli {
namespace {

const char* const ResultUsage = "usage: perumoa-cli result PAGE\n"
                                "保存した結果のページから、3着までの馬とワイドの払戻金を JSON で書きます。\n";

constexpr Output JsonOnly[] = {Output::Json};
constexpr CommandSyntax ResultSyntax{"result", JsonOnly, {}, 1, 1, "PAGE（保存した結果のページ）"};

} // namespace

std::vector<CommandSyntax> ResultSyntaxes() { return {ResultSyntax}; }

int RunResultCommand(const QStringList& args, Console& console)
{
    ParsedArguments parsed;
    if (const auto ended = ReadArguments(args, ResultSyntax, ResultUsage, console, parsed))
        return *ended;
    ResultsPage page;
    if (auto refused = LoadResultPage(parsed.Words.first(), page))
        return console.Fail(refused->Message, ExitStatusOf(*refused));
    RaceOutcome outcome = page.Outcome;
    outcome.Scratched = page.Scratched;
    return console.Write(QByteArray::fromStdString(BacktestResultJson(outcome) + '\n'));
}

} // namespace perumoa::cli
