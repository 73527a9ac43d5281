#pragma once
// INI text in CP932, read and edited in place: an edit changes one line and keeps every other byte.
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace perumoa::ini {

// The name without blanks and tabs at either end, as names are compared.
QString TrimBlanks(const QString& name);

// The value of `key` in `section` (names without regard to case, blanks around names and values
// ignored, one pair of enclosing double quotes removed), as raw CP932 bytes; std::nullopt when the
// section or key is missing. The first matching section holding the key decides.
std::optional<QByteArray> FindValue(QByteArrayView text, const QString& section, const QString& key);

// `text` with the key set to `value`: in the key's own line only the value is replaced (the
// name's spelling and the blanks before the value stay); a missing key is added at the end of
// its section, a missing section with the key at the end of the text. New line breaks follow the
// text's own (CR LF or LF; CR LF for an empty text). A value with blanks at either end, or one
// that is itself enclosed in double quotes, is written enclosed in double quotes so that it
// reads back unchanged. Names and value are CP932 and hold no line breaks.
QByteArray SetValue(QByteArrayView text, const QString& section, const QString& key,
                    QByteArrayView sectionBytes, QByteArrayView keyBytes, QByteArrayView value);

// `text` without the key's line; std::nullopt when there is no such key.
std::optional<QByteArray> RemoveKey(QByteArrayView text, const QString& section, const QString& key);

} // namespace perumoa::ini
