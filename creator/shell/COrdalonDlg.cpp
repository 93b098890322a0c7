#include "creator/shell/COrdalonDlg.h"

#include "creator/engine/EngineTexts.h"
#include "creator/engine/MarkedAnswers.h"
#include "creator/engine/ModelGenerator.h"
#include "creator/engine/OutputFormat.h"
#include "creator/engine/ProjectFile.h"
#include "creator/engine/SettingsCheck.h"
#include "creator/res/DialogTemplates.h"
#include "creator/res/resource.h"
#include "creator/shell/CAboutDlg.h"
#include "creator/shell/MainDialogTexts.h"
#include "creator/shell/ProgressBarSink.h"
#include "creator/shell/SheetPrinter.h"
#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/text/WorkingFolder.h"
#include "platform/ui/FileOpenService.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/PauseService.h"
#include "platform/ui/Resources.h"
#include "shared/ErrorMessage.h"
#include "shared/LanguageFile.h"
#include "shared/LocalizedText.h"
#include "shared/QtTranslations.h"
#include "shared/languagedialog/LanguageMenu.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

// The tab strip keeps only its row of titles, 26 pixels high at the top of the dialog.
constexpr int kTabStripLeft = 14;
constexpr int kTabStripHeight = 26;
// The preview shows the sheet at scale 1 with its top-left corner here, just below the tab strip.
constexpr QPoint kPreviewOrigin(14, 26);
// The first sheet row shown lies in 0 to 1049 - P.
constexpr int kScrollLimit = 1049;
// A wheel notch of 120 scrolls 30 sheet rows.
constexpr int kWheelDeltaPerRow = 4;

// The first tab's controls but for the format buttons, which kFormatButtons lists.
constexpr std::initializer_list<int> kGeneralControls {
    IDC_QUESTION_COUNT_LABEL, IDC_QUESTION_COUNT, IDC_ANSWER_COUNT_LABEL, IDC_ANSWER_COUNT, IDC_TITLE_LABEL, IDC_TITLE,
    IDC_EMPTY_MODEL_LABEL, IDC_EMPTY_MODEL_NAME, IDC_FORMAT_GROUP, IDC_PROJECT_NAME_LABEL, IDC_PROJECT_NAME,
    IDC_LOAD_PROJECT,
};
constexpr std::initializer_list<int> kStudentNumberControls {
    IDC_INDIVIDUALIZED, IDC_ANONYMOUS, IDC_COPY_COUNT, IDC_COPY_COUNT_LABEL, IDC_N_VALUE_LABEL, IDC_MODE_DIGITS,
    IDC_MODE_DIGIT_BOXES, IDC_MODE_NONE,
};

// The controls that show the settings the teacher sets, with the format buttons after them; the model
// names, which every exchange derives from the project name again, are left out.
constexpr std::initializer_list<int> kSettingTextControls {
    IDC_QUESTION_COUNT, IDC_ANSWER_COUNT, IDC_TITLE, IDC_PROJECT_NAME, IDC_COPY_COUNT,
};
constexpr std::initializer_list<int> kSettingCheckControls {
    IDC_INDIVIDUALIZED, IDC_ANONYMOUS, IDC_MODE_DIGITS, IDC_MODE_DIGIT_BOXES, IDC_MODE_NONE,
};

struct FormatButton {
    int setting;
    int id;
};

constexpr std::array kFormatButtons {
    FormatButton { OutputFormatSetting::kBmp, IDC_FORMAT_BMP },
    FormatButton { OutputFormatSetting::kJpeg, IDC_FORMAT_JPEG },
    FormatButton { OutputFormatSetting::kTiff, IDC_FORMAT_TIFF },
    FormatButton { OutputFormatSetting::kTga, IDC_FORMAT_TGA },
    FormatButton { OutputFormatSetting::kPng, IDC_FORMAT_PNG },
};

