/*
 * Runs the window in which scans are read against a project's key, checked page by page and saved
 * as marks, answers and a workbook. OpenProject and StartSetup provide the key and the reader,
 * OnRead hands the listed pages to a job, and a timer polls it until FinishReading builds the
 * review. From then on the list, the picture, clicks and the number field work on m_review. Pages
 * are indexed alike in m_pages and the review, but list rows have their own order, which pageInRow
 * translates. Whatever hangs on m_setup is cleared before it is replaced.
 */
#include "creator/correction/CCorrectionDlg.h"

#include "creator/answers/AnswersWorkbook.h"
#include "creator/correct/CorrectTexts.h"
#include "creator/correct/EarlierAnswers.h"
#include "creator/correct/OnePagePerNumber.h"
#include "creator/correct/ScanDocument.h"
#include "creator/correction/CorrectionResource.h"
#include "creator/correction/CorrectionTemplate.h"
#include "creator/correction/CorrectionTexts.h"
#include "creator/correction/PageOnSheet.h"
#include "creator/correction/ReviewPages.h"
#include "creator/engine/EngineTexts.h"
#include "creator/reader/ClassMarks.h"
#include "creator/reader/CornerMarkFinder.h"
#include "platform/text/FileNames.h"
#include "platform/text/FileWriting.h"
#include "platform/ui/FileOpenService.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/QtText.h"
#include "shared/languagedialog/LanguageMenu.h"
#include "shared/marksfile/MarksFileWriter.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace {

constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;

// The first three colours tell the state of a box and the fourth frames the boxes of the key, so a
// wrong answer shows as a blue box without a green frame. The last is the background of list rows
// that still have doubts.
const QColor kChosen(0, 90, 230);
const QColor kDoubt(255, 120, 0);
const QColor kNotChosen(150, 150, 150);
const QColor kKey(0, 160, 60);
const QColor kDoubtRow(255, 205, 205);

