#pragma once
// The maker's configuration values, fixed when the program is built (the build facts: CMake cache
// variables PERUMOA_WEB_HOST, PERUMOA_WEB_SCHEME and PERUMOA_INQUIRY_ADDRESS).
#include <QString>

namespace perumoa {

// Host name of the maker's web pages, e.g. "lunarfold.example" (no scheme, no path).
QString WebHost();

// Scheme of every link to the maker's web pages: "https" unless the build says otherwise. The
// update link carries the member ID and password, so it must travel encrypted.
QString WebScheme();

// Mail address of the maker's inquiry desk, e.g. "inquiry@lunarfold.example". The mail inquiry
// sends to it and the about box ends its description with it.
QString InquiryAddress();

} // namespace perumoa
