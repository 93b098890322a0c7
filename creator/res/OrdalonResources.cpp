/*
 * Enters the program's pictures and menu text into the dialog layer's tables by number, then those
 * of the shared language dialog.
 */
#include "creator/res/OrdalonResources.h"

#include "creator/res/resource.h"
#include "shared/languagedialog/LanguageDialogResources.h"
#include "platform/ui/Resources.h"

#include <QString>

namespace {

QString picture(const char* fileName)
{
    // The leading colon makes Qt look in the compiled-in resources, not on disk.
    return QStringLiteral(":/ordalon/pictures/") + QString::fromLatin1(fileName);
}

} // namespace

void RegisterOrdalonResources()
{
    ui::Resources::addIcon(IDR_MAINFRAME, { picture("icon128-32.png"), picture("icon128-16.png") });
    ui::Resources::addBitmap(IDB_LOGO, picture("bitmap129.bmp"));
    ui::Resources::addBitmap(IDB_QUIT, picture("bitmap130.bmp"));
    ui::Resources::addBitmap(IDB_SAVE, picture("bitmap131.bmp"));
    // The main dialog adds no About entry to its system menu when this text is empty.
    ui::Resources::addString(IDS_ABOUTBOX, "&About Ordalon...");
    RegisterLanguageDialogResources();
}
