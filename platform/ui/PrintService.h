#pragma once
// The print dialog. Programs call ui::choosePrinter; tests install a recorder through
// Service<PrintService> that hands out a printer writing a PDF file.

#include <memory>

class QPrinter;
class QWidget;

namespace ui {

class PrintService {
public:
    virtual ~PrintService() = default;
    // A printer set up as the user chose, or none when the user cancelled.
    virtual std::unique_ptr<QPrinter> choose(QWidget* owner) = 0;
    // A QPrintDialog with its default options.
    static PrintService& standard();
};

std::unique_ptr<QPrinter> choosePrinter(QWidget* owner);

} // namespace ui
