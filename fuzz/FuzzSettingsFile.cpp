// Settings-file text, section, key and value from the input (separated by NUL bytes): writing
// the value and reading it back must give the value written, keys elsewhere must read as before,
// and a refused write must leave the file byte for byte.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "formats/Cp932.h"
#include "settings/IniText.h"
#include "settings/SettingsFile.h"

#include "fuzz/FuzzCheck.h"

namespace {

using perumoa::fuzz::Check;

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Name {
    QString Section, Key;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    perumoa::SettingsFile settings(dir.path());

    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\0');
    const QByteArray text = parts.value(0);
    const QString section = parts.size() > 1 ? perumoa::DecodeCp932(parts[1]) : QStringLiteral("USER");
    const QString key = parts.size() > 2 ? perumoa::DecodeCp932(parts[2]) : QStringLiteral("IDNM");
    const QString value = parts.size() > 3 ? perumoa::DecodeCp932(parts[3]) : QStringLiteral("value");
    {
        QFile file(settings.Path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(text);
    }

    // Keys the program uses, and the written key's name in the other sections.
    std::vector<Name> others{{"DBDRV", "DBDRV"}, {"IPCHAKU", "IPCHAKU"}, {"USER", "IDNM"},
                             {"USER", "PSWD"},   {"DBDRV", key},         {"USER", key},
                             {section, "IDNM"},  {section, "DBDRV"}};
    std::vector<QString> before;
    for (const Name& name : others)
        before.push_back(settings.ReadSetting(name.Section, name.Key));

    if (const perumoa::MaybeRefusal refused = settings.WriteSetting(section, key, value)) {
        Check(!refused->Message.isEmpty());
        Check(FileBytes(settings.Path()) == text);
        return 0;
    }
    // The value as it can come back: through CP932 and cut to 1023 bytes.
    const std::optional<QByteArray> encoded = perumoa::EncodeCp932(value);
    Check(encoded.has_value());
    const QString expected = perumoa::DecodeCp932(perumoa::CutCp932AtCharBoundary(*encoded, 1023));
    Check(settings.ReadSetting(section, key) == expected);
    const auto same = [](const QString& a, const QString& b) {
        return perumoa::ini::TrimBlanks(a).compare(perumoa::ini::TrimBlanks(b), Qt::CaseInsensitive) == 0;
    };
    for (std::size_t i = 0; i < others.size(); ++i)
        if (!(same(others[i].Section, section) && same(others[i].Key, key)))
            Check(settings.ReadSetting(others[i].Section, others[i].Key) == before[i]);

    // Removing the key again leaves no value behind.
    Check(!settings.RemoveSetting(section, key));
    return 0;
}
