/*
 * Supplies the program's version from the PERUMOA_VERSION constants and words it for two places,
 * which share one number format.
 */
#include "ui/startup/ProgramVersion.h"

namespace perumoa {
namespace {

QString Numbers(const ProgramVersion& version)
{
    // Each arg fills the lowest marker left: Major 1, Minor 2, Revision 3 give "1.2.3".
    return QStringLiteral("%1.%2.%3").arg(version.Major).arg(version.Minor).arg(version.Revision);
}

} // namespace

ProgramVersion CurrentVersion()
{
    return {PERUMOA_VERSION_MAJOR, PERUMOA_VERSION_MINOR, PERUMOA_VERSION_PATCH};
}

QString SplashVersionText(const ProgramVersion& version)
{
    return QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + Numbers(version);
}

QString AboutVersionText(const ProgramVersion& version)
{
    return QStringLiteral("Version ") + Numbers(version);
}

} // namespace perumoa
