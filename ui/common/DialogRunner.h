#pragma once
// Shows a dialog modally and returns when it is closed. The windows use the real one; tests use
// their own to read a dialog's captions and close it without an event loop.
#include <QDialog>

#include "ui/common/Look.h"

namespace perumoa {

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    virtual int Run(QDialog& dialog) = 0;
    // Whether the system has a printer for the print dialog to print on: the system's answer
    // unless a test gives its own.
    virtual bool HasPrinter();
};

class ModalDialogRunner final : public DialogRunner {
public:
    int Run(QDialog& dialog) override
    {
        CentreWhenShown(dialog);
        return dialog.exec();
    }
};

} // namespace perumoa
