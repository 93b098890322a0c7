#pragma once
// The sheet engine: it starts and stops the graphics and image libraries, owns the three sheet
// bitmaps and the Times font between InitSheetEngine and ShutdownSheetEngine, draws a complete
// sheet from the settings (RenderSheet) and fills or empties the answer box under a point
// (MarkAnswerAt). It reads the settings and the language code that its owner keeps and changes
// neither; it reports through a MessageSink and knows no window. Writing image files is
// ModelGenerator's work (WriteSheetImage).

#include "creator/engine/SheetSettings.h"
#include "platform/gfx/SheetBitmap.h"
#include "platform/messages/MessageSink.h"
#include "platform/ttf/TrueTypeFont.h"

#include <memory>
#include <optional>
#include <string_view>

class SheetLayout;
struct TextPlace;

class SheetEngine {
public:
    SheetEngine(const SheetSettings& settings, const LanguageCode& language, MessageSink& messages);
    ~SheetEngine();
    SheetEngine(const SheetEngine&) = delete;
    SheetEngine& operator=(const SheetEngine&) = delete;

    // Starts the libraries, creates the bitmaps and loads "times.ttf" from the current folder, else
    // the system's Times New Roman. False, after its message, when the font or the graphics library
    // is missing or the library has no memory for the bitmaps; the engine is then stopped again and
    // may be started anew.
    bool InitSheetEngine();
    // Draws the whole sheet into m_pSheet. number is the pre-written student number, negative for
    // none; identity is the student's first name and family name. False, after its message and
    // with nothing drawn, when the settings are refused.
    [[nodiscard]] bool RenderSheet(int number, std::optional<std::string_view> identity = std::nullopt);
    // Fills the answer box around (px, py) of m_pSheet, or empties it when the point is on ink.
    void MarkAnswerAt(int px, int py);
    void ShutdownSheetEngine();
    bool isStarted() const { return m_pSheet != nullptr; }

    // Shows the reason and returns false when the layout cannot hold the settings.
    bool AcceptSettings();
    void TakeUndoCopy() { m_pUndoSheet->copyFrom(*m_pSheet); }
    void RestoreUndoCopy() { m_pSheet->copyFrom(*m_pUndoSheet); }
    void TakeCleanCopy() { m_pCleanSheet->copyFrom(*m_pSheet); }

    const SheetSettings& settings() const { return m_settings; }
    const LanguageCode& language() const { return m_language; }
    MessageSink& messages() const { return m_messages; }

    std::unique_ptr<SheetBitmap> m_pSheet;
    std::unique_ptr<SheetBitmap> m_pUndoSheet;
    std::unique_ptr<SheetBitmap> m_pCleanSheet;
    std::unique_ptr<TrueTypeFont> m_pFont;
    int m_bMarksMade = 0;
    int m_nScrollY = 0;

private:
    // The generator checks the settings once and then draws every copy without checking again.
    friend class ModelGenerator;

    bool loadFont();
    // RenderSheet once the settings are accepted.
    void drawSheet(int number, std::optional<std::string_view> identity);
    void drawAnswerGrid(const SheetLayout& layout);
    void drawCornerMarks(const SheetLayout& layout);
    void drawTitle();
    void drawStudentNumberZone(int number);
    void drawStudentLabel(int number, std::optional<std::string_view> identity);
    void drawText(const TextPlace& place, std::string_view text, TrueTypeFont::Align align);

    const SheetSettings& m_settings;
    const LanguageCode& m_language;
    MessageSink& m_messages;
    bool m_librariesStarted = false;
};
