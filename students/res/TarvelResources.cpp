/*
 * Enters Tarvel's pictures and texts in the dialog layer's tables, so it must run before a dialog
 * asks for one by number.
 */
#include "students/res/TarvelResources.h"

#include "platform/text/Cp1252.h"
#include "platform/ui/Resources.h"
#include "shared/languagedialog/LanguageDialogResources.h"
#include "students/res/resource.h"

#include <QString>

void registerTarvelResources()
{
    const QString pictures = QStringLiteral(":/tarvel/pictures/");
    ui::Resources::addIcon(IDR_MAINFRAME, { pictures + "icon128-32.png", pictures + "icon128-16.png" });
    ui::Resources::addBitmap(IDR_MAINFRAME, pictures + "icon128-32.png");
    ui::Resources::addBitmap(IDB_CROSS, pictures + "bitmap133.bmp");
    ui::Resources::addBitmap(IDB_TICK, pictures + "bitmap134.bmp");
    // The main dialog adds its About entry only when this text is not empty.
    ui::Resources::addString(IDS_ABOUTBOX, "&A propos de Tarvel..."_w1252);
    RegisterLanguageDialogResources();
}
