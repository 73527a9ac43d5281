/*
 * Converts the build's UTF-8 constants for the maker's addresses into QString values.
 */
#include "services/MakerAddresses.h"

#include "perumoa/BuildFacts.h"

namespace perumoa {

QString WebHost() { return QString::fromUtf8(build::WebHost); }

QString WebScheme() { return QString::fromUtf8(build::WebScheme); }

QString InquiryAddress() { return QString::fromUtf8(build::InquiryAddress); }

} // namespace perumoa