// The messages of the listing of the scans, kept for the list of pages not read.
struct CollectedMessages : MessageSink {
    // Only the text is kept, since it goes into a list that has no place for a caption or an icon.
    void showMessage(std::string_view text, std::string_view, MessageIcon) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

// Files and folders dropped onto the window become scans, as the file dialog's choice does.
class ScanDrops : public QObject {
public:
    ScanDrops(CCorrectionDlg& dialog, QObject* parent)
        : QObject(parent)
        , m_dialog(dialog)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DragEnter) {
            auto* enter = static_cast<QDragEnterEvent*>(event);
            // Qt sends no drop to a window that has not accepted the drag, so it is accepted here
            // as soon as it carries URLs.
            if (enter->mimeData()->hasUrls())
                enter->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            std::vector<std::filesystem::path> scans;
            for (const QUrl& url : static_cast<QDropEvent*>(event)->mimeData()->urls()) {
                // A URL that is not a local file, such as a picture dragged from a web page, has
                // no path to open and is left out.
                if (url.isLocalFile())
                    scans.emplace_back(url.toLocalFile().toStdString());
            }
            m_dialog.AddScans(scans);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CCorrectionDlg& m_dialog;
};

// None for an empty text, for one longer than the sheet's digits and for one with a "?" in it;
// "00012345" gives 12345. The length check also keeps stoi within the range of int.
std::optional<int> WholeNumber(const std::string& digits)
{
    if (digits.empty() || digits.size() > SheetLayout::kDigitCount
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(digits);
}

// "12 3a4" becomes "1234".
std::string DigitsOnly(const std::string& text)
{
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

QImage PictureOf(const GreyImage& image)
{
    QImage picture(image.width, image.height, QImage::Format_Grayscale8);
    // Rows are copied one at a time because QImage pads each line to a multiple of four bytes: a
    // width of 1001 takes 1004 bytes a line, while the grey image has its rows end to end.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width, picture.scanLine(y));
    return picture;
}

} // namespace

CCorrectionDlg::CCorrectionDlg()
    : ui::Dialog(correctionTemplate())
{
}

CCorrectionDlg::~CCorrectionDlg()
{
    // The job was given the setup's reader, so it is ended here, before the members are destroyed,
    // whatever order they are declared in.
    m_job.reset();
}

const ui::HandlerTable& CCorrectionDlg::handlerTable() const
{
    using D = CCorrectionDlg;
    // Built at the first call and shared by all windows of this class; it holds member pointers
    // only, nothing of a single window.
    static const ui::HandlerTable table {
        ui::onClicked(IDC_CHOOSE_PROJECT, &D::OnChooseProject),
        ui::onClicked(IDC_ADD_SCANS, &D::OnAddScans),
        ui::onClicked(IDC_ADD_FOLDER, &D::OnAddFolder),
        ui::onClicked(IDC_READ, &D::OnRead),
        ui::onClicked(IDC_STOP_READING, &D::OnStopReading),
        ui::onClicked(IDC_NEXT_DOUBT, &D::OnNextDoubt),
        ui::onClicked(IDC_SAVE, &D::OnSave),
        ui::onTextChanged(IDC_NUMBER, &D::OnNumberChanged),
        ui::onPaint(&D::OnPaint),
        ui::onLButtonDown(&D::OnLButtonDown),
        ui::onMouseWheel(&D::OnMouseWheel),
        ui::onSysCommand(&D::OnSysCommand),
    };
    return table;
}

bool CCorrectionDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    ui::translateControls(*this, m_szLanguage, kOrder, correctiontexts::controlTexts());
    setCaption(correctiontexts::caption(m_szLanguage));
    QStringList columns;
    for (const std::string& column : correctiontexts::pageColumns(m_szLanguage))
        columns << ui::toQt(column);
    PagesList().setHeaderLabels(columns);
    ProblemsList().setHeaderLabels({ ui::toQt(correctiontexts::problemsColumn(m_szLanguage)) });
    QObject::connect(&PagesList(), &QTreeWidget::currentItemChanged, window(), [this](QTreeWidgetItem* item) {
        // Clearing the list can leave it without a current item, which arrives here as null and
        // shows nothing.
        if (item)
            ShowRow(static_cast<std::size_t>(PagesList().indexOfTopLevelItem(item)));
    });
    auto* nextDoubt = new QShortcut(QKeySequence(Qt::Key_F3), window());
    QObject::connect(nextDoubt, &QShortcut::activated, window(), [this] { OnNextDoubt(); });
    window()->setAcceptDrops(true);
    // The window is the filter's parent and deletes it, so no pointer to it is kept.
    window()->installEventFilter(new ScanDrops(*this, window()));
    m_timer = new QTimer(window());
    // Ten looks a second at the job keep the progress fresh without the reading having to touch a
    // control.
    m_timer->setInterval(100);
    QObject::connect(m_timer, &QTimer::timeout, window(), [this] { PollReading(); });
    setEnabled(IDC_SAVE, false);
    AppendLanguageEntry(*this, m_szLanguage);
    // The start values are emptied as they are used, so they are opened once even if the dialog is
    // initialised again.
    if (m_projectAtStart)
        OpenProject(*std::exchange(m_projectAtStart, std::nullopt));
    if (!m_scansAtStart.empty())
        AddScans(std::exchange(m_scansAtStart, {}));
    return true;
}

void CCorrectionDlg::OnSysCommand(int command)
{
    OnLanguageCommand(command, m_szLanguage);
}

void CCorrectionDlg::pressDefaultButton()
{
    // Enter in the number or the key is no save; on a button it presses that button.
    const int focused = focusedControl();
    for (const int button : { IDC_CHOOSE_PROJECT, IDC_ADD_SCANS, IDC_ADD_FOLDER, IDC_READ, IDC_STOP_READING, IDC_NEXT_DOUBT, IDC_SAVE, ui::IDCANCEL }) {
        if (focused == button)
            ui::Dialog::pressDefaultButton();
    }
}

void CCorrectionDlg::OnCancel()
{
    // The job ends before the base class closes the dialog, so no reading outlasts the window it
    // reports to.
    m_job.reset();
    ui::Dialog::OnCancel();
}

void CCorrectionDlg::DestroyWindow()
{
    m_job.reset();
    // The timer is a child of the window and is deleted with it. The pointer is cleared so that
    // ClearReview does not stop a timer that is gone.
    m_timer = nullptr;
    ui::Dialog::DestroyWindow();
}

void CCorrectionDlg::OnChooseProject()
{
    ui::FileOpenRequest request;
    request.owner = window();
    request.filter = correctiontexts::projectFilter(m_szLanguage);
    request.initialFolder = filenames::windows1252Name(std::filesystem::current_path());
    request.flags = ui::fileOpen::FileMustExist | ui::fileOpen::PathMustExist | ui::fileOpen::HideReadOnly;
    if (const std::optional<std::string> chosen = ui::chooseFileToOpen(request))
        OpenProject(filenames::nativePath(*chosen));
}

void CCorrectionDlg::OpenProject(const std::filesystem::path& project)
{
    // The old project's review and engine go before the new project is tried. If opening fails
    // there is no project left, and OnRead answers that there is nothing to read; the scans
    // already added stay.
    ClearReview();
    m_setup.reset();
    m_project = ToolProjectOpener(m_messages).open(project, std::nullopt);
    if (!m_project)
        return;
    // The opener moved into the project's folder, where its model and class list lie.
    m_projectFolder = std::filesystem::current_path();
    setText(IDC_PROJECT, filenames::windows1252Name(project.filename()));
    // No typed key is passed, so a freshly opened project starts with its correction model;
    // letters in the key field come in when reading starts.
    StartSetup(std::nullopt);
}

// A reading, a review and the page shown all hang on the setup: they go before it does.
void CCorrectionDlg::ClearReview()
{
    if (m_timer)
        m_timer->stop();
    m_job.reset();
    // The review goes before the lists are cleared: a change of the current item caused by the
    // clearing then ends at ShowRow's first check instead of reaching into pages that are gone.
    m_review.reset();
    m_currentRow.reset();
    m_pages.clear();
    m_picture = QImage();
    PagesList().clear();
    ProblemsList().clear();
    setEnabled(IDC_READ, true);
    setEnabled(IDC_STOP_READING, false);
    setEnabled(IDC_SAVE, false);
    invalidate();
}

// Needs an open project. When the start fails m_setup stays empty and the window shows that there
// is no key, so callers must look at m_setup before using it.
void CCorrectionDlg::StartSetup(const std::optional<std::string>& typedKey)
{
    ClearReview();
    // The sheet engine is one at a time: the former one ends before the next starts.
    m_setup.reset();
    m_setup = CorrectionSetup::start(m_project->settings, m_project->language, typedKey, m_messages);
    setText(IDC_KEY_SHOWN,
        m_setup ? correctiontexts::key(m_szLanguage, m_setup->key().letters()) : std::string(correctiontexts::noKey(m_szLanguage)));
}

void CCorrectionDlg::OnAddScans()
{
    ui::FileOpenRequest request;
    request.owner = window();
    request.filter = correctiontexts::scansFilter(m_szLanguage);
    request.initialFolder = filenames::windows1252Name(std::filesystem::current_path());
    request.flags = ui::fileOpen::FileMustExist | ui::fileOpen::PathMustExist | ui::fileOpen::HideReadOnly;
    std::vector<std::filesystem::path> scans;
    for (const std::string& chosen : ui::chooseFilesToOpen(request))
        scans.push_back(filenames::nativePath(chosen));
    AddScans(scans);
}

// A folder stands for every scan in it, as on ordalon-correct's command line.
void CCorrectionDlg::OnAddFolder()
{
    ui::FileOpenRequest request;
    request.owner = window();
    request.initialFolder = filenames::windows1252Name(std::filesystem::current_path());
    if (const std::optional<std::string> chosen = ui::chooseFolder(request))
        AddScans({ filenames::nativePath(*chosen) });
}

void CCorrectionDlg::AddScans(const std::vector<std::filesystem::path>& scans)
{
    // Paths are made absolute at once, because opening a project changes the current folder and a
    // relative path would then point elsewhere. New scans are added to those already there;
    // "/p/scans/../a.png" is kept as "/p/a.png".
    for (const auto& scan : scans)
        m_scans.push_back(std::filesystem::absolute(scan).lexically_normal());
    std::vector<std::string> names;
    for (const auto& scan : m_scans)
        names.push_back(filenames::windows1252Name(scan.filename()));
    setText(IDC_SCANS, correctiontexts::scans(m_szLanguage, names));
}

void CCorrectionDlg::OnRead()
{
    // A second job would replace the first while its pages are still being read.
    if (m_job)
        return;
    if (!m_project || m_scans.empty()) {
        ui::messageBox(correctiontexts::nothingToRead(m_szLanguage), correctiontexts::caption(m_szLanguage), MessageIcon::Warning);
        return;
    }
    const std::string typedKey = text(IDC_KEY);
    // A typed key starts the setup anew at each reading, as its letters may have changed. With the
    // field empty the setup already there is kept, and one is started from the model only if there
    // is none.
    if (!typedKey.empty() || !m_setup)
        StartSetup(typedKey.empty() ? std::nullopt : std::optional(typedKey));
    if (!m_setup)
        return;
    // StartSetup clears the review too, but it may not have run, and a failed start returns above.
    ClearReview();
    CollectedMessages listing;
    int failures = 0;
    std::vector<ScanPage> pages = ListScanPages(m_scans, m_projectFolder, m_project->language, listing, failures);
    for (const std::string& problem : listing.texts)
        ProblemsList().addTopLevelItem(new QTreeWidgetItem(QStringList { ui::toQt(problem) }));
    // hardware_concurrency may answer 0 when the number of cores is unknown; one job is then used.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    m_job = std::make_unique<ScanReadingJob>(std::move(pages), m_setup->reader(), m_project->language, cores);
    m_readingStart = std::chrono::steady_clock::now();
    // A Qt progress bar from 0 to 0 shows a busy indicator, so the range is at least 1 even when
    // the listing gave no page.
    setProgressRange(IDC_PROGRESS, 0, std::max(1, m_job->pageCount()));
    setProgressPosition(IDC_PROGRESS, 0);
    setEnabled(IDC_READ, false);
    setEnabled(IDC_SAVE, false);
    setEnabled(IDC_STOP_READING, true);
    m_timer->start();
    invalidate();
}

void CCorrectionDlg::PollReading()
{
    // A poll without a job has nothing to show, and everything below asks the job.
    if (!m_job)
        return;
    const int read = m_job->pagesRead();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_readingStart).count();
    setProgressPosition(IDC_PROGRESS, read);
    // 30 pages in 12 seconds show as 2.5 a second; before any time has passed the rate is given as
    // 0 rather than divided by zero.
    setText(IDC_PROGRESS_TEXT, correctiontexts::progress(m_szLanguage, read, m_job->pageCount(), seconds > 0 ? read / seconds : 0));
    // Asked last, because FinishReading destroys the job that the lines above still use.
    if (m_job->finished())
        FinishReading();
}

