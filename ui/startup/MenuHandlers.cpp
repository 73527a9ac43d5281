#include "ui/startup/MenuHandlers.h"

#include <QAction>

#include "patdata/SettingsFile.h"
#include "ui/startup/AboutBox.h"
#include "ui/startup/MainWindowLink.h"
#include "ui/startup/SettingsDialog.h"

namespace perumoa {

void ConnectSettingsAndAbout(QAction* settei, QAction* ver, DialogContext context,
                             MainWindowLink& window, SystemInfoPlatform& platform)
{
    QObject::connect(settei, &QAction::triggered, settei, [context, &window] {
        SettingsDialog dialog(context, window, window.Window());
        dialog.exec();
    });
    QObject::connect(ver, &QAction::triggered, ver, [context, &window, &platform] {
        AboutBox about(platform, context.Boxes, context.Settings.Path(), window.Window());
        about.exec();
    });
}

} // namespace perumoa
