// perumoa-cli record: the list of recorded forecasts, entering a result, the method's figures and
// an export, recording a card's forecast and mending a wrong record, on the record the program
// keeps (or another named with --db FILE, used only when it is a record).
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cli/Arguments.h"
#include "cli/CardInput.h"
#include "cli/CardReader.h"
#include "cli/Commands.h"
#include "cli/PageInput.h"
#include "cli/PlanCommand.h"
#include "engine/Forecast.h"
#include "engine/Venues.h"
#include "formats/BalanceOutput.h"
#include "formats/BoughtText.h"
#include "formats/CardRules.h"
#include "formats/DayText.h"
#include "formats/FiguresOutput.h"
#include "formats/ForecastOutput.h"
#include "formats/PageFiles.h"
#include "formats/RecordOutput.h"
#include "formats/ResultColumns.h"
#include "formats/ResultText.h"
#include "record/RecordDayResults.h"
#include "record/RecordFigures.h"
#include "record/RecordStore.h"

namespace perumoa::cli {
namespace {

using Arguments = ParsedArguments;

// QDate::fromString gives an invalid date for text it cannot read, and that is stored in `date`
// even when false is returned. The callers refuse on false, so they never go on with it. Add and
// Stats also read a default, invalid QDate as "not given".
bool ReadDate(const QString& text, QDate& date)
{
    date = QDate::fromString(text, Qt::ISODate);
    return date.isValid();
}

} // namespace

// DATE VENUE RACE, the first three words of `command`, into the recorded race they name; refused
// when none is recorded there or the record cannot be read.
MaybeRefusal FindRace(const RecordStore& store, const QString& command, const Arguments& a, RaceKey& key,
                      qint64& id)
{
    // The count is checked before Words[0] to Words[2] are indexed. Words beyond the third are
    // ignored here: bought carries its pairs in the fourth and counts the words itself.
    if (a.Words.size() < 3)
        return Refusal(
            QStringLiteral("%1: DATE VENUE RACE を指定して下さい（使い方は perumoa-cli record --help）")
                .arg(command));
    // The word is read straight into the key, so on a refusal the caller's key is left partly
    // filled and must not be used.
    if (!ReadDate(a.Words[0], key.Date))
        return Refusal(
            QStringLiteral("%1: DATE は 2026-12-13 のように書いて下さい（%2）").arg(command, a.Words[0]));
    // toInt clears `ok` for text that is not a number and for one too large for an int, so both
    // are refused together with negatives. 0 passes.
    bool ok = false;
    const int race = a.Words[2].toInt(&ok);
    if (!ok || race < 0)
        return Refusal(QStringLiteral("%1: RACE はレース番号（0 以上の整数）で書いて下さい").arg(command));
    // A race recorded without a heading is named by its number within the day: "2026-12-13 - 2"
    // sets Sequence to 2 and leaves Venue and Race as they were. The key must therefore come in
    // freshly made, as it does from the callers here.
    if (a.Words[1] == QLatin1StringView("-")) {
        key.Sequence = race;
    } else {
        key.Venue = a.Words[1];
        key.Race = race;
    }
    // Two different failures are told apart: Ok() is false when the record could not be read,
    // while an empty optional means the reading worked and no such race is recorded. The order
    // matters, since the optional means something only after Ok().
    const RecordRead<std::optional<qint64>> found = store.Find(key);
    if (!found.Ok())
        return found.Failed;
    if (!found)
        return Refusal(
            QStringLiteral("%1 %2 は記録にありません。").arg(key.Date.toString(Qt::ISODate), RaceName(key)));
    id = *found;
    return std::nullopt;
}

namespace {

// One text serves both a bare record --help and the help of the subcommands, through
// ReadArguments. It is not built from the tables below, so a changed option or subcommand has to
// be changed here too.
const char* const RecordUsage =
    "usage: perumoa-cli record [--db FILE] list [--json|--csv]\n"
    "       perumoa-cli record [--db FILE] result DATE VENUE RACE [--placed 3,7,12] --wide "
    "3-7:230,3-12:450,7-12:1020 [--scratched 4,9] [--replace]\n"
    "       perumoa-cli record [--db FILE] result --page PAGE DATE VENUE RACE [--replace]\n"
    "       perumoa-cli record [--db FILE] result --page PAGE [--replace]   （1日分の払戻一覧）\n"
    "       perumoa-cli record [--db FILE] result DATE VENUE RACE --clear\n"
    "       perumoa-cli record [--db FILE] bought DATE VENUE RACE 1-4:300,1-2:200 [--replace]\n"
    "       perumoa-cli record [--db FILE] bought DATE VENUE RACE --clear [--replace]\n"
    "       perumoa-cli record [--db FILE] plan DATE VENUE RACE 1-4:300,1-2:200\n"
    "       perumoa-cli record [--db FILE] plan DATE VENUE RACE --clear\n"
    "       perumoa-cli record [--db FILE] day DATE [--budget YEN [--cap YEN]] [--json|--csv]\n"
    "       perumoa-cli record [--db FILE] slip DATE [VENUE RACE] [--csv]\n"
    "       perumoa-cli record [--db FILE] bought DATE --planned [--replace]\n"
    "       perumoa-cli record [--db FILE] delete DATE VENUE RACE\n"
    "       perumoa-cli record [--db FILE] add CARD [--date DATE] [--replace] [--move]\n"
    "       perumoa-cli record [--db FILE] stats [--from DATE] [--to DATE] [--venue NAME] [--by "
    "day|month|year] [--json|--csv]\n"
    "       perumoa-cli record [--db FILE] export [--csv|--json]\n"
    "DATE は 2026-12-13 のように書きます。見出しなしで記録したレースは VENUE を - に、RACE をその日の\n"
    "通し番号にします。--placed を省くとワイドの組の馬が着順になります。--scratched は出走しなかった馬\n"
    "（その馬の組は返還）です。入っている結果は --replace を付けたときだけ置き換えます。bought は買った\n"
    "組と金額（円）を記録し（1-4:300:5.1-5.6 のようにワイドのオッズも書けます）、--clear で消します。\n"
    "結果の入ったレースではどちらも --replace が要ります。add はカードの予想をウィンドウと同じように\n"
    "記録します（カードのレースの日付で。日付のないカードは --date、それもなければ今日）。同じカードなら\n"
    "その記録を置き換え、結果の入ったレースや別のカードの予想は --replace を付けたときだけ置き換えます。\n"
    "別のレース（日付、開催地、レースを直す前）に記録したカードは、--move でその記録を結果と購入ごと\n"
    "移します（移す先に記録があれば移しません）。\n"
    "plan はレースの買い目（買う予定の組と金額）を購入とは別に記録し、--clear で消します。day はその日の\n"
    "レースを買い目、購入、結果、合計とともに示し、--budget（1日の予算）と "
    "--cap（1レースの上限）で各レースが\n"
    "使える金額と予算の残りも示します。slip はその日の（VENUE RACE を付けるとそのレースの）買い目を\n"
    "投票の入力順に1枚50点までの購入票にします。\n"
    "bought --planned はその日の各レースの買い目を購入として記録します（別の購入や結果の入ったレースは\n"
    "--replace を付けたときだけ）。\n"
    "--db FILE は記録のファイルのときだけ使います。list、stats、export、day、slip は記録を作りません。\n";

int List(RecordStore& store, const Arguments& a, Console& console)
{
    const RecordRead<std::vector<RecordSummary>> rows = store.List();
    if (!rows.Ok())
        return console.Fail(rows.Failed->Message, ExitUsage);
    // Written a part at a time: a long record's list is never held whole as text.
    int status = ExitOk;
    // Whatever is neither CSV nor JSON is written as text. The status starts at ExitOk, so a list
    // that yields no part still ends well.
    WriteRecordList(rows,
                    a.Format == Output::Csv    ? RecordListFormat::Csv
                    : a.Format == Output::Json ? RecordListFormat::Json
                                               : RecordListFormat::Text,
                    [&console, &status](const QByteArray& part) {
                        // The callback keeps the console's status and returns false on a failed
                        // write, so WriteRecordList learns of it and List can return the console's
                        // own exit code.
                        status = console.Write(part);
                        return status == ExitOk;
                    });
    return status;
}

// result --wide 3-7:230,... [--placed 3,7,12]: the result as typed.
MaybeRefusal TypedOutcome(const Arguments& a, RaceOutcome& outcome)
{
    // The payouts are required even when --placed or --scratched is given; neither is a result by
    // itself.
    if (!a.Values.contains(QStringLiteral("--wide")))
        return Refusal(QStringLiteral(
            "result: --wide 3-7:230,3-12:450,7-12:1020 のようにワイドの払戻金を指定して下さい"));
    QString wideText = a.Values.value(QStringLiteral("--wide"));
    // The command line separates pairs by commas where ReadWideText is given lines:
    // "3-7:230,3-12:450" becomes two lines, one pair on each.
    wideText.replace(u',', u'\n');
    if (const MaybeRefusal refused = ReadWideText(wideText, outcome.Wide))
        return refused->At(QStringLiteral("--wide"));
    if (a.Values.contains(QStringLiteral("--placed"))) {
        if (const MaybeRefusal refused = ReadPlacedText(a.Values.value(QStringLiteral("--placed")),
                                                        outcome.Placed))
            return refused->At(QStringLiteral("--placed"));
    } else {
        // The placed horses are derived from the wide pairs, so outcome.Wide has to be filled
        // first: 3-7, 3-12 and 7-12 name the horses 3, 7 and 12.
        outcome.Placed = HorsesOfPairs(outcome.Wide);
    }
    // Called even without --scratched, with the empty text that value() then gives; an absent
    // option has to read as no scratched horses, not as a mistake.
    if (const MaybeRefusal refused = ReadScratchedText(a.Values.value(QStringLiteral("--scratched")),
                                                       outcome.Scratched))
        return refused->At(QStringLiteral("--scratched"));
    return std::nullopt;
}

// result --page PAGE: the result the saved results page holds, when its race is the one named; of
// a day's page, that race's block.
MaybeRefusal PageOutcome(const Arguments& a, const RaceKey& key, RaceOutcome& outcome)
{
    // The file may hold one race's results or a whole day's; ReadResultsOfFile decides which, and
    // the two branches below bring either to a single outcome.
    ResultsOfFile results;
    if (auto refused = ReadResultsOfFile(a.Values.value(QStringLiteral("--page")), results))
        return refused;
    if (const auto* day = std::get_if<DayResultsPage>(&results)) {
        // A day's page has no heading of one race, so one is made from its date and venue.
        // CheckPageRace can then compare it with the race named on the command line just as it
        // does for a single race's page.
        PageHeading heading;
        heading.Date = day->Date;
        heading.Venue = day->Venue;
        if (auto refused = CheckPageRace(heading, a.Words[0], key.Venue, key.Race))
            return refused;
        // Matching goes by race number alone, which is enough because the date and venue were
        // checked just before. A number the page does not have falls through to the refusal below.
        for (const DayResultsRace& race : day->Races)
            if (race.Race == key.Race) {
                outcome = race.Outcome;
                return std::nullopt;
            }
        return Refusal(QStringLiteral("「%1」の払戻一覧に %2R はありません")
                           .arg(QString::fromStdString(HeadingName(heading)))
                           .arg(key.Race));
    }
    const ResultsPage& page = std::get<ResultsPage>(results);
    if (auto refused = CheckPageRace(page.Heading, a.Words[0], key.Venue, key.Race))
        return refused;
    // The scratched horses of a single race's page stand beside its outcome, not in it. They are
    // copied after the assignment, which overwrites the whole outcome and would wipe them if the
    // two lines were swapped.
    outcome = page.Outcome;
    outcome.Scratched = page.Scratched;
    return std::nullopt;
}

// result --page DAYPAGE without a race: every recorded race of the day's page, each said; a race
// whose result differs is left unless --replace (and then the status is 2).
int DayResults(RecordStore& store, const Arguments& a, Console& console)
{
    ResultsOfFile results;
    if (auto refused = ReadResultsOfFile(a.Values.value(QStringLiteral("--page")), results))
        return console.Fail(refused->Message, ExitStatusOf(*refused));
    // A page of one race is refused here, because this way of calling names no race to check the
    // page against.
    const auto* day = std::get_if<DayResultsPage>(&results);
    if (!day)
        return console.Fail(
            QStringLiteral("result: 1レースの結果のページには DATE VENUE RACE を指定して下さい"));
    // The callback gives the same answer whichever race it is asked about: --replace speaks for
    // the whole page, and without it a differing result stays.
    const bool replace = a.Flags.contains(QStringLiteral("--replace"));
    const RecordRead<std::vector<DayEntry>> entries = EnterDayResults(
        store, *day, [replace](const DayEntry&) { return replace; });
    QString said;
    bool left = false;
    // The entries are told before entries.Ok() is tested, so when the work breaks off partway the
    // user still sees what was done with the races before it.
    for (const DayEntry& entry : entries) {
        const QString race = entry.Key.Date.toString(Qt::ISODate) + u' ' + RaceName(entry.Key);
        switch (entry.Kind) {
        case DayEntryKind::Entered:
            said += QStringLiteral("%1 の結果を記録しました（%2）。\n").arg(race, OutcomeText(entry.Page));
            break;
        case DayEntryKind::Replaced:
            // Before is dereferenced here and under Differs, so EnterDayResults has to fill it for
            // these two kinds. Under Entered it is not touched.
            said +=
                QStringLiteral("%1 の結果を置き換えました（前: %2）。\n").arg(race, OutcomeText(*entry.Before));
            break;
        case DayEntryKind::Same:
            said += QStringLiteral("%1 は同じ結果が入っています。\n").arg(race);
            break;
        case DayEntryKind::Differs:
            // `left` marks a page not fully taken over. Differs and Failed set it; a race that is
            // not recorded does not, as there is nothing to enter its result into.
            left = true;
            said += QStringLiteral(
                        "%1 には別の結果が入っています（%2）。置き換えるには --replace を付けてください。\n")
                        .arg(race, OutcomeText(*entry.Before));
            break;
        case DayEntryKind::NotRecorded:
            said += QStringLiteral("%1 は記録にありません。\n").arg(race);
            break;
        case DayEntryKind::Failed:
            left = true;
            said += QStringLiteral("%1: %2\n").arg(race, entry.Failed);
            break;
        }
    }
    const int status = console.Write(said.toUtf8());
    if (!entries.Ok())
        return console.Fail(entries.Failed->Message, ExitUsage);
    // A failed write outranks a race left alone. For example, eleven races entered and one that
    // differs give ExitUsage, while a page whose races are all unrecorded gives ExitOk.
    return status != ExitOk ? status : left ? ExitUsage : ExitOk;
}

// Contradictory options are refused first, then the race is found and its stored result loaded,
// and only then is the new result read and set. All refusals come before the store is changed, so
// a refused command leaves the stored result as it was.
int Result(RecordStore& store, const Arguments& a, Console& console)
{
    // A result is typed, taken from a page or cleared: one of them.
    const bool typed = a.HasValue("--wide") || a.HasValue("--placed") || a.HasValue("--scratched");
    if (typed && a.Has("--clear"))
        return console.Fail(
            QStringLiteral("result: --clear には --wide も --placed も --scratched も付けません"));
    if (typed && a.HasValue("--page"))
        return console.Fail(
            QStringLiteral("result: --page には --wide も --placed も --scratched も付けません"));
    if (a.HasValue("--page") && a.Has("--clear"))
        return console.Fail(QStringLiteral("result: --clear には --page を付けません"));
    // With a page and no words the whole day is entered. This has to come before the count of
    // words below, which would refuse the call.
    if (a.Words.isEmpty() && a.HasValue("--page") && !a.Has("--clear"))
        return DayResults(store, a, console);
    // The syntax table lets zero to three words through because of the day's page, so one or two
    // words are caught here.
    if (a.Words.size() < 3)
        return console.Fail(
            QStringLiteral("DATE VENUE RACE を指定して下さい（使い方は perumoa-cli record result --help）"));
    RaceKey key;
    qint64 id = 0;
    if (auto refused = FindRace(store, QStringLiteral("result"), a, key, id))
        return console.Fail(refused->Message);
    const QString race = key.Date.toString(Qt::ISODate) + u' ' + RaceName(key);
    // A stored result that cannot be read is cleared or replaced as any other.
    const RecordRead<std::optional<RaceToMend>> recorded = store.LoadToMend(id);
    if (!recorded.Ok())
        return console.Fail(recorded.Failed->Message, ExitUsage);
    // Copied before the store is changed, so that the old result can still be named afterwards. It
    // is empty both when there is no result and when the stored one cannot be read; HasOutcome()
    // tells the two apart.
    const std::optional<RaceOutcome> before = recorded->Race.Outcome;
    const QString beforeText = before ? OutcomeText(*before) : QStringLiteral("読めない結果");
    if (a.Flags.contains(QStringLiteral("--clear"))) {
        // Tested by HasOutcome() and not by `before`, so an unreadable result can be cleared too.
        if (!recorded->HasOutcome())
            return console.Fail(QStringLiteral("%1 には結果が入っていません。").arg(race));
        if (const MaybeRefusal failed = store.ClearOutcome(id))
            return console.Fail(failed->Message, ExitWriteFailed);
        return console.Write(QStringLiteral("%1 の結果を消しました（%2）。\n").arg(race, beforeText).toUtf8());
    }
    // Asked before the page or the typed text is read: without --replace, a race that has a result
    // is refused whatever the new one says, even an identical one.
    if (recorded->HasOutcome() && !a.Flags.contains(QStringLiteral("--replace")))
        return console.Fail(
            QStringLiteral("%1 には結果が入っています（%2）。置き換えるには --replace を付けてください。")
                .arg(race, beforeText));
    RaceOutcome outcome;
    if (auto refused = a.Values.contains(QStringLiteral("--page")) ? PageOutcome(a, key, outcome)
                                                                   : TypedOutcome(a, outcome))
        return console.Fail(refused->Message);
    if (const MaybeRefusal refused = store.SetOutcome(id, outcome))
        return console.Fail(refused->Message);
    // `recorded` was loaded before SetOutcome and still tells the earlier state, so this means
    // "there was a result before". A first result is entered without a message.
    if (recorded->HasOutcome())
        return console.Write(
            QStringLiteral("%1 の結果を置き換えました（前: %2）。\n").arg(race, beforeText).toUtf8());
    return ExitOk;
}

// The race goes whether or not it has a result or a purchase; no --replace is asked for. The
// message is built from the key, which stays usable after the row is gone.
int Delete(RecordStore& store, const Arguments& a, Console& console)
{
    RaceKey key;
    qint64 id = 0;
    if (auto refused = FindRace(store, QStringLiteral("delete"), a, key, id))
        return console.Fail(refused->Message);
    if (const MaybeRefusal failed = store.Delete(id))
        return console.Fail(failed->Message, ExitWriteFailed);
    return console.Write(QStringLiteral("%1 %2 を記録から削除しました。\n")
                             .arg(key.Date.toString(Qt::ISODate), RaceName(key))
                             .toUtf8());
}

// The card's forecast recorded as the window records it when the sheet opens.
int Add(RecordStore& store, const Arguments& a, Console& console)
{
    if (a.Words.size() != 1)
        return console.Fail(
            QStringLiteral("add: CARD を1つ指定して下さい（使い方は perumoa-cli record --help）"));
    const QString path = a.Words.front();
    // Stays invalid when --date is absent; the choices below rely on that to tell "not given" from
    // a date.
    QDate given;
    if (a.Values.contains(QStringLiteral("--date"))
        && !ReadDate(a.Values.value(QStringLiteral("--date")), given))
        return console.Fail(QStringLiteral("--date: 2026-12-13 のような日付で指定して下さい"));
    CardInput card;
    if (auto refused = LoadCard(path, console.Input(), card))
        return console.Fail(refused->Message, ExitStatusOf(*refused));
    if (const MaybeRefusal refused = RunnerCountRefusal(card.RunnerCount))
        return console.Fail(refused->Message);
    // The race's own day, or that of its odds; --date only for a card without either, today when
    // nothing says.
    const QDate own = CardRaceDay(card.Heading, card.OddsFileTime, QDate());
    // --date may repeat the card's own day but not contradict it: a card of 2026-12-13 with --date
    // 2026-12-14 is refused, so a forecast cannot land on a day its card denies.
    if (own.isValid() && given.isValid() && own != given)
        return console.Fail(QStringLiteral("--date %1 とカードのレースの日付 %2 が違います")
                                .arg(given.toString(Qt::ISODate), own.toString(Qt::ISODate)));
    const QDate date = own.isValid() ? own : given.isValid() ? given : QDate::currentDate();
    // The identity is what ties a card to its record, so it may not stay empty. For a file it is
    // taken from the path; a card given as "-" has no path to take it from and gets a new one.
    if (card.Identity.isEmpty()) // as the window gives a card file written without one
        card.Identity = path == QLatin1StringView("-") ? NewCardIdentity() : FileCardIdentity(path);
    ForecastReport forecast;
    if (const MaybeRefusal refused = ForecastCard(card, forecast))
        return console.Fail(refused->Message, ExitStatusOf(*refused));
    RecordedRace race = MakeRecordedRace(date, card.Heading, forecast.Card.RunnerCount, card.Cells,
                                         forecast.Result);
    // Set before Elsewhere and Record are given the race: with no identity in it, Elsewhere could
    // not tell that this same card is recorded under another race.
    race.Card = card.Identity;
    // The card recorded under another race (its day, venue or race corrected since) is moved only
    // when asked, and never onto a race that holds a record.
    const RecordRead<std::optional<RecordedElsewhere>> elsewhere = store.Elsewhere(race);
    if (!elsewhere.Ok())
        return console.Fail(elsewhere.Failed->Message, ExitWriteFailed);
    if (elsewhere.has_value()) {
        const QString from = elsewhere->From.Date.toString(Qt::ISODate) + u' ' + RaceName(elsewhere->From);
        const QString to = date.toString(Qt::ISODate) + u' ' + RaceName(race.Key);
        // Nothing has been changed up to here, so refusing without --move leaves both races as
        // they were.
        if (!a.Flags.contains(QStringLiteral("--move")))
            return console.Fail(
                QStringLiteral("このカードの予想は %1 に記録されています。%2 に移すには --move を付けて"
                               "ください（結果と購入も移ります）。")
                    .arg(from, to));
        // An occupied target stops the move even with --replace, which speaks for the forecast of
        // one race and not for merging two records.
        if (elsewhere->TargetHeld)
            return console.Fail(
                QStringLiteral("%1 にはすでに予想%2が記録されているので、%3 を移せません。")
                    .arg(to, elsewhere->TargetHasOutcome ? QStringLiteral("と結果") : QString(), from));
        // The move comes before Record, so the card's record, with its result and purchase,
        // already stands under the new key when the forecast is recorded there. It is not undone
        // if Record then refuses, which is why it is reported at once.
        if (const MaybeRefusal refused = store.Move(elsewhere->Id, race.Key))
            return console.Fail(refused->Message, ExitWriteFailed);
        if (const int status = console.Write(QStringLiteral("%1 を %2 に移しました。\n").arg(from, to).toUtf8());
            status != ExitOk)
            return status;
    }
    // The store decides whether the forecast may be replaced. A non-empty Held means it was kept
    // back and --replace would let it through; Failed means the recording itself went wrong.
    const Recording done = store.Record(
        race, a.Flags.contains(QStringLiteral("--replace")) ? KeptForecast::Replace : KeptForecast::Keep);
    const QString name = date.toString(Qt::ISODate) + u' ' + RaceName(race.Key);
    if (!done.Held.isEmpty())
        return console.Fail(
            QStringLiteral("%1 は%2。記録した予想を置き換えるには --replace を付けてください。")
                .arg(name, done.HeldReason));
    if (done.Failed)
        return console.Fail(done.Failed->Message, ExitWriteFailed);
    return console.Write(QStringLiteral("%1 を記録しました。\n").arg(name).toUtf8());
}

// record bought: what was bought for a recorded race, kept beside its forecast; changed freely
// until the result is in, after it only with --replace. With --planned, the day's plans.
int Bought(RecordStore& store, const Arguments& a, Console& console)
{
    // This form takes one DATE and no pairs, so it leaves before FindRace, which would refuse
    // fewer than three words.
    if (a.Has("--planned")) {
        if (a.Has("--clear"))
            return console.Fail(QStringLiteral("bought: --planned には --clear を付けません"));
        if (a.Words.size() != 1)
            return console.Fail(QStringLiteral("bought: --planned には DATE だけを指定して下さい"));
        return RecordBoughtAsPlanned(store, a, console);
    }
    RaceKey key;
    qint64 id = 0;
    if (auto refused = FindRace(store, QStringLiteral("bought"), a, key, id))
        return console.Fail(refused->Message);
    const bool clear = a.Flags.contains(QStringLiteral("--clear"));
    // FindRace has made sure of three words. Clearing takes exactly those; recording needs a
    // fourth with the pairs, such as 1-4:300,1-2:200.
    if (a.Words.size() != (clear ? 3 : 4))
        return console.Fail(
            clear ? QStringLiteral("bought: --clear には買った組を付けません")
                  : QStringLiteral("bought: 買った組を 1-4:300,1-2:200 のように指定して下さい"));
    // A stored result or purchase that cannot be read does not keep a purchase from being mended.
    const RecordRead<std::optional<RaceToMend>> recorded = store.LoadToMend(id);
    if (!recorded.Ok())
        return console.Fail(recorded.Failed->Message, ExitUsage);
    const QString race = key.Date.toString(Qt::ISODate) + u' ' + RaceName(key);
    // Empty both when nothing was bought and when the stored purchase cannot be read, so the test
    // for something to clear also asks PurchaseUnreadable.
    const std::optional<Purchase> before = recorded->Race.Bought;
    const KeptForecast kept = a.Flags.contains(QStringLiteral("--replace")) ? KeptForecast::Replace
                                                                            : KeptForecast::Keep;
    Purchase purchase;
    if (!clear) {
        if (const MaybeRefusal refused = ParseBoughtText(a.Words[3], purchase.Pairs))
            return console.Fail(QStringLiteral("bought: ") + refused->Message);
        // Well-formed text can still be impossible for this race, so the pairs are checked against
        // its recorded number of runners before anything is stored.
        if (const auto problem = CheckBought(purchase.Pairs, recorded->Race.RunnerCount))
            return console.Fail(QStringLiteral("bought: ") + QString::fromStdString(*problem));
    } else if (!before && !recorded->PurchaseUnreadable) {
        return console.Fail(QStringLiteral("%1 には購入が記録されていません。").arg(race));
    }
    // Whether a result already entered blocks the change is judged by the store through `kept`,
    // unlike in Result, which checks for --replace itself. The messages below turn a held change
    // into advice to add it.
    const Recording done = clear ? store.ClearPurchase(id, kept) : store.SetPurchase(id, purchase, kept);
    if (!done.Held.isEmpty())
        return console.Fail(
            QStringLiteral("%1 は%2。記録した購入を%3には --replace を付けてください。")
                .arg(race, done.HeldReason, clear ? QStringLiteral("消す") : QStringLiteral("置き換える")));
    if (done.Failed)
        return console.Fail(done.Failed->Message, ExitWriteFailed);
    // An unreadable former purchase is replaced or cleared without being quoted, since there are
    // no pairs to show.
    const QString was = before ? QStringLiteral("（前: %1）").arg(BoughtCaption(before->Pairs)) : QString();
    if (clear)
        return console.Write(QStringLiteral("%1 の購入を消しました%2。\n").arg(race, was).toUtf8());
    // Summed in 64 bits over the pairs just recorded: 1-4:300,1-2:200 is reported as 2 pairs and
    // 500 yen.
    std::int64_t stake = 0;
    for (const BoughtPair& pair : purchase.Pairs)
        stake += pair.Stake;
    // The second placeholder takes a verb stem that the ました after it completes, so a new word
    // there has to end the same way.
    return console.Write(QStringLiteral("%1 の購入を%2ました（%3組 %4円）%5。\n")
                             .arg(race, before ? QStringLiteral("置き換え") : QStringLiteral("記録し"))
                             .arg(purchase.Pairs.size())
                             .arg(stake)
                             .arg(was)
                             .toUtf8());
}

// record export: every recorded race, oldest first, as CSV or JSON, as the record was when the
// export began (a race deleted meanwhile by another program is in it; one recorded meanwhile is
// not). Written a part at a time, so a long record is never held whole; a stored result or
// purchase that cannot be read is found before anything is written, and said, naming the race.
int Export(RecordStore& store, const Arguments& a, Console& console)
{
    // The snapshot has to be open before List, so that the list, the check and the loads below all
    // see the same state of the record.
    if (const MaybeRefusal refused = store.BeginSnapshot())
        return console.Fail(refused->Message, ExitUsage);
    // Ends the snapshot on every way out of the function, early failures included. It is made only
    // after BeginSnapshot has succeeded, so a refused snapshot is not ended.
    struct EndSnapshot {
        RecordStore& Store;
        ~EndSnapshot() { Store.EndSnapshot(); }
    } end{store};
    const RecordRead<std::vector<RecordSummary>> rows = store.List();
    if (!rows.Ok())
        return console.Fail(rows.Failed->Message, ExitUsage);
    // The rows are thrown away; the call is made for its failure alone. Without it, an unreadable
    // race could come to light after half the export had been written.
    if (const RecordRead<std::vector<JudgedRow>> judged = store.Judged(); !judged.Ok())
        return console.Fail(judged.Failed->Message, ExitUsage);
    const bool json = a.Format == Output::Json;
    // 1200 races go out as parts of 500, 500 and 200, so at most 500 loaded races are held at
    // once.
    constexpr std::size_t PartRaces = 500;
    std::vector<RecordedRace> part;
    bool first = true;
    // Walks the list from its last row to its first, which gives oldest first. The index is tested
    // and then lowered, so the body sees size-1 down to 0 and an empty list never enters it,
    // although the type is unsigned.
    for (std::size_t i = rows.size(); i-- > 0;) {
        RecordRead<std::optional<RecordedRace>> race = store.Load(rows[i].Id);
        if (!race.Ok())
            return console.Fail(race.Failed->Message, ExitUsage);
        // Dereferenced without a test for an empty optional: the id comes from the list taken in
        // the same snapshot, so the race is still there.
        part.push_back(std::move(*race));
        if (part.size() == PartRaces || i == 0) {
            // The two flags tell the formatter whether this part opens and whether it closes the
            // output. A part shorter than 500 is sent when i reaches 0.
            if (const int status = console.Write(RecordExportPart(part, json, first, i == 0)); status != ExitOk)
                return status;
            part.clear();
            first = false;
        }
    }
    // `first` is still true only if no part was written, which means the list was empty. One empty
    // part that is both first and last still gives a complete CSV or JSON document.
    if (first) // no races
        return console.Write(RecordExportPart({}, json, true, true));
    return ExitOk;
}

// The comparison is exact, so "Month" gives nullopt, which Stats turns into a refusal.
std::optional<BalancePeriod> PeriodOfName(const QString& name)
{
    if (name == u"day")
        return BalancePeriod::Day;
    if (name == u"month")
        return BalancePeriod::Month;
    if (name == u"year")
        return BalancePeriod::Year;
    return std::nullopt;
}

int Stats(RecordStore& store, const Arguments& a, Console& console)
{
    // The dates start invalid, meaning no bound on that side; without options the figures cover
    // the whole record.
    RecordFilter filter;
    if (a.Values.contains(QStringLiteral("--from"))
        && !ReadDate(a.Values.value(QStringLiteral("--from")), filter.From))
        return console.Fail(QStringLiteral("--from: 2026-12-13 のような日付で指定して下さい"));
    if (a.Values.contains(QStringLiteral("--to"))
        && !ReadDate(a.Values.value(QStringLiteral("--to")), filter.To))
        return console.Fail(QStringLiteral("--to: 2026-12-13 のような日付で指定して下さい"));
    // Compared only when both ends are given. Equal dates pass and select a single day.
    if (filter.From.isValid() && filter.To.isValid() && filter.From > filter.To)
        return console.Fail(QStringLiteral("--from の %1 が --to の %2 より後です")
                                .arg(filter.From.toString(Qt::ISODate), filter.To.toString(Qt::ISODate)));
    filter.Venue = a.Values.value(QStringLiteral("--venue"));
    // VenueOfName answers 0 for a name it does not know. A misspelt venue is refused here with the
    // known names, where filtering by it would just look like an empty record.
    if (a.Values.contains(QStringLiteral("--venue")) && VenueOfName(filter.Venue.toStdString()) == 0) {
        QStringList venues;
        // Venue numbers run from 1 to VenueCount, 0 being kept for "unknown", so the loop includes
        // its upper end.
        for (int v = 1; v <= VenueCount; ++v)
            venues << QString::fromUtf8(VenueNameOf(v));
        return console.Fail(
            QStringLiteral("--venue: %1 という開催場はありません（%2）").arg(filter.Venue, venues.join(u'、')));
    }
    std::optional<BalancePeriod> by;
    if (a.Values.contains(QStringLiteral("--by"))) {
        by = PeriodOfName(a.Values.value(QStringLiteral("--by")));
        if (!by)
            return console.Fail(QStringLiteral("--by: day、month、year のどれかで指定して下さい"));
    }
    // The chances' check needs each race's card; the balance by period does not.
    const RecordRead<std::vector<JudgedRow>> judged = store.Judged(filter, !by);
    if (!judged.Ok())
        return console.Fail(judged.Failed->Message, ExitUsage);
    // The balance by period is a table of its own and returns here; the totals and the check of
    // the chances are worked out only without --by.
    if (by) {
        const std::vector<BalanceRow> rows = BalanceOf(judged, *by);
        return console.Write(a.Format == Output::Json  ? BalanceJson(rows, *by)
                             : a.Format == Output::Csv ? BalanceCsv(rows)
                                                       : BalanceText(rows));
    }
    const RecordFigures figures = FiguresOf(judged);
    const Calibration chances = ChancesOf(judged);
    return console.Write(a.Format == Output::Json  ? TwoFiguresJson(figures.Totals, figures.Bought, &chances)
                         : a.Format == Output::Csv ? TwoFiguresCsv(figures.Totals, figures.Bought, &chances)
                                                   : TwoFiguresText(figures.Totals, figures.Bought, &chances));
}

// One row of the table that drives record: RunRecordCommand finds it by the name in Syntax, RunSub
// reads the arguments by that syntax, opens the store as Writes says and calls Run.
struct Sub {
    CommandSyntax Syntax;
    int (*Run)(RecordStore&, const Arguments&, Console&);
    // Must be true for a subcommand that changes the record. When false the record is opened
    // read-only, is not created if it does not exist, and a failed opening exits with ExitUsage in
    // place of ExitWriteFailed.
    bool Writes;
};

constexpr Output ListOutputs[] = {Output::Text, Output::Json, Output::Csv};
// Text is not offered, which Export relies on: it asks only whether the format is JSON and writes
// CSV otherwise.
constexpr Output ExportOutputs[] = {Output::Csv, Output::Json};
// The flag beside a name says whether the option takes a value: --placed is followed by one,
// --replace stands alone.
constexpr OptionSpec ResultOptions[] = {{"--placed", true},    {"--wide", true},     {"--page", true},
                                        {"--scratched", true}, {"--replace", false}, {"--clear", false}};
constexpr OptionSpec BoughtOptions[] = {{"--replace", false}, {"--clear", false}, {"--planned", false}};
constexpr OptionSpec AddOptions[] = {{"--date", true}, {"--replace", false}, {"--move", false}};
constexpr Output SlipOutputs[] = {Output::Text, Output::Csv};
constexpr OptionSpec PlanOptions[] = {{"--clear", false}};
constexpr OptionSpec DayOptions[] = {{"--budget", true}, {"--cap", true}};
constexpr OptionSpec StatsOptions[] = {{"--from", true}, {"--to", true}, {"--venue", true}, {"--by", true}};
// The two numbers are the fewest and the most words after the subcommand. They are as wide as its
// loosest form, so the functions check the rest: result starts at 0 for a day's page, bought at 1
// for --planned with DATE and ends at 4 for the pairs. Each name must begin with "record ", since
// the lookup and the list of names both depend on it.
constexpr Sub Subs[] = {
    {{"record list", ListOutputs, {}, 0, 0, ""}, List, false},
    {{"record result", {}, ResultOptions, 0, 3, "DATE VENUE RACE"}, Result, true},
    {{"record bought", {}, BoughtOptions, 1, 4, "DATE VENUE RACE"}, Bought, true},
    {{"record delete", {}, {}, 3, 3, "DATE VENUE RACE"}, Delete, true},
    {{"record add", {}, AddOptions, 1, 1, "CARD"}, Add, true},
    {{"record stats", ListOutputs, StatsOptions, 0, 0, ""}, Stats, false},
    {{"record export", ExportOutputs, {}, 0, 0, ""}, Export, false},
    {{"record plan", {}, PlanOptions, 3, 4, "DATE VENUE RACE"}, RecordPlan, true},
    {{"record day", ListOutputs, DayOptions, 1, 1, "DATE"}, RecordDay, false},
    {{"record slip", SlipOutputs, {}, 1, 3, "DATE"}, RecordSlip, false},

};

// record's own option, taken before or after its subcommand.
constexpr OptionSpec DbOption{"--db", true};
constexpr OptionSpec RecordOptions[] = {DbOption};
constexpr CommandSyntax RecordSyntax{"record", {}, RecordOptions, 0, 0, ""};

// Where the subcommand stands among the arguments: the first word that is neither an option nor
// --db's value; -1 when there is none.
qsizetype SubcommandAt(const QStringList& args)
{
    // In "--db my.db list" the value at index 1 is jumped over and 2 is returned. A --db at the
    // very end steps past the list and gives -1. No other option's value is skipped, so options
    // like --wide have to follow the subcommand.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1StringView(DbOption.Name))
            ++i;
        else if (!args[i].startsWith(u'-'))
            return i;
    }
    return -1;
}

// Asked only when there is no subcommand; with one, --help stays among the arguments and is left
// to ReadArguments.
bool AskedForHelp(const QStringList& args)
{
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

// The subcommand's arguments read by its syntax with --db added; the store opened as it needs.
int RunSub(const Sub& sub, const QStringList& args, Console& console)
{
    // --db is added here so that the rows of the table need not repeat it. Syntax.Options only
    // refers to its elements, so this vector has to outlive the reading of the arguments.
    std::vector<OptionSpec> options(sub.Syntax.Options.begin(), sub.Syntax.Options.end());
    options.push_back(DbOption);
    CommandSyntax syntax = sub.Syntax;
    syntax.Options = options;
    Arguments a;
    // A returned status means the command is already over, for example after showing the help; an
    // empty one means `a` is filled and the work goes on.
    if (const auto ended = ReadArguments(args, syntax, RecordUsage, console, a))
        return *ended;
    const QString db = a.Value(DbOption.Name);
    // An empty name is refused, because below an empty `db` stands for the default record and the
    // command would quietly work on that one.
    if (a.HasValue(DbOption.Name) && db.isEmpty())
        return console.Fail(QStringLiteral("--db: 記録のファイルを指定して下さい"));
    // Asked before the store is opened, since opening for writing may create the file and the
    // answer would then always be that it exists. It concerns named files alone, so the default
    // record is never taken away below.
    const bool made = !db.isEmpty() && !QFileInfo::exists(db);
    int status = ExitOk;
    bool empty = false;
    {
        // The inner block ends the store's life before the files are removed further down; on
        // Windows a file that is still open cannot be deleted.
        RecordStore store(db.isEmpty() ? RecordStore::DefaultPath() : db);
        // A command that only reads makes no record: before the first forecast the own record is
        // empty, a named one that is not there is refused.
        if (db.isEmpty() && !sub.Writes && !QFileInfo::exists(store.Path()))
            return sub.Run(store, a, console);
        // A read opens the record read-only: a damaged or empty file is refused, never moved aside.
        const RecordStore::OpenReport opened = store.Open(!sub.Writes    ? RecordOpening::Read
                                                          : db.isEmpty() ? RecordOpening::Own
                                                                         : RecordOpening::Named);
        if (opened.Failed)
            return console.Fail(opened.Failed->Message, sub.Writes ? ExitWriteFailed : ExitUsage);
        if (!opened.Notice.isEmpty())
            console.Warn(opened.Notice);
        status = sub.Run(store, a, console);
        // The listing is needed only to judge a file made by this run. In the other case a default
        // value stands in, and the result is not used because the function returns first.
        const RecordRead<std::vector<RecordSummary>> rows = made ? store.List()
                                                                 : RecordRead<std::vector<RecordSummary>>{};
        // A list that cannot be read does not count as empty, so a file whose content is in doubt
        // is kept.
        empty = rows.Ok() && rows.empty();
    }
    if (!made)
        return status;
    // A record made for a command that was then refused is taken away again: nothing changed.
    const QString path = QDir::toNativeSeparators(QFileInfo(db).absoluteFilePath());
    // Both conditions are needed: a failed command may still have stored something, and a
    // successful one keeps its file even if empty. An add refused for its card, with --db naming a
    // new file, leaves no file behind.
    if (status != ExitOk && empty) {
        // The first suffix, empty, is the record itself. SQLite keeps -wal and -shm beside a
        // database, and one left over could be taken up by a later file of the same name.
        for (const char* suffix : {"", "-wal", "-shm", "-checked"})
            QFile::remove(db + QLatin1StringView(suffix));
        return status;
    }
    // A mistyped name makes a record of its own: said, with where it is.
    console.Warn(QStringLiteral("記録のファイルがなかったので、新しく作りました: %1").arg(path));
    return status;
}

} // namespace

// record's own syntax comes first and carries --db; those of the subcommands are given as they
// stand in the table, without it. The copies still refer to the constant arrays above, which live
// as long as the program.
std::vector<CommandSyntax> RecordSyntaxes()
{
    std::vector<CommandSyntax> syntaxes{RecordSyntax};
    for (const Sub& sub : Subs)
        syntaxes.push_back(sub.Syntax);
    return syntaxes;
}

int RunRecordCommand(const QStringList& given, Console& console)
{
    // A copy, because the subcommand is taken out of the list below.
    QStringList args = given;
    const qsizetype at = SubcommandAt(args);
    if (at < 0) {
        if (AskedForHelp(args))
            return console.Usage(RecordUsage);
        QStringList names;
        // "record " is seven characters long, so "record list" is shown as "list".
        for (const Sub& sub : Subs)
            names << QString::fromUtf8(sub.Syntax.Name).mid(7); // after "record "
        return console.Fail(
            QStringLiteral("record: %1 のどれかを指定して下さい（使い方は perumoa-cli record --help）")
                .arg(names.join(u'、')));
    }
    // With the subcommand taken out, what stood before and after it becomes one list: "--db my.db
    // list --json" is read as "--db my.db --json". That is how --db may stand on either side.
    const QString command = args.takeAt(at);
    for (const Sub& sub : Subs)
        if (QLatin1StringView("record ") + command == QLatin1StringView(sub.Syntax.Name))
            return RunSub(sub, args, console);
    return console.Fail(
        QStringLiteral("record に %1 というコマンドはありません（使い方は perumoa-cli record --help）")
            .arg(command));
}

} // namespace perumoa::cli
