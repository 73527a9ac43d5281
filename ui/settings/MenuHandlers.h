#pragma once
// The main window's menu items that open the settings dialog and the about box.
#include "ui/settings/DialogContext.h"

class QAction;

namespace perumoa {

class MainWindowLink;
class SystemInfoPlatform;

// Each click opens the window anew, modally over the main window. Every argument must outlive the
// actions.
void ConnectSettingsAndAbout(QAction* settings, QAction* about, DialogContext context, MainWindowLink& window,
                             SystemInfoPlatform& platform);

} // namespace perumoa
