/*
 * Turns two string macros from the build into QString values.
 */
#include "services/Config.h"

namespace perumoa {

QString WebHost()
{
    return QStringLiteral(PERUMOA_WEB_HOST);
}

QString InquiryAddress()
{
    return QStringLiteral(PERUMOA_INQUIRY_ADDRESS);
}

} // namespace perumoa
