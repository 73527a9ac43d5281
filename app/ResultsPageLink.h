#pragma once
// Results pages dropped on the main window (or given on its command line) open 結果入力 on their
// race with the pages read.
namespace perumoa {

class MainWindow;
class RecordMenu;

void LinkResultsPages(MainWindow& window, RecordMenu& menu);

} // namespace perumoa
