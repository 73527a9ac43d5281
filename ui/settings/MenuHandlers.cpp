/*
 * Connects the two menu actions so that each trigger builds its dialog on the stack, runs it
 * through the shared dialog runner and destroys it when the run returns.
 */
#include "ui/settings/MenuHandlers.h"

#include <QAction>

#include "settings/SettingsFile.h"
#include "ui/common/DialogRunner.h"
#include "ui/settings/AboutBox.h"
#include "ui/settings/MainWindowLink.h"
#include "ui/settings/SettingsDialog.h"

namespace perumoa {

void ConnectSettingsAndAbout(QAction* settings, QAction* about, DialogContext context, MainWindowLink& window,
                             SystemInfoPlatform& platform)
{
    // The context is captured as a copy; the window is held by reference and asked for its widget
    // at each trigger.
    QObject::connect(settings, &QAction::triggered, settings, [context, &window] {
        SettingsDialog dialog(context, window, window.Window());
        context.Dialogs.Run(dialog);
    });
    QObject::connect(about, &QAction::triggered, about, [context, &window, &platform] {
        AboutBox box(platform, context.Boxes, context.Settings.Path(), window.Window());
        context.Dialogs.Run(box);
    });
}

} // namespace perumoa
