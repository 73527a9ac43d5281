#pragma once
// The drives the folder chooser offers, and whether one can be opened.
#include <QList>
#include <QString>

#include "formats/Refusal.h"

namespace perumoa {

struct Drive {
    QString Root;    // as Qt writes it: "C:/", "/", "/media/stick"
    QString Caption; // as the list shows it: "c: [Windows]", "d:", "/media/stick [STICK]"
};

class DriveList {
public:
    virtual ~DriveList() = default;
    // The machine's drives in the order of their names.
    virtual QList<Drive> Drives() = 0;
    // The root of the drive that holds `folder`.
    virtual QString DriveOf(const QString& folder) = 0;
    // Nothing when the drive's folders can be listed; else why not, in the system's words where it
    // has them in Japanese (a drive that is not ready: no disc, a network drive not connected).
    virtual MaybeRefusal Problem(const QString& root) = 0;
};

// This machine's: A:, C:, D:, network drives on Windows; the mounted volumes elsewhere.
class SystemDrives final : public DriveList {
public:
    QList<Drive> Drives() override;
    QString DriveOf(const QString& folder) override;
    MaybeRefusal Problem(const QString& root) override;
};

} // namespace perumoa
