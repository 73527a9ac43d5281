#include "ui/main/SheetExport.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include "patdata/SheetText.h"
#include "ui/common/DialogRunner.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Texts.h"
#include "ui/main/FileDialogs.h"

namespace perumoa {

QImage SheetPicture(QWidget& sheet, double scale)
{
    const double ratio = sheet.devicePixelRatioF() * scale;
    QImage image(sheet.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    sheet.render(&image);
    return image;
}

bool PrintSheet(QWidget& sheet, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Drawn as a picture at twice the screen's scale, so the page shows the window as it looks.
    const QImage picture = SheetPicture(sheet, 2.0);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSizeF size = QSizeF(picture.size()).scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF((page.width() - size.width()) / 2, 0), size), picture);
    return painter.end();
}

void AttachSheetExport(QDialog& sheet, const SheetCaptions& captions, const SheetOutputs& outputs)
{
    auto add = [&sheet](const char* name, const QString& caption, const QKeySequence& keys) {
        auto* action = new QAction(caption, &sheet);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        sheet.addAction(action);
        return action;
    };
    QAction* copy = add("sheetcopy", QStringLiteral("コピー"), QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* save = add("sheetsave", QStringLiteral("画像として保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* print = add("sheetprint", QStringLiteral("印刷"), QKeySequence(Qt::CTRL | Qt::Key_P));
    sheet.setContextMenuPolicy(Qt::ActionsContextMenu);

    const QString text = SheetText(captions);
    QObject::connect(copy, &QAction::triggered, &sheet,
                     [text] { QGuiApplication::clipboard()->setText(text); });

    QString name = QString::fromStdString(captions.Venue) + QString::fromStdString(captions.RaceNumber);
    QObject::connect(save, &QAction::triggered, &sheet, [&sheet, outputs, name] {
        const QString path = outputs.Files.SaveImagePath(&sheet, name + QStringLiteral(".png"));
        if (path.isEmpty())
            return;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !SheetPicture(sheet, 2.0).save(&file, "PNG") || !file.commit())
            outputs.Boxes.Warning(&sheet,
                                  QStringLiteral("保存できませんでした。\n%1: %2")
                                      .arg(QFileInfo(path).fileName(), file.errorString()),
                                  AppTitle());
    });
    QObject::connect(print, &QAction::triggered, &sheet, [&sheet, outputs, name] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(name);
        QPrintDialog dialog(&printer, &sheet);
        dialog.setWindowTitle(QStringLiteral("印刷"));
        if (outputs.Dialogs.Run(dialog) != QDialog::Accepted)
            return;
        if (!PrintSheet(sheet, printer))
            outputs.Boxes.Warning(&sheet, QStringLiteral("印刷できませんでした。"), AppTitle());
    });
}

} // namespace perumoa
