#pragma once
// The program's version, set once in the build, and the two ways the windows write it.
#include <QString>

namespace perumoa {

struct ProgramVersion {
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
};

// This build's version.
ProgramVersion CurrentVersion();

// "ﾊﾞｰｼﾞｮﾝ 2.2.1": the splash's wording, plain decimal numbers.
QString SplashVersionText(const ProgramVersion& version);
// "Version 2.2.1": the about box's wording.
QString AboutVersionText(const ProgramVersion& version);

} // namespace perumoa
