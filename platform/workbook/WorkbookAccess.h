#pragma once
// The four operations through which Tarvel reads a class list from a workbook: start the provider,
// open a workbook by its full path and take its active sheet, read the text of one cell of that sheet
// by its name ("B2"), and quit. Texts in and out are Windows-1252. Every operation that can fail says
// why in a WorkbookStatus; none throws. Which program or library reads the file is the provider's
// business: the conversion logic knows only this interface.

#include <string>
#include <string_view>
#include <utility>

class WorkbookStatus {
public:
    static WorkbookStatus success() { return WorkbookStatus({}); }
    static WorkbookStatus failure(std::string reason) { return WorkbookStatus(std::move(reason)); }

    bool ok() const { return m_reason.empty(); }
    // A sentence saying what went wrong, in English, naming the file or cell; empty on success.
    const std::string& reason() const { return m_reason; }

private:
    explicit WorkbookStatus(std::string reason)
        : m_reason(std::move(reason))
    {
    }

    std::string m_reason;
};

class WorkbookAccess {
public:
    virtual ~WorkbookAccess() = default;

    // Makes the provider ready to open a workbook. A workbook opened earlier stays readable until
    // openWorkbook replaces it.
    virtual WorkbookStatus start() = 0;
    // Opens the workbook and takes the sheet that was active when it was saved. The workbook open
    // before is given up even when this one fails, so a failure leaves no sheet to read.
    virtual WorkbookStatus openWorkbook(std::string_view fullPath) = 0;
    // The cell's value as the user's locale shows it; a cell that holds nothing gives the empty text.
    virtual WorkbookStatus cellText(std::string_view cellName, std::string& text) = 0;
    // Gives up the open workbook, if any. Quitting twice is harmless.
    virtual void quit() = 0;
};
