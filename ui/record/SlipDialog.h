#pragma once
// 購入票: the day's planned stakes (or one race's) as the slips typed into the betting service's
// entry form, at most 50 lines a slip; コピー puts the text on the clipboard, CSV保存 writes it for
// spreadsheets, 印刷 prints it (or, with no printer, offers it as PDF). Nothing is sent anywhere.
#include <vector>

#include <QDialog>

#include "engine/DayPlan.h"

class QPainter;
class QPlainTextEdit;
class QPrinter;

namespace perumoa {

class DialogRunner;
class FileDialogs;
class MessageBoxes;

class SlipDialog final : public QDialog {
    Q_OBJECT
public:
    // `name` is what the slips are of, "2026-12-13" or "2026-12-13 東京 11R": their heading and the
    // name the CSV and PDF are offered under.
    SlipDialog(const QString& name, std::vector<Slip> slips, MessageBoxes& boxes, DialogRunner& runner,
               FileDialogs& files, QWidget* parent = nullptr);

    QString Text() const;
    void Copy();
    // False when nothing was saved (cancelled, or it could not be written: said).
    bool SaveCsv();
    bool Print();

private:
    QString Offered(const char* ending) const;
    void NotSaved(const QString& path, const QString& why);

    QString m_name;
    std::vector<Slip> m_slips;
    MessageBoxes& m_boxes;
    DialogRunner& m_runner;
    FileDialogs& m_files;
    QPlainTextEdit* m_text = nullptr;
};

// The slips' text on the printer's pages, as many lines a page as fit; false when it cannot print.
bool PrintSlipText(const QString& text, QPrinter& printer);

} // namespace perumoa
