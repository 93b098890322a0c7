/*
 * Prints message boxes to stderr and answers them without waiting.
 */
#include "creator/shell/ConsoleMessageBoxes.h"

#include "platform/text/Cp1252.h"

#include <cstdio>

ui::MessageAnswer ConsoleMessageBoxes::show(const ui::MessageBoxRequest& request)
{
    std::fprintf(stderr, "%s: %s\n", cp1252::toUtf8(request.caption).c_str(), cp1252::toUtf8(request.text).c_str());
    std::fflush(stderr);
    // A request offering more than Ok is answered with Cancel.
    return request.buttons == ui::MessageButtons::Ok ? ui::MessageAnswer::Ok : ui::MessageAnswer::Cancel;
}
