/*
 * Gives the main window a callback into the record menu, which must outlive its use.
 */
#include "app/ResultsPageLink.h"

#include "ui/main/MainWindow.h"
#include "ui/record/RecordMenu.h"

namespace perumoa {

void LinkResultsPages(MainWindow& window, RecordMenu& menu)
{
    window.SetResultsPages([&menu](const QStringList& pages) { return menu.OpenResultEntry(pages); });
}

} // namespace perumoa
