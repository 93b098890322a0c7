#pragma once
// Prints one answer sheet on one page of the printer chosen in the print dialog, as a print job
// named "Modele". The sheet is copied when printing is asked for, so the caller's bitmap is only
// read. It is enlarged by the largest whole number that lets it fit the printable area, each sheet
// pixel becoming a square block of printer pixels without smoothing, and centred in that area;
// a printable area too small for one sheet pixel per printer pixel gives an empty page. A cancelled
// dialog or a job the printer refuses prints nothing and shows no message: the caller only learns
// which of the three happened. Choosing the printer is the print service's (platform/ui).

class QWidget;
class SheetBitmap;

enum class PrintOutcome { Printed, Cancelled, JobNotStarted };

class SheetPrinter {
public:
    // The print dialog is shown over owner, the window of the dialog that asks for printing.
    explicit SheetPrinter(QWidget* owner);

    PrintOutcome print(const SheetBitmap& sheet) const;

private:
    QWidget* m_owner;
};
