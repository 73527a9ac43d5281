#pragma once
// The main window's menu items that open the settings dialog (settei) and the about box (ver).
#include "ui/startup/DialogContext.h"

class QAction;

namespace perumoa {

class MainWindowLink;
class SystemInfoPlatform;

// Each click opens the window anew, modally over the main window. Every argument must outlive the
// actions.
void ConnectSettingsAndAbout(QAction* settei, QAction* ver, DialogContext context,
                             MainWindowLink& window, SystemInfoPlatform& platform);

} // namespace perumoa
