#pragma once
// How 成績 writes its figures: yen with a thousands separator ("1,680円", "-320円") and percents
// with one decimal ("0.0%", "257.1%"), in the table of totals, the charts and the balance alike.
// In a namespace of their own: the command line's writers have a Percent of their own.
#include <cstdint>

#include <QString>

namespace perumoa::texts {

// Every percent with one decimal: "0.0%", "12.3%", "100.0%".
QString Percent(double percent);
// part / whole in percent; 0 when whole is 0.
double Rate(std::int64_t part, std::int64_t whole);
QString Percent(std::int64_t part, std::int64_t whole);
QString Yen(std::int64_t yen);

} // namespace perumoa::texts
