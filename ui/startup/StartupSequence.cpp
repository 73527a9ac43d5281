#include "ui/startup/StartupSequence.h"

#include "patdata/SettingsFile.h"
#include "patdata/SharedState.h"
#include "ui/startup/MainWindowLink.h"
#include "ui/startup/SplashWindow.h"
#include "ui/startup/StartupDialog.h"

namespace perumoa {

StartupResult RunStartup(DialogContext context, Clock& clock, MainWindowLink& window)
{
    {
        SplashWindow splash(clock);
        splash.show();
        splash.repaint();
        splash.close();   // holds it on the screen for two seconds
    }

    {
        StartupDialog dialog(context, clock);
        dialog.exec();
        if (dialog.Result() == StartupDialog::Outcome::Quit)
            return StartupResult::Quit;
    }

    // Read again: a folder chosen in the dialog is the one that counts.
    context.State.DataFolder = context.Settings.ReadSetting(QStringLiteral("DBDRV"),
                                                            QStringLiteral("DBDRV"));
    if (context.State.PatDataMode == 1)
        window.ScanDataFolder();
    window.PrepareInitialGrid();
    return StartupResult::Continue;
}

} // namespace perumoa
