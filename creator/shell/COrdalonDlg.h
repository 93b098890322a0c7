#pragma once
// Ordalon's main dialog (dialog 102): the sheet settings on the tabs "General settings" and
// "Student numbers", the preview on "Visualization", and the buttons Save, Quit, Print and Load a
// project. It owns the settings, the language code, the tooltips and the sheet engine, which
// draws into its bitmaps between InitSheetEngine and ShutdownSheetEngine. The settings keep their
// names inside SheetSettings, which the engine and the project file share.
//
// When the engine cannot start, the initialisation ends the dialog with kEngineFailed before the
// window is shown, and the program ends with exit status 255.

#include "creator/engine/MarkedAnswers.h"
#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetSettings.h"
#include "platform/ui/MessageBoxSink.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ToolTipControl.h"
#include "shared/LanguageCode.h"
#include "shared/languagedialog/CLanguageDlg.h"

#include <QPoint>
#include <QRect>
#include <memory>
#include <string>
#include <vector>

class QPainter;

class COrdalonDlg : public ui::Dialog {
public:
    static constexpr int kEngineFailed = -1;
    static constexpr int kGeneralTab = 0;
    static constexpr int kStudentNumberTab = 1;
    static constexpr int kVisualizationTab = 2;

    COrdalonDlg();
    ~COrdalonDlg() override;

    void InitLanguage();
    void UpdateModelNames();
    // Deletes the tooltips and stops the engine; the dialog is about to end.
    void ShutdownSheetEngine();

    SheetSettings m_settings;
    LanguageCode m_szLanguage;
    std::string m_strProjectPath;
    std::vector<char32_t> m_lostProjectNameLetters; // typed in the project name, shown as "?"
    CLanguageDlg m_dlgLanguage;
    std::unique_ptr<ui::ToolTipControl> m_pToolTip;
    QRect m_rcTabClient;
    ui::MessageBoxSink m_messages;
    SheetEngine m_engine;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnCancel() override;
    const ui::HandlerTable& handlerTable() const override;

private:
    void addSystemMenuEntries();
    void setControlTexts();
    void shrinkTabControl();
    int previewBottom() const;
    void applyTabLayout(int tab);
    // The model names' steps; false when the exchange from the controls failed.
    bool takeSettings();
    // False after its message when the project file could not be written.
    void rememberLostLetters();
    bool acceptProjectNameLetters();
    bool saveProjectFile();
    void showPreview();
    void keepMarks();
    std::vector<std::string> shownSettings() const;
    // Changed settings or marked answers, which Quit would lose; the user then decides.
    bool quitAllowed() const;
    bool onVisualizationTab() const;
    void checkOutputFormatButton();
    // 1010 and 1011 follow the digits mode; the N box also needs individualized copies off.
    void enableCopyControls(bool digitsMode);
    static ui::HandlerRow outputFormatRow(int buttonId, int format);

    void GenerateModels();
    void OnOutputFormat(int format);
    void OnModeDigits();
    void OnModeOther();
    void OnIndividualized();
    void OnAnonymous();
    void OnTabChange();
    void OnSysCommand(int command);
    void OnLoadProject();
    void OnPrintModel();
    void OnPaint(QPainter& painter);
    void OnSliderCustomDraw();
    void OnMouseWheel(int delta);
    void OnLButtonDown(QPoint point);
    void OnRButtonDown(QPoint point);

    int m_nLastSliderPosition = 0;
    // The answers marked on the preview, kept across renderings of the sheet.
    std::vector<MarkedAnswer> m_markedAnswers;
    // The settings as their controls showed them at the start or at the last load.
    std::vector<std::string> m_loadedSettings;
};
