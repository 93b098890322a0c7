/*
 * Starts the correcting window: sets the look shared by the dialogs, gives the dialog its language
 * and the files named on the command line, then runs it until it is closed.
 */
#include "creator/correction/CCorrectionDlg.h"
#include "platform/ui/ApplicationLook.h"
#include "shared/LanguageFile.h"
#include "shared/QtTranslations.h"
#include "shared/WindowedProgram.h"

#include <QColor>

int main(int argc, char* argv[])
{
    return RunWindowedProgram(argc, argv,
        { "ordalon-correction", "Ordalon",
            "Corrects the scanned answer sheets of an Ordalon project in a window: it reads the\n"
            "scans on every core, shows each page with its boxes as read, doubts first, lets the\n"
            "teacher settle a box with a click, and saves the marks file, the answers file and\n"
            "the statistics per question. \"ordalon-correction PROJECT.ini SCAN...\" opens them.\n",
            {},
            [](const std::vector<std::filesystem::path>& operands) {
                // The colours and the title are set before the dialog is made.
                ui::ApplicationLook::setDialogColours(QColor(205, 235, 235), Qt::black);
                ui::ApplicationLook::setProgramTitle("Ordalon");
                CCorrectionDlg dialog;
                // The language is read into the dialog first, because the Qt translations are
                // loaded for it and the dialog must have it before DoModal.
                ReadLanguageCode(dialog.m_szLanguage);
                ui::loadQtTranslations(dialog.m_szLanguage);
                // The first operand is the project and the others are scans; a project alone
                // leaves the list of scans empty, and no operand leaves both unset.
                if (!operands.empty()) {
                    dialog.m_projectAtStart = operands.front();
                    dialog.m_scansAtStart.assign(operands.begin() + 1, operands.end());
                }
                dialog.DoModal();
                // The program ends with 0 however the dialog was closed.
                return 0;
            } });
}
