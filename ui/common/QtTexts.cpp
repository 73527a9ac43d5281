#include "ui/common/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace perumoa {
namespace {

// Texts Qt's Japanese catalogue leaves in English: the kinds of entry in the file dialog and the
// page range and two-sided printing of the print dialog.
class MissingQtTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        static const struct {
            const char* context;
            const char* source;
            const char* japanese;
        } texts[] = {
            {"QAbstractFileIconProvider", "Folder", "フォルダー"},
            {"QAbstractFileIconProvider", "Drive", "ドライブ"},
            {"QAbstractFileIconProvider", "Shortcut", "ショートカット"},
            {"QAbstractFileIconProvider", "Unknown", "不明"},
            {"QPrintSettingsOutput", "Pages", "ページ指定"},
            {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
            {"QPrintSettingsOutput", "Off", "しない"},
            {"QPrintSettingsOutput", "Long side binding", "長辺綴じ"},
            {"QPrintSettingsOutput", "Short side binding", "短辺綴じ"},
        };
        for (const auto& text : texts)
            if (qstrcmp(context, text.context) == 0 && qstrcmp(source, text.source) == 0)
                return QString::fromUtf8(text.japanese);
        return {};
    }

    bool isEmpty() const override { return false; }
};

} // namespace

QString QtTranslationsFolder()
{
#ifdef Q_OS_WIN
    // Built into the program: a Windows machine has no Qt of its own.
    return QStringLiteral(":/qt-translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

bool InstallJapaneseQtTexts()
{
    QCoreApplication* app = QCoreApplication::instance();
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    // Installed first, asked last: Qt's own catalogue wins wherever it has a text.
    QCoreApplication::installTranslator(new MissingQtTexts(app));
    auto* catalogue = new QTranslator(app);
    if (!catalogue->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"), QtTranslationsFolder())) {
        delete catalogue;
        return false;
    }
    QCoreApplication::installTranslator(catalogue);
    return true;
}

} // namespace perumoa
