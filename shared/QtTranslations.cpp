/*
 * Keeps at most one Qt translator installed, held in a static pointer that owns it between calls.
 */
#include "shared/QtTranslations.h"

#include "shared/Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace ui {

void loadQtTranslations(const LanguageCode& language)
{
    static std::unique_ptr<QTranslator> loaded;
    if (loaded) {
        QCoreApplication::removeTranslator(loaded.get());
        loaded.reset();
    }
    // The earlier translator is already gone here, so a code without a Qt locale ends in English.
    // FR loads "qtbase_fr"; a translator that fails to load is never installed.
    const LanguageRow* row = FindLanguage(language.view());
    if (!row || row->qtLocale.empty())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLatin1String("qtbase_") + QLatin1String(row->qtLocale.data(), row->qtLocale.size()),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        loaded = std::move(translator);
    }
}

} // namespace ui
