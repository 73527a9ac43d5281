/*
 * Supplies the build's version and words it for the splash and the about box, both through one
 * helper so that the dotted number reads the same in each.
 */
#include "ui/common/ProgramVersion.h"

#include "perumoa/BuildFacts.h"

namespace perumoa {
namespace {

QString Numbers(const ProgramVersion& version)
{
    return QStringLiteral("%1.%2.%3").arg(version.Major).arg(version.Minor).arg(version.Revision);
}

} // namespace

ProgramVersion CurrentVersion() { return {build::VersionMajor, build::VersionMinor, build::VersionPatch}; }

QString SplashVersionText(const ProgramVersion& version)
{
    return QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + Numbers(version);
}

QString AboutVersionText(const ProgramVersion& version)
{
    return QStringLiteral("Version ") + Numbers(version);
}

} // namespace perumoa
