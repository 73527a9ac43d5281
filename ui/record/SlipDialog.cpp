/*
 * Shows the slips as fixed-width text and passes them on by clipboard, CSV file or printer. The
 * text is made once when the dialog is built; copying and printing take it from the text box,
 * while the CSV is made from the slips themselves. Saving and printing ask for a path or a printer
 * first, and a cancelled choice ends them with false and no message.
 */
#include "ui/record/SlipDialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "formats/SlipOutput.h"
#include "ui/common/AppIcon.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"

namespace perumoa {

// The message boxes, the runner and the file dialogs are held as references and must outlive the
// dialog.
SlipDialog::SlipDialog(const QString& name, std::vector<Slip> slips, MessageBoxes& boxes,
                       DialogRunner& runner, FileDialogs& files, QWidget* parent)
    : QDialog(parent), m_name(name), m_slips(std::move(slips)), m_boxes(boxes), m_runner(runner),
      m_files(files)
{
    setObjectName(QStringLiteral("slipDialog"));
    setWindowTitle(QStringLiteral("購入票 - %1").arg(name));
    setWindowIcon(AppIcon());
    auto* layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("slipText"));
    m_text->setReadOnly(true);
    // Without wrapping, and with a fixed-width font, each line stays whole and its columns stay in
    // line.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setPlainText(QString::fromUtf8(SlipsText(m_name, m_slips)));
    layout->addWidget(m_text);

    auto* buttons = new QDialogButtonBox(this);
    // The action role leaves the dialog open after a click. Auto-default is off so that Enter does
    // not copy, save or print by accident.
    const auto add = [this, buttons](const char* name, const QString& caption, auto slot) {
        QPushButton* button = buttons->addButton(caption, QDialogButtonBox::ActionRole);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
    };
    add("slipCopy", QStringLiteral("コピー"), [this] { Copy(); });
    add("slipCsv", QStringLiteral("CSV保存"), [this] { SaveCsv(); });
    add("slipPrint", QStringLiteral("印刷"), [this] { Print(); });
    QPushButton* close = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("slipClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 520);
}

QString SlipDialog::Text() const { return m_text->toPlainText(); }

void SlipDialog::Copy() { QGuiApplication::clipboard()->setText(Text()); }

// "2026-12-13_購入票.csv" (or "2026-12-13_東京11R_購入票.csv") in the documents folder.
QString SlipDialog::Offered(const char* ending) const
{
    QString name = m_name;
    name.remove(u' ');
    // "2026-12-13 東京 11R" without its spaces is "2026-12-13東京11R", and the underscore goes in
    // after the ten characters of the date. A bare date would end in that underscore, so it is
    // taken off again. qMin keeps the position inside a shorter name.
    name.insert(qMin(name.size(), qsizetype(10)), u'_');
    if (name.endsWith(u'_'))
        name.chop(1);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(name + QStringLiteral("_購入票") + QLatin1String(ending));
}

void SlipDialog::NotSaved(const QString& path, const QString& why)
{
    m_boxes.Warning(this, QStringLiteral("保存できませんでした。\n%1: %2").arg(QFileInfo(path).fileName(), why),
                    AppTitle());
}

bool SlipDialog::SaveCsv()
{
    const QString path = m_files.SaveCsvPath(this, Offered(".csv"));
    if (path.isEmpty())
        return false;
    // QSaveFile writes beside the target and puts the file in place only at commit, so a failed
    // save leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SlipsCsvFile(m_slips)) < 0 || !file.commit()) {
        NotSaved(path, file.errorString());
        return false;
    }
    return true;
}

bool SlipDialog::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    if (!m_runner.HasPrinter()) {
        if (m_boxes.Question(this, QStringLiteral("プリンターが見つかりません。PDFに保存しますか？"),
                             AppTitle(), MessageBoxes::Answer::Ok)
            != MessageBoxes::Answer::Ok)
            return false;
        const QString path = m_files.SavePdfPath(this, Offered(".pdf"));
        if (path.isEmpty())
            return false;
        // No print dialog is run on this way: the printer object itself is turned into a PDF
        // writer before painting starts.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (PrintSlipText(Text(), printer))
            return true;
        // PrintSlipText tells only that it failed, so the reason given here is a fixed one.
        NotSaved(path, QStringLiteral("書き込めません"));
        return false;
    }
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    // The dialog puts the user's choices into the printer object, so printing has to wait for its
    // acceptance.
    if (m_runner.Run(dialog) != QDialog::Accepted)
        return false;
    if (PrintSlipText(Text(), printer))
        return true;
    m_boxes.Warning(this, QStringLiteral("印刷できませんでした。"), AppTitle());
    return false;
}

bool PrintSlipText(const QString& text, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    painter.setFont(font);
    // The page is measured in pixels at the printer's resolution, the unit the painter's font
    // metrics use too, so the two can be divided.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal height = painter.fontMetrics().lineSpacing();
    // A part of a line at the foot is not counted: a height of 1000 with lines of 30 gives 33. At
    // least 1 keeps the remainders below from dividing by zero.
    const int perPage = qMax(1, static_cast<int>(page.height() / height));
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0 && i % perPage == 0 && !printer.newPage())
            return false;
        // drawText takes the baseline, so the ascent is added to keep the first line from being
        // cut off at the top.
        painter.drawText(QPointF(0, (i % perPage) * height + painter.fontMetrics().ascent()), lines[i]);
    }
    return painter.end();
}

} // namespace perumoa
