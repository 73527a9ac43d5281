#pragma once
// Refusals in assertions: the message as UTF-8 ("" when the input was taken), and printed as
// their message when an assertion fails.
#include <ostream>
#include <string>

#include "formats/Refusal.h"

namespace perumoa {

inline std::string Said(const MaybeRefusal& refused)
{
    return refused ? refused->Message.toStdString() : std::string();
}

inline void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.Message.toStdString(); }

} // namespace perumoa