// As many buttons as formats, and one button for each format, so no button lacks its format.
constexpr bool everyFormatHasItsButton()
{
    return kFormatButtons.size() == kOutputFormats.size()
        && std::all_of(kOutputFormats.begin(), kOutputFormats.end(), [](const OutputFormat& format) {
               return std::count_if(kFormatButtons.begin(), kFormatButtons.end(),
                          [&format](const FormatButton& button) { return button.setting == format.setting; })
                   == 1;
           });
}
static_assert(everyFormatHasItsButton(), "every output format needs one button of its own, and every button a format");

constexpr std::string_view kProjectFilter = "Projets - Proyectos - Projects (*.ini)|*.ini||";

constexpr int kTitleLimit = 128;
constexpr int kPauseBeforeEnd = 100;

} // namespace

COrdalonDlg::COrdalonDlg()
    : ui::Dialog(MainDialogTemplate())
    , m_engine(m_settings, m_szLanguage, m_messages)
{
    // No mode button is checked and no count is shown until the initialisation sets them.
    m_settings.m_nQuestionCount = 0;
    m_settings.m_nStudentNumberMode = StudentNumberMode::kNoneChecked;
    m_settings.m_strAnswerCount.clear();
}

COrdalonDlg::~COrdalonDlg() = default;

bool COrdalonDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    setIcon(IDR_MAINFRAME);
    m_pToolTip = std::make_unique<ui::ToolTipControl>(*this);
    InitLanguage();
    addSystemMenuEntries();
    m_settings = DefaultSheetSettings(m_szLanguage);
    setControlTexts();
    m_pToolTip->activate(true);
    shrinkTabControl();
    if (!m_engine.InitSheetEngine()) {
        EndDialog(kEngineFailed);
        return false;
    }
    setEnabled(IDC_INDIVIDUALIZED, false);
    setEnabled(IDC_ANONYMOUS, false);
    applyTabLayout(kGeneralTab);
    checkOutputFormatButton();
    OnModeOther();
    setSliderRange(IDC_PREVIEW_SLIDER, 0, kScrollLimit - previewBottom());
    setProgressPosition(IDC_PROGRESS, 0);
    setBitmap(ui::IDCANCEL, IDB_QUIT);
    setBitmap(ui::IDOK, IDB_SAVE);
    UpdateData(false);
    m_loadedSettings = shownSettings();
    return true;
}

void COrdalonDlg::InitLanguage()
{
    if (!LanguageFileOpens())
        m_dlgLanguage.DoModal();
    ReadLanguageCode(m_szLanguage);
    // Here rather than at the application's start, so that a first start speaks the language chosen.
    ui::loadQtTranslations(m_szLanguage);
}

// The entries follow the language, so they come once it is known.
void COrdalonDlg::addSystemMenuEntries()
{
    appendSystemMenuSeparator();
    AppendLanguageEntry(*this, m_szLanguage);
    if (const std::string about = ui::Resources::string(IDS_ABOUTBOX); !about.empty())
        appendSystemMenuEntry(IDM_ABOUTBOX, about);
}

void COrdalonDlg::setControlTexts()
{
    for (const ui::ControlText& tip : MainDialogToolTips())
        m_pToolTip->addTool(tip.id, tip.text.in(m_szLanguage, TextOrder::FrenchEnglishElseSpanish));
    for (const ui::ControlText& title : MainDialogTabTitles())
        insertTab(IDC_TABS, title.id, title.text.in(m_szLanguage, TextOrder::FrenchEnglishElseSpanish));
    ui::translateControls(*this, m_szLanguage, TextOrder::FrenchEnglishElseSpanish, MainDialogControlTexts());
}

// The preview's bottom is the bottom of the tab control as the template drew it, so it is
// measured before the control shrinks to its strip of titles.
void COrdalonDlg::shrinkTabControl()
{
    const QRect tabs = controlGeometry(IDC_TABS);
    m_rcTabClient = QRect(QPoint(0, 0), tabs.size());
    setControlGeometry(IDC_TABS, QRect(kTabStripLeft, 0, tabs.width(), kTabStripHeight));
}

