/*
 * Turns a refused settings write into a warning box and a false return; without a refusal it shows
 * nothing and returns true.
 */
#include "ui/settings/SettingsWarning.h"

#include <QDir>

#include "settings/ProgramSettings.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"

namespace perumoa {

bool WarnIfNotWritten(const MaybeRefusal& refused, const ProgramSettings& settings, MessageBoxes& boxes,
                      QWidget* parent)
{
    if (!refused)
        return true;
    // Both values go in through one arg call, so a path that itself contains "%2" is not
    // substituted a second time.
    boxes.Warning(parent,
                  QStringLiteral("設定ファイルに書き込めませんでした。\n%1\n\n%2\n\n"
                                 "選んだ設定は、今回の起動の間だけ使われます。")
                      .arg(QDir::toNativeSeparators(settings.Path()), refused->Message),
                  AppTitle());
    return false;
}

} // namespace perumoa
