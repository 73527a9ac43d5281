#pragma once
// The about box: title, version, a few words, the settings file in use and the
// system-information button.
#include <QDialog>

namespace perumoa {

class MessageBoxes;
class SystemInfoPlatform;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    // settingsPath: the settings file in use (beside the program or in the user's folder).
    AboutBox(SystemInfoPlatform& platform, MessageBoxes& boxes, const QString& settingsPath,
             QWidget* parent = nullptr);

    // The five lines of its description; the last is the inquiry address.
    static QString DescriptionText();
    // The licence line under the description.
    static QString LicenceText();

private:
    void StartSystemInformation();

    SystemInfoPlatform& m_platform;
    MessageBoxes& m_boxes;
};

} // namespace perumoa
