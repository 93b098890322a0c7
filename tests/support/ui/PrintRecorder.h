#pragma once
// Stands in for the print dialog: each queued answer is a PDF file that the printer writes, at the
// given resolution, or a cancel. The requests are the owners the dialog was shown over.

#include "platform/ui/PrintService.h"
#include "support/ui/Recorder.h"

#include <QPrinter>
#include <filesystem>
#include <optional>

namespace ui::test {

struct PdfPrinterAnswer {
    std::filesystem::path file;
    int dotsPerInch = 72;
};

class PrintRecorder : public Recorder<PrintService, QWidget*, std::optional<PdfPrinterAnswer>> {
public:
    void printTo(std::filesystem::path pdf, int dotsPerInch = 72) { answer(PdfPrinterAnswer { std::move(pdf), dotsPerInch }); }
    void cancel() { answer(std::nullopt); }

    std::unique_ptr<QPrinter> choose(QWidget* owner) override
    {
        const std::optional<PdfPrinterAnswer> chosen = next(owner, std::nullopt);
        if (!chosen)
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(chosen->file.string()));
        printer->setResolution(chosen->dotsPerInch);
        return printer;
    }
};

} // namespace ui::test
