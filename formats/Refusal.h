#pragma once
// Why outside input was refused. Every reader (card files, saved pages, the backtest line, the
// PAT98 odds file, results text, the settings file, the command line's arguments) answers with a
// MaybeRefusal: nothing when the input was taken, otherwise one line of Japanese that names the
// field, rows, columns and horses counted from 1, such as "Cells 4行目（4番）の前2走: 2文字までです".
// The window, `forecast`, `day` and `backtest` show the same line for the same fault, each with
// where it was found (a file, a line) in front.
#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace perumoa {

struct Refusal {
    // A message in Japanese; the readers written without Qt give theirs in UTF-8.
    explicit Refusal(QString message) : Message(std::move(message)) {}
    explicit Refusal(const std::string& utf8) : Message(QString::fromStdString(utf8)) {}
    explicit Refusal(const char* utf8) : Message(QString::fromUtf8(utf8)) {}

    QString Message;

    // The same refusal found at `where` ("Card", "東京11R.json", "3行目"): "where: message", or
    // "where.message" when `where` is a field holding the one the message names.
    Refusal At(const QString& where) const { return Refusal(where + QStringLiteral(": ") + Message); }
    Refusal Inside(const QString& field) const { return Refusal(field + QLatin1Char('.') + Message); }

    bool operator==(const Refusal&) const = default;
};

using MaybeRefusal = std::optional<Refusal>;

} // namespace perumoa
