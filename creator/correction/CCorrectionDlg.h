#pragma once
// The correcting window: the teacher chooses the project, the scans (the file dialog, or files and
// folders dropped onto the window) and the key (the correction model's, or typed), reads the scans
// on every core off the window's thread, reviews the pages (doubts first) on the scanned page with
// every box outlined as read, settles a box with a click and a number by typing it, and saves the
// marks file, the answers file and its statistics workbook. The review's rules are
// CorrectionReview's and the reading ordalon-correct's; this class shows them and takes the clicks.

#include "creator/batch/ToolProject.h"
#include "creator/correct/CorrectionSetup.h"
#include "creator/correction/CorrectionReview.h"
#include "creator/correction/ScanReadingJob.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBoxSink.h"

#include <QImage>
#include <QObject>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;
class QTreeWidget;

class CCorrectionDlg : public ui::Dialog {
public:
    CCorrectionDlg();
    ~CCorrectionDlg() override;

    bool OnInitDialog() override;
    void OnCancel() override;
    void DestroyWindow() override;

    void OnChooseProject();
    void OnAddScans();
    void OnAddFolder();
    void OnRead();
    void OnStopReading();
    void OnNextDoubt();
    void OnSave();
    void OnNumberChanged();
    void OnPaint(QPainter& painter);
    void OnLButtonDown(QPoint point);
    void OnMouseWheel(int delta);
    void OnSysCommand(int command);

    // Files or folders given as the scans, as a drop onto the window gives them.
    void AddScans(const std::vector<std::filesystem::path>& scans);
    // Opens the project as the file dialog would, for a command line or a test.
    void OpenProject(const std::filesystem::path& project);
    // The row of the pages list shown on the right; none before a reading.
    std::optional<std::size_t> currentRow() const { return m_currentRow; }
    void ShowRow(std::size_t row);
    const CorrectionReview* review() const { return m_review ? &*m_review : nullptr; }
    bool reading() const { return m_job != nullptr; }
    // Where the box of the sheet lies on the window's surface, in pixels, as last painted.
    QRect BoxOnSurface(const PixelRect& box) const;
    const SheetLayout* layout() const { return m_setup ? &m_setup->layout() : nullptr; }

    LanguageCode m_szLanguage;
    // What the command line named, opened once the window is there.
    std::optional<std::filesystem::path> m_projectAtStart;
    std::vector<std::filesystem::path> m_scansAtStart;

protected:
    const ui::HandlerTable& handlerTable() const override;
    void pressDefaultButton() override;

private:
    void StartSetup(const std::optional<std::string>& typedKey);
    void ClearReview();
    void PollReading();
    void FinishReading();
    void FillPagesList();
    void UpdateRow(std::size_t row);
    void LoadPicture();
    QRect ScanPlace() const;
    double PixelsPerSheetPixel() const;
    QPointF SheetOrigin() const;
    QPointF SheetPointAt(QPoint surfacePoint) const;
    void ClampScroll();
    std::optional<std::pair<int, int>> AnswerBoxAt(QPointF sheetPoint) const;
    bool WriteFile(const std::filesystem::path& path, const std::string& bytes);
    QTreeWidget& PagesList() const;
    QTreeWidget& ProblemsList() const;

    ui::MessageBoxSink m_messages;
    std::optional<ToolProject> m_project;
    std::filesystem::path m_projectFolder;
    std::unique_ptr<CorrectionSetup> m_setup;
    std::vector<std::filesystem::path> m_scans;
    std::unique_ptr<ScanReadingJob> m_job;
    std::chrono::steady_clock::time_point m_readingStart;
    QTimer* m_timer = nullptr;
    std::vector<ScanPage> m_pages;
    std::optional<CorrectionReview> m_review;
    // What kept an earlier answers file that could not be read from being replaced; empty when none did.
    std::string m_keptAnswersFile;
    std::optional<std::size_t> m_currentRow;
    QImage m_picture;
    int m_pictureScale = 2;
    double m_zoom = 1;
    QPoint m_scroll; // how far the page is scrolled right and down, in surface pixels
    bool m_showingNumber = false;
};
