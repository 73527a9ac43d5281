#pragma once
// The maker's configuration values, fixed when the program is built (CMake cache variables
// PERUMOA_WEB_HOST and PERUMOA_INQUIRY_ADDRESS).
#include <QString>

namespace perumoa {

// Host name of the maker's web pages, e.g. "lunarfold.example" (no scheme, no path).
QString WebHost();

// Mail address of the maker's inquiry desk, e.g. "inquiry@lunarfold.example". The mail inquiry
// sends to it and the about box ends its description with it.
QString InquiryAddress();

} // namespace perumoa