void CCorrectionDlg::FinishReading()
{
    m_timer->stop();
    for (const std::string& problem : m_job->problems())
        ProblemsList().addTopLevelItem(new QTreeWidgetItem(QStringList { ui::toQt(problem) }));
    // The problems and pages are taken out first, since both are lost with the job.
    std::vector<ScanPage> pages = m_job->takePages();
    m_job.reset();
    const LanguageCode& language = m_project->language;
    m_pages.clear();
    for (ScanPage& page : pages) {
        // An unmarked page is named as a problem and kept out of the class, where it would count
        // as a student without answers. Pages without a reading are dropped as well, so m_pages
        // holds exactly what the review is built from, in the same order.
        if (page.reading && page.reading->unmarked)
            ProblemsList().addTopLevelItem(new QTreeWidgetItem(QStringList { ui::toQt(EmptyModelText(language, page.name)) }));
        else if (page.reading)
            m_pages.push_back(std::move(page));
    }

    CollectedMessages earlierProblems;
    const EarlierAnswers earlier = ReadEarlierAnswers(
        m_projectFolder / filenames::nativePath(m_project->settings.m_strProjectName + std::string(AnswersFile::suffix(language))),
        language, earlierProblems);
    for (const std::string& problem : earlierProblems.texts)
        ProblemsList().addTopLevelItem(new QTreeWidgetItem(QStringList { ui::toQt(problem) }));
    // ReadEarlierAnswers shows a message only when the file must not be replaced, so its text also
    // serves as the flag that OnSave checks. An empty string means that the answers file may be
    // written.
    m_keptAnswersFile = earlierProblems.texts.empty() ? std::string() : earlierProblems.texts.front();
    m_review.emplace(ReviewPagesOf(m_pages, ClassList(language), earlier.table), m_setup->key().letters());
    FillPagesList();
    setEnabled(IDC_READ, true);
    setEnabled(IDC_STOP_READING, false);
    setEnabled(IDC_SAVE, m_review->pageCount() > 0);
    if (m_review->pageCount() > 0)
        ShowRow(0);
}