// The bottom of the tab control's client rectangle as the system gives it: one past its last row.
int COrdalonDlg::previewBottom() const
{
    return m_rcTabClient.y() + m_rcTabClient.height();
}

void COrdalonDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.text(IDC_TITLE, m_settings.m_strTitle, kTitleLimit);
    dx.comboText(IDC_ANSWER_COUNT, m_settings.m_strAnswerCount);
    dx.check(IDC_INDIVIDUALIZED, m_settings.m_bIndividualized);
    dx.check(IDC_ANONYMOUS, m_settings.m_bAnonymous);
    dx.integer(IDC_COPY_COUNT, m_settings.m_nCopyCount);
    dx.integer(IDC_QUESTION_COUNT, m_settings.m_nQuestionCount);
    dx.text(IDC_EMPTY_MODEL_NAME, m_settings.m_strEmptyModelName);
    dx.radio(IDC_MODE_DIGITS, m_settings.m_nStudentNumberMode);
    dx.text(IDC_PROJECT_NAME, m_settings.m_strProjectName);
    dx.text(IDC_CORRECTION_MODEL_NAME, m_settings.m_strCorrectionModelName);
}

void COrdalonDlg::UpdateModelNames()
{
    rememberLostLetters();
    takeSettings();
    if (m_settings.m_strProjectName.find('?') == std::string::npos)
        m_lostProjectNameLetters.clear();
}

// The exchange puts the name back as Windows-1252 at once, each letter it lacks shown as "?": the
// letters are kept here, so that Save can name them.
void COrdalonDlg::rememberLostLetters()
{
    for (const char32_t letter : cp1252::lettersWithoutByte(typedText(IDC_PROJECT_NAME))) {
        if (std::find(m_lostProjectNameLetters.begin(), m_lostProjectNameLetters.end(), letter) == m_lostProjectNameLetters.end())
            m_lostProjectNameLetters.push_back(letter);
    }
}

// A failed exchange leaves the project name as last taken, so the exchange back puts it and the
// last valid numbers into the boxes again: the typed change and the bad number are both undone.
// The mode buttons are then put back too, so the enabling follows the mode they show.
bool COrdalonDlg::takeSettings()
{
    const bool taken = UpdateData(true);
    DeriveModelNames(m_settings, m_szLanguage);
    UpdateData(false);
    enableCopyControls(m_settings.m_nStudentNumberMode == StudentNumberMode::kHandwrittenDigits);
    return taken;
}

void COrdalonDlg::applyTabLayout(int tab)
{
    for (const int id : kGeneralControls)
        setVisible(id, tab == kGeneralTab);
    for (const FormatButton& button : kFormatButtons)
        setVisible(button.id, tab == kGeneralTab);
    for (const int id : kStudentNumberControls)
        setVisible(id, tab == kStudentNumberTab);
    setVisible(IDC_PREVIEW_SLIDER, tab == kVisualizationTab);
    const bool correctionNameShown = tab == kVisualizationTab && m_engine.m_bMarksMade;
    setVisible(IDC_CORRECTION_MODEL_LABEL, correctionNameShown);
    setVisible(IDC_CORRECTION_MODEL_NAME, correctionNameShown);
    setEnabled(ui::IDOK, tab == kVisualizationTab);
    setEnabled(IDC_PRINT, tab == kVisualizationTab);
}

void COrdalonDlg::OnTabChange()
{
    const int tab = currentTab(IDC_TABS);
    if (tab == kVisualizationTab)
        return showPreview();
    applyTabLayout(tab);
    invalidate();
}

