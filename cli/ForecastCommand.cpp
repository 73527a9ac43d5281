// perumoa-cli forecast: load the card, apply the options' changes to it, forecast, write.
#include <cstdio>
#include <vector>

#include <QByteArray>
#include <QString>

#include "cli/CardInput.h"
#include "cli/CardReader.h"
#include "cli/Commands.h"
#include "cli/ForecastOutput.h"
#include "cli/OddsOption.h"
#include "cli/PageInput.h"

namespace perumoa::cli {
namespace {

const char* const ForecastUsage =
    "usage: perumoa-cli forecast [--json] [--csv] [--runners N] [--odds FILE] CARD\n"
    "       perumoa-cli forecast [--json] [--figures 着順|人気] PAGE...\n"
    "CARD is a JSON or CSV file (CSV with --csv or a .csv name), or - for standard input.\n"
    "PAGE is a saved web page of the race (past performances, place odds), as perumoa-cli card takes.\n"
    "  --json        write every working value as JSON instead of the result sheet\n"
    "  --csv         read CARD as CSV: one row of five cell texts per horse\n"
    "  --runners N   the runner count, 7 to 18 (a CSV card has one per row)\n"
    "  --odds FILE   import the place odds, runner count and heading from a PAT98 file\n"
    "  --figures K   with pages: 着順 (finishing positions) or 人気 (popularity ranks, the default)\n";

struct ForecastRequest {
    QStringList CardPaths; // one card, or the pages of a race
    FigureKind Figures = FigureKind::PopularityRank;
    bool CsvCard = false;
    bool JsonOutput = false;
    bool Help = false;
    std::vector<CardTransform> Transforms; // applied to the loaded card in the order given
};

// One command-line option. An option that changes the card adds a transformation to the request.
struct ForecastOption {
    const char* Name;
    bool TakesValue;
    MaybeRefusal (*Apply)(ForecastRequest& request, const QString& value);
};

MaybeRefusal SetRunnerCount(ForecastRequest& request, const QString& value)
{
    bool ok = false;
    const int runners = value.toInt(&ok);
    if (!ok || runners < MinImportedRunners || runners > MaxRunners)
        return Refuse(QStringLiteral("--runners: must be a whole number from %1 to %2")
                          .arg(MinImportedRunners)
                          .arg(MaxRunners));
    request.Transforms.push_back([runners](CardInput& card) -> MaybeRefusal {
        card.RunnerCount = runners;
        return std::nullopt;
    });
    return std::nullopt;
}

// Every option of the command. An option that changes the loaded card (such as place odds taken
// from a file) pushes a CardTransform onto request.Transforms here; the transformations run in
// the order their options were given, after the card is loaded and before the runner count is
// checked and the forecast runs.
const ForecastOption Options[] = {
    {"--json", false,
     [](ForecastRequest& r, const QString&) -> MaybeRefusal {
         r.JsonOutput = true;
         return std::nullopt;
     }},
    {"--csv", false,
     [](ForecastRequest& r, const QString&) -> MaybeRefusal {
         r.CsvCard = true;
         return std::nullopt;
     }},
    {"--runners", true, SetRunnerCount},
    {"--odds", true,
     [](ForecastRequest& r, const QString& path) -> MaybeRefusal {
         r.Transforms.push_back([path](CardInput& card) { return ApplyOddsFile(path, card); });
         return std::nullopt;
     }},
    {"--figures", true,
     [](ForecastRequest& r, const QString& value) -> MaybeRefusal {
         const std::optional<FigureKind> kind = FigureKindOption(value);
         if (!kind)
             return Refuse(
                 QStringLiteral("--figures: 着順 か 人気 を指定して下さい（%1 は使えません）").arg(value));
         r.Figures = *kind;
         return std::nullopt;
     }},
    {"--help", false,
     [](ForecastRequest& r, const QString&) -> MaybeRefusal {
         r.Help = true;
         return std::nullopt;
     }},
};

const ForecastOption* FindOption(const QString& name)
{
    for (const ForecastOption& option : Options)
        if (name == QLatin1StringView(option.Name))
            return &option;
    return nullptr;
}

// Options come as "--name value" or "--name=value", anywhere before or after CARD.
MaybeRefusal ParseArguments(const QStringList& args, ForecastRequest& request)
{
    bool haveCard = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QLatin1StringView("--")) || arg == QLatin1StringView("-")) {
            if (arg.startsWith(u'-') && arg != QLatin1StringView("-"))
                return Refuse(QStringLiteral("unknown option %1").arg(arg));
            request.CardPaths << arg;
            haveCard = true;
            continue;
        }
        const qsizetype equals = arg.indexOf(u'=');
        const QString name = equals < 0 ? arg : arg.left(equals);
        const ForecastOption* option = FindOption(name);
        if (!option)
            return Refuse(QStringLiteral("unknown option %1").arg(name));
        QString value;
        if (option->TakesValue) {
            if (equals >= 0)
                value = arg.mid(equals + 1);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return Refuse(QStringLiteral("%1: a value is needed").arg(name));
        } else if (equals >= 0) {
            return Refuse(QStringLiteral("%1: takes no value").arg(name));
        }
        if (auto refused = option->Apply(request, value))
            return refused;
    }
    if (!haveCard && !request.Help)
        return Refuse(QStringLiteral("no CARD given (a file, or - for standard input)"));
    return std::nullopt;
}

MaybeRefusal CheckRunnerCount(const CardInput& card)
{
    if (const CardRefusal refused = CardRunnerCountRefusal(card,
                                                           QStringLiteral("--runners N で指定できます")))
        return Refuse(*refused);
    return std::nullopt;
}

int Report(const Refusal& refusal)
{
    std::fprintf(stderr, "perumoa-cli: %s\n", refusal.Message.toUtf8().constData());
    return refusal.Status;
}

int Write(const QByteArray& bytes)
{
    if (std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout)
            != static_cast<std::size_t>(bytes.size())
        || std::fflush(stdout) != 0)
        return Report(Refuse(QStringLiteral("cannot write the result"), ExitWriteFailed));
    return ExitOk;
}

} // namespace

int RunForecastCommand(const QStringList& args)
{
    ForecastRequest request;
    if (auto refused = ParseArguments(args, request)) {
        refused->Message += QStringLiteral(" (perumoa-cli forecast --help)");
        return Report(*refused);
    }
    if (request.Help) {
        std::fputs(ForecastUsage, stdout);
        return ExitOk;
    }

    CardInput card;
    const QString& first = request.CardPaths.first();
    if (auto refused = LoadCardOrPages(request.CardPaths, CardFormatFor(first, request.CsvCard),
                                       request.Figures, card))
        return Report(*refused);
    for (const CardTransform& transform : request.Transforms)
        if (auto refused = transform(card))
            return Report(*refused);
    if (auto refused = CheckRunnerCount(card))
        return Report(*refused);

    const ForecastReport report = RunCardForecast(card);
    return Write(request.JsonOutput ? ForecastJson(report) : ForecastText(report));
}

} // namespace perumoa::cli