void CCorrectionDlg::OnStopReading()
{
    if (!m_job)
        return;
    m_timer->stop();
    // The pages read so far go with the job. OnRead had already cleared the review and switched
    // saving off, so nothing half read can be saved.
    m_job.reset();
    setProgressPosition(IDC_PROGRESS, 0);
    setText(IDC_PROGRESS_TEXT, correctiontexts::cancelled(m_szLanguage));
    setEnabled(IDC_READ, true);
    setEnabled(IDC_STOP_READING, false);
}

void CCorrectionDlg::FillPagesList()
{
    PagesList().clear();
    for (std::size_t row = 0; row < m_review->pageCount(); ++row) {
        // The empty item must be in the list first, because UpdateRow finds it by its row. The
        // columns are fitted afterwards, when their texts are known.
        PagesList().addTopLevelItem(new QTreeWidgetItem(QStringList()));
        UpdateRow(row);
    }
    for (int column = 0; column < PagesList().columnCount(); ++column)
        PagesList().resizeColumnToContents(column);
}

void CCorrectionDlg::UpdateRow(std::size_t row)
{
    const std::size_t page = m_review->pageInRow(row);
    const AnsweredPage& answers = m_review->row(page);
    const ScanPage& scan = m_pages[page];
    const int doubts = m_review->doubts(page);
    // The texts stand in the order of the list's columns, and the loop below counts the same six.
    // The points of a page show as "17/20".
    const std::string texts[] = {
        PageName(m_szLanguage, answers.scan, scan.index, scan.pageCount),
        m_review->number(page),
        answers.name,
        std::to_string(m_review->points(page)) + "/" + std::to_string(m_review->questionCount()),
        m_review->mark(page),
        doubts > 0 ? std::to_string(doubts) : std::string(correctiontexts::no(m_szLanguage)),
    };
    QTreeWidgetItem* item = PagesList().topLevelItem(static_cast<int>(row));
    for (int column = 0; column < 6; ++column) {
        item->setText(column, ui::toQt(texts[column]));
        // An empty brush gives back the normal background once the last doubt of a page is
        // settled.
        item->setBackground(column, doubts > 0 ? QBrush(kDoubtRow) : QBrush());
    }
}

