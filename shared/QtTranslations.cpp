/*
 * Keeps at most one translator installed, held in a function-local static that lasts from call to
 * call.
 */
#include "shared/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace ui {

void loadQtTranslations(const LanguageCode& language)
{
    static std::unique_ptr<QTranslator> loaded;
    // Done before the locale is chosen, so going from "FR" to "EN" also removes the French.
    if (loaded) {
        QCoreApplication::removeTranslator(loaded.get());
        loaded.reset();
    }
    const char* locale = language == "FR" ? "fr" : language == "ES" ? "es" : nullptr;
    if (!locale)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLatin1String("qtbase_") + QLatin1String(locale),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        // Installing takes no ownership, so the static keeps the translator alive.
        loaded = std::move(translator);
    }
}

} // namespace ui