// The model names' exchange takes the settings once, so a box that fails gives its message once;
// the controls then show the settings as they stand, and the preview is drawn from them. Settings
// the sheet cannot hold are refused with their message before anything is drawn; the dialog then
// goes back to the first tab, where they are corrected, and Save stays disabled. A title too long
// for its box is also too wide for the sheet: its one message is the exchange's. The tab's layout
// follows the new sheet, so no earlier sheet shows behind a message.
void COrdalonDlg::showPreview()
{
    const bool taken = takeSettings();
    const bool holds = taken || !SheetSettingsProblem(m_settings, m_szLanguage, *m_engine.m_pFont);
    if (!holds || !m_engine.RenderSheet(-1)) {
        setCurrentTab(IDC_TABS, kGeneralTab);
        applyTabLayout(kGeneralTab);
        invalidate();
        return;
    }
    applyTabLayout(kVisualizationTab);
    m_engine.TakeCleanCopy();
    // The answers marked before are marked again where the new layout still has their boxes, and
    // the undo copy is the sheet as shown now, so a right click before any left click keeps it.
    MarkAnswers(m_engine, SheetLayout(m_settings), m_markedAnswers);
    m_engine.TakeUndoCopy();
    keepMarks();
    invalidate();
}

// The marks are read back from the sheet after every change of it, so the answers kept, the marks
// flag and the correction model's name agree with what the preview shows: a sheet whose last mark
// was emptied or undone goes out as no correction model.
void COrdalonDlg::keepMarks()
{
    m_markedAnswers = ReadMarkedAnswers(*m_engine.m_pSheet, SheetLayout(m_settings));
    m_engine.m_bMarksMade = m_markedAnswers.empty() ? 0 : 1;
    setVisible(IDC_CORRECTION_MODEL_LABEL, m_engine.m_bMarksMade);
    setVisible(IDC_CORRECTION_MODEL_NAME, m_engine.m_bMarksMade);
}

void COrdalonDlg::enableCopyControls(bool digitsMode)
{
    setEnabled(IDC_INDIVIDUALIZED, digitsMode);
    setEnabled(IDC_ANONYMOUS, digitsMode);
    setEnabled(IDC_COPY_COUNT, digitsMode && !m_settings.m_bIndividualized);
}

void COrdalonDlg::OnOutputFormat(int format)
{
    m_settings.m_nOutputFormat = format;
}

void COrdalonDlg::OnModeDigits()
{
    enableCopyControls(true);
}

void COrdalonDlg::OnModeOther()
{
    enableCopyControls(false);
}

void COrdalonDlg::OnIndividualized()
{
    m_settings.m_bIndividualized = isChecked(IDC_INDIVIDUALIZED) ? 1 : 0;
    setEnabled(IDC_COPY_COUNT, !m_settings.m_bIndividualized);
}

void COrdalonDlg::OnAnonymous()
{
    m_settings.m_bAnonymous = isChecked(IDC_ANONYMOUS) ? 1 : 0;
}

// The tab strip shows the tab chosen at once; the preview is there once its sheet is drawn.
bool COrdalonDlg::onVisualizationTab() const
{
    return currentTab(IDC_TABS) == kVisualizationTab && isVisible(IDC_PREVIEW_SLIDER);
}

// Only the band of the sheet that the preview shows is copied.
void COrdalonDlg::OnPaint(QPainter& painter)
{
    if (!onVisualizationTab() || !m_engine.isStarted())
        return;
    const int rows = previewBottom() - kPreviewOrigin.y();
    std::vector<std::uint32_t> band = m_engine.m_pSheet->rgbRows(m_engine.m_nScrollY, rows);
    const QImage image(reinterpret_cast<const uchar*>(band.data()), SheetBitmap::kWidth, rows,
        SheetBitmap::kWidth * int(sizeof(std::uint32_t)), QImage::Format_RGB32);
    painter.drawImage(kPreviewOrigin, image);
}

// The slider reports every move, dragging included, so the preview follows its thumb.
void COrdalonDlg::OnSliderCustomDraw()
{
    const int position = sliderPosition(IDC_PREVIEW_SLIDER);
    if (position == m_nLastSliderPosition)
        return;
    m_engine.m_nScrollY = position;
    m_nLastSliderPosition = position;
    invalidate();
    setFocus(ui::IDOK);
}

