/*
 * Ties each flag's number, which the dialog template's picture controls carry, to the path of its
 * bitmap in the Qt resources.
 */
#include "shared/languagedialog/LanguageDialogResources.h"

#include "platform/ui/Resources.h"
#include "shared/languagedialog/LanguageDialogIds.h"

#include <QString>

void RegisterLanguageDialogResources()
{
    const QString pictures = QStringLiteral(":/language/pictures/");
    ui::Resources::addBitmap(IDB_FLAG_FRANCE, pictures + "bitmap137.bmp");
    ui::Resources::addBitmap(IDB_FLAG_SPAIN, pictures + "bitmap138.bmp");
    ui::Resources::addBitmap(IDB_FLAG_BRITAIN, pictures + "bitmap139.bmp");
}
