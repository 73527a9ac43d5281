#include "cli/CardReader.h"

#include <QByteArray>
#include <QFile>

namespace perumoa::cli {
namespace {

CardRefusal ReadStandardInput(QByteArray& bytes)
{
    QFile file;
    if (!file.open(stdin, QIODevice::ReadOnly))
        return QStringLiteral("標準入力: 開けません（%1）").arg(file.errorString());
    bytes = file.read(MaxCardBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("標準入力: 読めません（%1）").arg(file.errorString());
    if (bytes.size() > MaxCardBytes)
        return QStringLiteral("標準入力: %1バイトを超えるのでカードではありません").arg(MaxCardBytes);
    return std::nullopt;
}

} // namespace

MaybeRefusal LoadCard(const QString& path, CardInput& card)
{
    QByteArray bytes;
    CardRefusal refused = path == QLatin1StringView("-") ? ReadStandardInput(bytes)
                                                         : ReadCardBytes(path, bytes);
    if (!refused)
        refused = ParseCard(bytes, CardFormatFor(path, bytes), card);
    if (refused)
        return Refuse(*refused);
    return std::nullopt;
}

} // namespace perumoa::cli
