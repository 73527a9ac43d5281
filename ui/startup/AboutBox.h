#pragma once
// The about box frmAbout: title, version, a few words and the system-information button.
#include <QDialog>

namespace perumoa {

class MessageBoxes;
class SystemInfoPlatform;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(SystemInfoPlatform& platform, MessageBoxes& boxes, QWidget* parent = nullptr);

    // The five lines of lblDescription; the last is the inquiry address.
    static QString DescriptionText();

private:
    void StartSystemInformation();

    SystemInfoPlatform& m_platform;
    MessageBoxes& m_boxes;
};

} // namespace perumoa
