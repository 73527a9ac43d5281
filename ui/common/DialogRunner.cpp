/*
 * Tells whether the system lists at least one printer.
 */
#include "ui/common/DialogRunner.h"

#include <QPrinterInfo>

namespace perumoa {

bool DialogRunner::HasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

} // namespace perumoa
