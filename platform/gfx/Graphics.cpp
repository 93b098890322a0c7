#include "platform/gfx/Graphics.h"

#include <allegro.h>

bool Graphics::start()
{
    set_uformat(U_ASCII);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return false;
    // File names arrive already in the system's encoding; a conversion would encode them twice.
    set_filename_encoding(U_ASCII);
    set_color_depth(16);
    return true;
}

void Graphics::stop()
{
    allegro_exit();
}
