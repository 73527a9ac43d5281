#include "ui/common/AppIcon.h"

// The resources live in the static ui_common library; registering them by hand keeps the linker from
// dropping them. Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterUiResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(perumoa_ui);
        return true;
    }();
    (void)done;
}

namespace perumoa {

QIcon AppIcon()
{
    RegisterUiResources();
    QIcon icon;
    for (const char* file : {":/perumoa/icon16.png", ":/perumoa/icon32.png", ":/perumoa/icon64.png"})
        icon.addFile(QString::fromLatin1(file));
    return icon;
}

QPixmap UiPicture(const QString& name)
{
    RegisterUiResources();
    return QPixmap(QStringLiteral(":/perumoa/") + name);
}

} // namespace perumoa
