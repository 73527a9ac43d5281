#pragma once
// INI text in CP932, read and edited in place: an edit changes one line and keeps every other byte.
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace perumoa::ini {

// The name without blanks at either end as the Windows profile functions trim them (blank, tab,
// vertical tab, form feed and 0x1A), as names are compared.
QString TrimBlanks(const QString& name);

// The file is read as the Windows profile functions read it: a line ends at LF, CR LF or a CR
// alone; "[" begins a section header only on a line that holds a "]", and the name runs to the
// last "]"; any other line that is not blank and does not begin with ";" is a key, a line
// without "=" being a key without value. Only the first section of a name counts.

// The value of `key` in `section` (names without regard to case, blanks around names and values
// ignored, one matching pair of enclosing double or single quotes removed), as raw CP932 bytes;
// std::nullopt when the section or key is missing.
std::optional<QByteArray> FindValue(QByteArrayView text, const QString& section, const QString& key);

// `text` with the key set to `value`: in the key's own line only the value is replaced (the
// name's spelling and the blanks before the value stay; a key without "=" gets one); a missing
// key is added after the last key of its section, a missing section with the key at the end of
// the text. New line breaks follow the text's own (that of its first line; CR LF for a text of
// one line). A value with blanks at either end, or one that is itself enclosed in a pair of
// quotes, is written enclosed in double quotes so that it reads back unchanged. Names and value
// are CP932 and hold no line breaks.
QByteArray SetValue(QByteArrayView text, const QString& section, const QString& key,
                    QByteArrayView sectionBytes, QByteArrayView keyBytes, QByteArrayView value);

// `text` without the key's line; std::nullopt when there is no such key.
std::optional<QByteArray> RemoveKey(QByteArrayView text, const QString& section, const QString& key);

} // namespace perumoa::ini