void COrdalonDlg::OnMouseWheel(int delta)
{
    const int step = delta / kWheelDeltaPerRow;
    int& scrollY = m_engine.m_nScrollY;
    if (step > 0)
        scrollY = std::max(0, scrollY - step);
    else if (step < 0)
        scrollY = std::min(kScrollLimit - previewBottom(), scrollY - step);
    setSliderPosition(IDC_PREVIEW_SLIDER, scrollY);
    invalidate();
}

// The undo copy is taken before the mark, so one right click restores the sheet as it was.
void COrdalonDlg::OnLButtonDown(QPoint point)
{
    if (!onVisualizationTab())
        return;
    m_engine.TakeUndoCopy();
    m_engine.MarkAnswerAt(point.x() - kPreviewOrigin.x(), point.y() - kPreviewOrigin.y() + m_engine.m_nScrollY);
    keepMarks();
    invalidate();
}

void COrdalonDlg::OnRButtonDown(QPoint)
{
    if (!onVisualizationTab())
        return;
    m_engine.RestoreUndoCopy();
    keepMarks();
    invalidate();
}

// Loading restores the nine settings of the file and the project name from the file's name; the
// language, the tab, the preview and its marks and the correction-model name stay as they are.
void COrdalonDlg::OnLoadProject()
{
    const ui::FileOpenRequest request { window(), std::string(kProjectFilter), ".ini",
        filenames::windows1252Name(filenames::filesFolder()), ui::fileOpen::FileMustExist | ui::fileOpen::HideReadOnly };
    const std::optional<std::string> chosen = ui::chooseFileToOpen(request);
    if (!chosen)
        return;
    m_strProjectPath = *chosen;
    if (!LoadProjectFile(filenames::nativePath(m_strProjectPath), m_settings).opened) {
        showError(m_messages, ProjectFileOpenErrorText(m_szLanguage), m_szLanguage);
        return;
    }
    checkOutputFormatButton();
    enableCopyControls(m_settings.m_nStudentNumberMode == StudentNumberMode::kHandwrittenDigits);
    m_settings.m_strProjectName = ProjectNameFromPath(m_strProjectPath);
    UpdateData(false);
    m_loadedSettings = shownSettings();
}

// A format the table does not hold checks no button.
void COrdalonDlg::checkOutputFormatButton()
{
    for (const FormatButton& button : kFormatButtons)
        setChecked(button.id, button.setting == m_settings.m_nOutputFormat);
}

void COrdalonDlg::OnPrintModel()
{
    SheetPrinter(window()).print(*m_engine.m_pSheet);
}

