#pragma once
// Turns what a control is (a member of an enum) into the objectName it is made with.
#include <array>
#include <cstddef>

#include <QString>

namespace perumoa::test {

// `names` lists the objectNames in the enum's order.
template <class Enum, std::size_t N>
QString NameOf(Enum value, const std::array<const char*, N>& names)
{
    return QString::fromLatin1(names.at(static_cast<std::size_t>(value)));
}

} // namespace perumoa::test