void CCorrectionDlg::ShowRow(std::size_t row)
{
    if (!m_review || row >= m_review->pageCount())
        return;
    // With no current row the comparison counts as a change, so the first page shown after a
    // reading loads its picture.
    const bool changed = m_currentRow != row;
    // Set before the list's selection, which calls ShowRow again through currentItemChanged. That
    // inner call finds the row unchanged and does not load the picture a second time.
    m_currentRow = row;
    PagesList().setCurrentItem(PagesList().topLevelItem(static_cast<int>(row)));
    if (changed) {
        // A new page starts at its top left, while the zoom stays as it was set for the page
        // before.
        m_scroll = {};
        LoadPicture();
    }
    // Filling the field can raise OnNumberChanged, which would strip a read "12?4" to "124" and
    // store it as the teacher's number. The flag keeps the two apart.
    m_showingNumber = true;
    setText(IDC_NUMBER, m_review->number(m_review->pageInRow(row)));
    m_showingNumber = false;
    invalidate();
}

void CCorrectionDlg::LoadPicture()
{
    // The scan is opened and decoded again, as only the reading of a page is kept in memory. If
    // the file, the page or its corner marks cannot be had, the picture stays null and OnPaint
    // leaves the place white.
    m_picture = QImage();
    const ScanPage& scan = m_pages[m_review->pageInRow(*m_currentRow)];
    ScanDocument document;
    const std::optional<GreyImage> page = document.open(scan.file) ? document.page(scan.index) : std::nullopt;
    const std::optional<PageFrame> frame = page ? FindPageFrame(*page, m_setup->layout()) : std::nullopt;
    // The page is drawn in the sheet's own coordinates, so a crooked scan still lies under the
    // boxes that the layout gives.
    if (frame)
        m_picture = PictureOf(PageOnSheet(*page, frame->mapping, m_pictureScale));
}

void CCorrectionDlg::OnNextDoubt()
{
    if (!m_review)
        return;
    // When no doubtful row is found the page shown stays.
    if (const std::optional<std::size_t> next = m_review->nextDoubtRow(m_currentRow))
        ShowRow(*next);
}

void CCorrectionDlg::OnNumberChanged()
{
    if (m_showingNumber || !m_review || !m_currentRow)
        return;
    // Only the digits reach the review; the field keeps what was typed, so the cursor does not
    // jump while typing.
    m_review->setNumber(m_review->pageInRow(*m_currentRow), DigitsOnly(text(IDC_NUMBER)));
    UpdateRow(*m_currentRow);
    invalidate();
}

QRect CCorrectionDlg::ScanPlace() const
{
    return { ui::toPixelsX(kScanPlace.x), ui::toPixelsY(kScanPlace.y), ui::toPixelsX(kScanPlace.width),
        ui::toPixelsY(kScanPlace.height) };
}

double CCorrectionDlg::PixelsPerSheetPixel() const
{
    const QRect place = ScanPlace();
    // The smaller ratio makes the whole sheet visible at zoom 1. A place of 600 by 800 and a sheet
    // of 1200 by 1600 would give 0.5, and zoom 2 then draws one to one.
    const double fit = std::min(place.width() / double(SheetBitmap::kWidth), place.height() / double(SheetBitmap::kHeight));
    return fit * m_zoom;
}

