#include "formats/CardDocument.h"

#include <QFileInfo>
#include <QUuid>

namespace perumoa {

QString NewCardIdentity() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString FileCardIdentity(const QString& path)
{
    // A name-based UUID of the file's full path, in a namespace of this program's own.
    static const QUuid cardFiles = QUuid::fromString(
        QLatin1StringView("6c1d4f0e-6f55-4b0b-9d3a-2f1c8a7e5b90"));
    const QFileInfo file(path);
    const QString full = file.canonicalFilePath().isEmpty() ? file.absoluteFilePath()
                                                            : file.canonicalFilePath();
    return QUuid::createUuidV5(cardFiles, full).toString(QUuid::WithoutBraces);
}

QString FigureKindWord(FigureKind kind)
{
    return kind == FigureKind::PopularityRank ? QStringLiteral("人気順位") : QStringLiteral("着順位");
}

} // namespace perumoa
