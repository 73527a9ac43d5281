/*
 * Makes each of the two menu actions open its dialog: the dialog lives on the stack of the
 * handler, so every trigger starts from a newly loaded one.
 */
#include "ui/startup/MenuHandlers.h"

#include <QAction>

#include "settings/SettingsFile.h"
#include "ui/common/DialogRunner.h"
#include "ui/startup/AboutBox.h"
#include "ui/startup/MainWindowLink.h"
#include "ui/startup/SettingsDialog.h"

namespace perumoa {

void ConnectSettingsAndAbout(QAction* settings, QAction* about, DialogContext context, MainWindowLink& window,
                             SystemInfoPlatform& platform)
{
    // The action is both sender and context object, so the connection ends with the action.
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
