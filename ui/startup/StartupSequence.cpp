#include "ui/startup/StartupSequence.h"

#include "settings/ProgramSettings.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/RaceDaySetup.h"
#include "ui/settings/MainWindowLink.h"
#include "ui/startup/SplashWindow.h"
#include "ui/startup/StartupDialog.h"

namespace perumoa {

StartupResult RunStartup(DialogContext context, Clock& clock, MainWindowLink& window)
{
    {
        SplashWindow splash(clock);
        splash.show();
        splash.repaint();
        splash.close(); // holds it on the screen for two seconds
    }

    {
        StartupDialog dialog(context, clock);
        context.Dialogs.Run(dialog);
        if (dialog.Result() == StartupDialog::Outcome::Quit)
            return StartupResult::Quit;
    }

    // Read again: a folder chosen in the dialog is the one that counts.
    context.Setup.DataFolder = ProgramSettings(context.Settings).DataFolder();
    if (context.Setup.PatDataMode == 1)
        window.ScanDataFolder();
    window.PrepareInitialGrid();
    return StartupResult::Continue;
}

} // namespace perumoa
