/*
 * Loads race cards from disk and saves them as JSON. ReadCardFile chains the steps: ReadCardBytes
 * fetches the bytes, CardFormatFor picks the format and ParseCard calls the matching reader. A
 * refusal from a step ends the read at once, and std::nullopt means success.
 */
#include "formats/CardFile.h"

#include <QFile>
#include <QSaveFile>

#include "formats/CardCsv.h"
#include "formats/CardJson.h"
#include "formats/CardRules.h"
#include "formats/FileProblem.h"

namespace perumoa {

QString CardFileEnding() { return QStringLiteral(".perumoa"); }

QStringList CardFilePatterns()
{
    return {u'*' + CardFileEnding(), QStringLiteral("*.json"), QStringLiteral("*.csv")};
}

CardFormat CardFormatFor(const QString& path, QByteArrayView bytes)
{
    if (path.endsWith(QLatin1StringView(".csv"), Qt::CaseInsensitive))
        return CardFormat::Csv;
    if (path.endsWith(QLatin1StringView(".json"), Qt::CaseInsensitive)
        || path.endsWith(CardFileEnding(), Qt::CaseInsensitive))
        return CardFormat::Json;
    // The mark goes first because trimmed() strips white space alone: with EF BB BF still in
    // front, a text starting with "{" would be taken for CSV.
    const QByteArrayView text = WithoutBom(bytes).trimmed();
    const bool json = text.isEmpty() || text.startsWith('{') || text.startsWith('[');
    return json ? CardFormat::Json : CardFormat::Csv;
}

MaybeRefusal ParseCard(QByteArrayView bytes, CardFormat format, CardDocument& card)
{
    return format == CardFormat::Csv ? ParseCsvCard(bytes, card) : ParseJsonCard(bytes, card);
}

MaybeRefusal ReadCardBytes(const QString& path, QByteArray& bytes)
{
    const QString name = Printable(ShownPath(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refusal(QStringLiteral("%1: %2").arg(name, OpenProblem(file)));
    // One byte past the limit is asked for, so that the size alone tells: 1048576 bytes pass,
    // 1048577 mean the file is too large, however much more it holds.
    bytes = file.read(MaxCardBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Refusal(QStringLiteral("%1: 読めません（%2）").arg(name, file.errorString()));
    if (bytes.size() > MaxCardBytes)
        return Refusal(
            QStringLiteral("%1: %2バイトを超えるのでカードではありません").arg(name).arg(MaxCardBytes));
    return std::nullopt;
}

MaybeRefusal ReadCardFile(const QString& path, CardDocument& card)
{
    QByteArray bytes;
    if (auto refused = ReadCardBytes(path, bytes))
        return refused;
    if (auto refused = ParseCard(bytes, CardFormatFor(path, bytes), card))
        return refused;
    // Filled in after the parse, since an identity written in the file wins.
    if (card.Identity.isEmpty())
        card.Identity = FileCardIdentity(path);
    return std::nullopt;
}

MaybeRefusal WriteCardFile(const QString& path, const CardDocument& card)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Refusal(
            QStringLiteral("%1: 書き込めません（%2）").arg(Printable(ShownPath(path)), file.errorString()));
    const QByteArray bytes = CardJson(card);
    // The bytes go to a temporary file that commit() puts in place of `path`. After a short write
    // commit() is not reached, and a file already there stays as it was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return Refusal(
            QStringLiteral("%1: 書き込めません（%2）").arg(Printable(ShownPath(path)), file.errorString()));
    return std::nullopt;
}

} // namespace perumoa
