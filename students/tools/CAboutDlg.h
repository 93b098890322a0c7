#pragma once
// Tarvel's About box (template 100): the framework's default dialog behaviour and nothing more.

#include "platform/ui/Dialog.h"

class CAboutDlg : public ui::Dialog {
public:
    CAboutDlg();
};