// The sheet's top left on the surface: centred across while it fits, else scrolled as the wheel left it.
QPointF CCorrectionDlg::SheetOrigin() const
{
    const QRect place = ScanPlace();
    const double width = SheetBitmap::kWidth * PixelsPerSheetPixel();
    // In a place 800 wide starting at 100, a sheet drawn 600 wide begins at 200; one drawn 1000
    // wide and scrolled by 50 begins at 50.
    const double x = width <= place.width() ? place.x() + (place.width() - width) / 2 : place.x() - m_scroll.x();
    return { x, static_cast<double>(place.y() - m_scroll.y()) };
}

void CCorrectionDlg::ClampScroll()
{
    const QRect place = ScanPlace();
    const double scale = PixelsPerSheetPixel();
    // A sheet 1000 wide in a place of 800 can be scrolled from 0 to 200. If it fits, the limit is
    // 0 and an old scroll is undone.
    const int right = std::max(0, static_cast<int>(SheetBitmap::kWidth * scale) - place.width());
    const int down = std::max(0, static_cast<int>(SheetBitmap::kHeight * scale) - place.height());
    m_scroll = { std::clamp(m_scroll.x(), 0, right), std::clamp(m_scroll.y(), 0, down) };
}

QRect CCorrectionDlg::BoxOnSurface(const PixelRect& box) const
{
    const double scale = PixelsPerSheetPixel();
    const QPointF origin = SheetOrigin();
    // The box's last column and row belong to it, hence the 1 added: from 10 to 19 is 10 sheet
    // pixels, or 5 on the surface at a scale of 0.5. toAlignedRect rounds outwards, so the outline
    // does not cut into the box.
    return QRectF(origin.x() + box.x1 * scale, origin.y() + box.y1 * scale, (box.x2 - box.x1 + 1) * scale,
        (box.y2 - box.y1 + 1) * scale)
        .toAlignedRect();
}

