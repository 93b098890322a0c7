/*
 * Ties the About box class to its shared constant template.
 */
#include "students/tools/CAboutDlg.h"

#include "students/res/AboutBoxTemplate.h"

CAboutDlg::CAboutDlg()
    : ui::Dialog(aboutBoxTemplate())
{
}
