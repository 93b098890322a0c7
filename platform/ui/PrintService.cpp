/*
 * Lets the user choose and set up a printer, and hands its ownership to the caller.
 */
#include "platform/ui/PrintService.h"

#include "platform/ui/Service.h"

#include <QPrintDialog>
#include <QPrinter>

namespace ui {

namespace {

class QtPrintDialog : public PrintService {
public:
    std::unique_ptr<QPrinter> choose(QWidget* owner) override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The dialog writes the user's settings into this printer, which therefore is created
        // first and outlives the dialog, also on cancel.
        QPrintDialog dialog(printer.get(), owner);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return printer;
    }
};

} // namespace

PrintService& PrintService::standard()
{
    static QtPrintDialog service;
    return service;
}

std::unique_ptr<QPrinter> choosePrinter(QWidget* owner)
{
    return Service<PrintService>::current().choose(owner);
}

} // namespace ui