void CCorrectionDlg::OnPaint(QPainter& painter)
{
    const QRect place = ScanPlace();
    painter.save();
    // The clip keeps a zoomed sheet from being drawn over the controls around it. It is undone by
    // restore, which therefore also stands before the early return.
    painter.setClipRect(place);
    painter.fillRect(place, Qt::white);
    if (!m_review || !m_currentRow || m_picture.isNull()) {
        painter.restore();
        return;
    }
    const double scale = PixelsPerSheetPixel();
    const QPointF origin = SheetOrigin();
    // The picture is stretched to the sheet's size on the surface whatever its own resolution, so
    // it lines up with the boxes at every zoom.
    painter.drawImage(QRectF(origin, QSizeF(SheetBitmap::kWidth * scale, SheetBitmap::kHeight * scale)), m_picture);
    const SheetLayout& layout = m_setup->layout();
    const std::size_t page = m_review->pageInRow(*m_currentRow);
    const auto outline = [&](const PixelRect& box, const QColor& colour, int width) {
        painter.setPen(QPen(colour, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(BoxOnSurface(box));
    };
    for (int question = 0; question < layout.questionCount(); ++question) {
        for (int answer = 0; answer < layout.answerCount(); ++answer) {
            // Questions are numbered through the columns: were there 20 to a column, question 45
            // counted from 0 would be place 5 in column 2.
            const PixelRect box = layout.answerBox(question / SheetLayout::kQuestionsPerColumn,
                question % SheetLayout::kQuestionsPerColumn, answer);
            switch (m_review->look(page, question, answer)) {
            case BoxLook::Chosen:
                outline(box, kChosen, 3);
                break;
            case BoxLook::Doubt:
                outline(box, kDoubt, 3);
                break;
            case BoxLook::NotChosen:
                outline(box, kNotChosen, 1);
                break;
            }
            // The key's frame lies three sheet pixels outside the box on each side, so that it and
            // the outline of the box's state can both be seen.
            if (m_review->isKey(question, answer))
                outline({ box.x1 - 3, box.y1 - 3, box.x2 + 3, box.y2 + 3 }, kKey, 1);
        }
    }
    // The number's digits as they stand, the last eight, "?" where a column was not read.
    std::string digits = m_review->number(page);
    digits.insert(0, SheetLayout::kDigitCount - std::min<std::size_t>(digits.size(), SheetLayout::kDigitCount), '?');
    digits.erase(0, digits.size() - SheetLayout::kDigitCount);
    const bool printed = m_project->settings.m_nStudentNumberMode == StudentNumberMode::kHandwrittenDigits;
    for (int position = 0; position < SheetLayout::kDigitCount; ++position) {
        const char digit = digits[static_cast<std::size_t>(position)];
        // Handwritten numbers have one box a digit, so only its colour can tell whether it was
        // read. In the grid the digit itself picks the row to outline.
        if (printed)
            outline(SheetLayout::digitBox(position), digit == '?' ? kDoubt : kChosen, 2);
        else if (digit != '?')
            outline(SheetLayout::gridBox(digit - '0', position), kChosen, 3);
        else {
            // For a digit not read, all ten boxes of its column are outlined, since any of them
            // may be the right one.
            for (int row = 0; row < 10; ++row)
                outline(SheetLayout::gridBox(row, position), kDoubt, 1);
        }
    }
    painter.restore();
}

QPointF CCorrectionDlg::SheetPointAt(QPoint surfacePoint) const
{
    const double scale = PixelsPerSheetPixel();
    const QPointF origin = SheetOrigin();
    // The reverse of the mapping in BoxOnSurface. A point beside the sheet gives coordinates below
    // 0 or beyond its size, which lie in no answer box.
    return { (surfacePoint.x() - origin.x()) / scale, (surfacePoint.y() - origin.y()) / scale };
}

std::optional<std::pair<int, int>> CCorrectionDlg::AnswerBoxAt(QPointF sheetPoint) const
{
    const SheetLayout& layout = m_setup->layout();
    // floor and not a plain cast, which would round -0.5 to 0 and count a point just outside the
    // sheet as its first pixel.
    const int x = static_cast<int>(std::floor(sheetPoint.x()));
    const int y = static_cast<int>(std::floor(sheetPoint.y()));
    for (int question = 0; question < layout.questionCount(); ++question) {
        for (int answer = 0; answer < layout.answerCount(); ++answer) {
            if (layout.answerBox(question / SheetLayout::kQuestionsPerColumn, question % SheetLayout::kQuestionsPerColumn, answer)
                    .contains(x, y))
                return std::pair { question, answer };
        }
    }
    return std::nullopt;
}

void CCorrectionDlg::OnLButtonDown(QPoint point)
{
    // A review exists only while its setup does, because ClearReview comes before the setup is
    // replaced; past this check the layout may be used.
    if (!m_review || !m_currentRow || !ScanPlace().contains(point))
        return;
    if (const auto box = AnswerBoxAt(SheetPointAt(point))) {
        // Both the list row and the surface follow the click, since one box can change the points,
        // the mark and the doubts of the page.
        m_review->toggle(m_review->pageInRow(*m_currentRow), box->first, box->second);
        UpdateRow(*m_currentRow);
        invalidate();
    }
}

// The wheel scrolls the page down and up, across with Shift; with Ctrl it zooms, keeping the
// point in the middle of the view where it is.
void CCorrectionDlg::OnMouseWheel(int delta)
{
    const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
    if (keys & Qt::ControlModifier) {
        const QPoint middle = ScanPlace().center();
        // Taken before the zoom changes, as it depends on the old scale.
        const QPointF held = SheetPointAt(middle);
        // One notch of 120 zooms by 1.25 and two by 1.5625; a notch back divides by the same
        // factor. At 1 the whole sheet fits, and 8 is the limit.
        m_zoom = std::clamp(m_zoom * std::pow(1.25, delta / 120.0), 1.0, 8.0);
        const double scale = PixelsPerSheetPixel();
        const QRect place = ScanPlace();
        // Solves SheetOrigin for the scroll that puts the held point back in the middle. With the
        // place at 0, its middle at 400, the point at 1000 and a scale of 0.5 the scroll is 100:
        // the sheet starts at -100 and the point lands on 400.
        m_scroll = QPointF(place.x() - (middle.x() - held.x() * scale), place.y() - (middle.y() - held.y() * scale)).toPoint();
    } else if (keys & Qt::ShiftModifier) {
        m_scroll.rx() -= delta;
    } else {
        m_scroll.ry() -= delta;
    }
    // Near an edge, or when the sheet fits, the limits win over the held point.
    ClampScroll();
    invalidate();
}

bool CCorrectionDlg::WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    const filewriting::WriteResult written = filewriting::writeWholeFile(path, bytes);
    if (written.ok())
        return true;
    // A read-only file is given the system's reason for a denied permission, so that it is worded
    // like the other failures. The message is shown here; callers only have to stop on false.
    const std::error_code reason = written.failure == filewriting::WriteFailure::ReadOnly
        ? std::make_error_code(std::errc::permission_denied)
        : std::error_code(written.errorNumber, std::generic_category());
    ui::messageBox(correctiontexts::fileNotWritten(m_szLanguage, filenames::windows1252Name(path), SystemReasonText(m_szLanguage, reason)),
        correctiontexts::caption(m_szLanguage), MessageIcon::Error);
    return false;
}

void CCorrectionDlg::OnSave()
{
    if (!m_review || m_review->pageCount() == 0) {
        ui::messageBox(correctiontexts::nothingToSave(m_szLanguage), correctiontexts::caption(m_szLanguage), MessageIcon::Warning);
        return;
    }
    const LanguageCode& language = m_project->language;
    const std::string& project = m_project->settings.m_strProjectName;
    std::vector<MarkedPage> marked;
    // The pages are taken in page order, not in the order of the list, so that marked, pageNames
    // and m_pages agree index by index, as OnePagePerNumber needs. A number with a "?" goes in as
    // none.
    for (std::size_t page = 0; page < m_review->pageCount(); ++page)
        marked.push_back({ WholeNumber(m_review->number(page)), m_review->points(page), m_review->doubts(page) > 0,
            ScanLink(m_pages[page], m_projectFolder) });
    std::vector<std::string> pageNames;
    for (const ScanPage& page : m_pages)
        pageNames.push_back(page.name);
    CollectedMessages shared;
    marked = OnePagePerNumber(marked, pageNames, language, shared);
    for (const std::string& problem : shared.texts)
        ProblemsList().addTopLevelItem(new QTreeWidgetItem(QStringList { ui::toQt(problem) }));
    const auto students = ClassList(language);
    const auto rows = ClassMarks(marked, students, m_review->questionCount());
    const std::filesystem::path marksFile = m_projectFolder / filenames::nativePath(project + std::string(MarksFileSuffix(language)));
    // The answers are those of all pages, also of the ones left out of the marks because their
    // number was taken already.
    const AnswersTable answers = m_review->answers();
    const std::filesystem::path answersFile = m_projectFolder / filenames::nativePath(project + std::string(AnswersFile::suffix(language)));
    const std::filesystem::path workbookFile = m_projectFolder / filenames::nativePath(project + AnswersWorkbook::suffix(language));
    // The files are written one after the other, and a failure ends the saving with the earlier
    // ones in place. Without a class list the marks file is written without the identity columns.
    if (!WriteFile(marksFile, MarksFileBytes(rows, students ? IdentityColumns::With : IdentityColumns::Without, language)))
        return;
    // An earlier answers file that could not be read may hold the teacher's settled answers: it stays.
    if (!m_keptAnswersFile.empty()) {
        ui::messageBox(m_keptAnswersFile, correctiontexts::caption(m_szLanguage), MessageIcon::Error);
        return;
    }
    if (!WriteFile(answersFile, AnswersFile::bytes(answers, language)))
        return;
    // The workbook comes last, so an answers file that had to be kept also means that no new
    // workbook is written.
    const filewriting::WriteResult workbook
        = AnswersWorkbook(answers, m_setup->key().letters(), m_setup->layout().answerCount(), language).write(workbookFile);
    if (!workbook.ok()) {
        ui::messageBox(correctiontexts::fileNotWritten(m_szLanguage, filenames::windows1252Name(workbookFile),
                           SystemReasonText(m_szLanguage, std::error_code(workbook.errorNumber, std::generic_category()))),
            correctiontexts::caption(m_szLanguage), MessageIcon::Error);
        return;
    }
    if (ui::messageBox(correctiontexts::saved(m_szLanguage, filenames::windows1252Name(marksFile.filename())),
            correctiontexts::caption(m_szLanguage), MessageIcon::Information, ui::MessageButtons::YesNo)
        != ui::MessageAnswer::Yes)
        return;
    // The editor beside this program, else the one the system finds; the file is one argument, never
    // a shell's text.
    const std::filesystem::path beside = filenames::programFolder() / "tarvel-marks";
    const QString editor = QString::fromStdString(std::filesystem::exists(beside) ? beside.string() : std::string("tarvel-marks"));
    // The editor runs detached and lives on when this window closes. It starts in the project's
    // folder, and the message appears only if it could not be started at all.
    if (!QProcess::startDetached(editor, { QString::fromStdString(marksFile.string()) }, QString::fromStdString(m_projectFolder.string())))
        ui::messageBox(correctiontexts::marksEditorNotStarted(m_szLanguage), correctiontexts::caption(m_szLanguage), MessageIcon::Error);
}

QTreeWidget& CCorrectionDlg::PagesList() const
{
    // Usable once the dialog's controls exist; the cast relies on the template making this control
    // a tree widget.
    return *static_cast<QTreeWidget*>(control(IDC_PAGES));
}

QTreeWidget& CCorrectionDlg::ProblemsList() const
{
    return *static_cast<QTreeWidget*>(control(IDC_PROBLEMS));
}