void COrdalonDlg::OnSysCommand(int command)
{
    if (ui::sysCommandId(command) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    OnLanguageCommand(command, m_szLanguage);
}

// Nothing is written unless the settings are taken, the sheet can hold them, the output format
// means something and the project file is on disk.
void COrdalonDlg::GenerateModels()
{
    if (!UpdateData(true) || !acceptProjectNameLetters())
        return;
    ProgressBarSink progress(*this, IDC_PROGRESS);
    ModelGenerator generator(m_engine, progress);
    if (!generator.AcceptSettings() || !saveProjectFile())
        return;
    generator.GenerateModels();
    ShutdownSheetEngine();
    ui::pause(kPauseBeforeEnd);
    EndDialog(ui::IDOK);
}

bool COrdalonDlg::acceptProjectNameLetters()
{
    std::vector<char32_t> letters = LettersFileNamesCannotHold(typedText(IDC_PROJECT_NAME));
    if (!letters.empty() && !m_lostProjectNameLetters.empty())
        letters = m_lostProjectNameLetters;
    if (!letters.empty()) {
        showError(m_messages, ProjectNameLettersText(m_szLanguage, letters), m_szLanguage);
        setFocus(IDC_PROJECT_NAME);
    }
    return letters.empty();
}

bool COrdalonDlg::saveProjectFile()
{
    const ProjectSave save = SaveProjectFile(m_settings);
    if (!save) {
        showError(m_messages, ProjectFileCreateErrorText(m_szLanguage,
                                 std::string(filenames::fileNamePart(m_settings.m_strProjectName)) + ".ini",
                                 filenames::windows1252Name(save.folder), save.reason),
            m_szLanguage);
    }
    return save.saved;
}

// The controls are read as they stand rather than exchanged, so that a box holding no number does
// not give its message before the question.
std::vector<std::string> COrdalonDlg::shownSettings() const
{
    std::vector<std::string> shown;
    for (const int id : kSettingTextControls)
        shown.push_back(text(id));
    for (const int id : kSettingCheckControls)
        shown.push_back(isChecked(id) ? "1" : "0");
    for (const FormatButton& button : kFormatButtons)
        shown.push_back(isChecked(button.id) ? "1" : "0");
    return shown;
}

bool COrdalonDlg::quitAllowed() const
{
    if (m_markedAnswers.empty() && shownSettings() == m_loadedSettings)
        return true;
    return ui::messageBoxWithProgramTitle(QuitWithoutSavingText(m_szLanguage), ui::MessageIcon::Warning,
               ui::MessageButtons::YesNo)
        == ui::MessageAnswer::Yes;
}

void COrdalonDlg::OnCancel()
{
    if (!quitAllowed())
        return;
    ShutdownSheetEngine();
    EndDialog(ui::IDCANCEL);
}

void COrdalonDlg::ShutdownSheetEngine()
{
    m_pToolTip.reset();
    m_engine.ShutdownSheetEngine();
}

ui::HandlerRow COrdalonDlg::outputFormatRow(int buttonId, int format)
{
    return { ui::Event::Clicked, buttonId, 0,
        [format](ui::Dialog& dialog, ui::EventArgs&) { static_cast<COrdalonDlg&>(dialog).OnOutputFormat(format); } };
}

const ui::HandlerTable& COrdalonDlg::handlerTable() const
{
    static const ui::HandlerTable table = [] {
        ui::HandlerTable rows;
        for (const FormatButton& button : kFormatButtons)
            rows.push_back(outputFormatRow(button.id, button.setting));
        rows.insert(rows.end(), {
            ui::onClicked(IDC_MODE_DIGITS, &COrdalonDlg::OnModeDigits),
            ui::onClicked(IDC_MODE_DIGIT_BOXES, &COrdalonDlg::OnModeOther),
            ui::onClicked(IDC_MODE_NONE, &COrdalonDlg::OnModeOther),
            ui::onClicked(IDC_INDIVIDUALIZED, &COrdalonDlg::OnIndividualized),
            ui::onClicked(IDC_ANONYMOUS, &COrdalonDlg::OnAnonymous),
            ui::onTabChanged(IDC_TABS, &COrdalonDlg::OnTabChange),
            ui::onTextChanged(IDC_PROJECT_NAME, &COrdalonDlg::UpdateModelNames),
            ui::onClicked(ui::IDOK, &COrdalonDlg::GenerateModels),
            ui::onClicked(IDC_LOAD_PROJECT, &COrdalonDlg::OnLoadProject),
            ui::onClicked(IDC_PRINT, &COrdalonDlg::OnPrintModel),
            ui::onSliderMoved(IDC_PREVIEW_SLIDER, &COrdalonDlg::OnSliderCustomDraw),
            ui::onMouseWheel(&COrdalonDlg::OnMouseWheel),
            ui::onLButtonDown(&COrdalonDlg::OnLButtonDown),
            ui::onRButtonDown(&COrdalonDlg::OnRButtonDown),
            ui::onPaint(&COrdalonDlg::OnPaint),
            ui::onSysCommand(&COrdalonDlg::OnSysCommand),
        });
        return rows;
    }();
    return table;
}
