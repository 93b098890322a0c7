/*
 * Draws answer sheets into a bitmap and switches single answer boxes on it between empty and
 * filled. InitSheetEngine has to succeed first, since it creates the sheets and the font that the
 * drawing methods use. RenderSheet checks the settings and then calls drawSheet, which clears the
 * sheet and draws its parts at the places SheetLayout gives. MarkAnswerAt works on the finished
 * picture alone, finding the box from pixel brightness and not from the layout.
 */
#include "creator/engine/SheetEngine.h"

#include "creator/engine/EngineTexts.h"
#include "creator/engine/SettingsCheck.h"
#include "creator/engine/SheetLayout.h"
#include "platform/gfx/Graphics.h"
#include "platform/image/ImageFile.h"
#include "platform/ttf/SystemFont.h"
#include "shared/ErrorMessage.h"

#include <new>
#include <string>

namespace {

constexpr const char* kFontFile = "times.ttf";

// Marking looks no further than this many pixels from the click in each direction.
constexpr int kLongestWalk = 50;
// Brightness runs from 0 (black) to 765 (white); this is the threshold between ink and paper.
constexpr int kInkThreshold = 384;

int brightness(const SheetBitmap& sheet, int x, int y)
{
    const Rgb colour = sheet.pixel(x, y);
    return colour.red + colour.green + colour.blue;
}

} // namespace

SheetEngine::SheetEngine(const SheetSettings& settings, const LanguageCode& language, MessageSink& messages)
    : m_settings(settings)
    , m_language(language)
    , m_messages(messages)
{
}

SheetEngine::~SheetEngine()
{
    ShutdownSheetEngine();
}

bool SheetEngine::InitSheetEngine()
{
    m_nScrollY = 0;
    if (!Graphics::start()) {
        showError(m_messages, GraphicsFailedText(m_language), m_language);
        return false;
    }
    ImageFile::startLibrary();
    // Set before the sheets are made, so that a failure from here on makes ShutdownSheetEngine
    // stop both libraries; a failed Graphics::start returns earlier and needs no stop.
    m_librariesStarted = true;
    try {
        m_pSheet = std::make_unique<SheetBitmap>();
        m_pUndoSheet = std::make_unique<SheetBitmap>();
        m_pCleanSheet = std::make_unique<SheetBitmap>();
    } catch (const std::bad_alloc&) {
        // Without its three sheets the engine draws nothing, as when the library does not start.
        showError(m_messages, GraphicsFailedText(m_language), m_language);
        ShutdownSheetEngine();
        return false;
    }
    m_pFont = std::make_unique<TrueTypeFont>();
    if (!loadFont()) {
        showError(m_messages, FontMissingText(m_language), m_language);
        ShutdownSheetEngine();
        return false;
    }
    m_bMarksMade = 0;
    return true;
}

// The folder's own "times.ttf" comes first, as it always has; an installed program finds the
// system's Times New Roman instead.
bool SheetEngine::loadFont()
{
    if (m_pFont->load(kFontFile))
        return true;
    const auto systemFont = FindTimesNewRoman();
    return systemFont && m_pFont->load(*systemFont);
}

// Can be called repeatedly: InitSheetEngine calls it after a failure and the destructor calls it
// again, and the flag allows one stop per start. The sheets and the font are released before the
// libraries stop.
void SheetEngine::ShutdownSheetEngine()
{
    m_pSheet.reset();
    m_pUndoSheet.reset();
    m_pCleanSheet.reset();
    m_pFont.reset();
    if (!m_librariesStarted)
        return;
    ImageFile::stopLibrary();
    Graphics::stop();
    m_librariesStarted = false;
}

bool SheetEngine::AcceptSettings()
{
    // Needs the font from InitSheetEngine. Measuring the title changes its pixel size, which does
    // no harm because drawText sets the size before each text.
    const auto problem = SheetSettingsProblem(m_settings, m_language, *m_pFont);
    if (problem)
        showError(m_messages, *problem, m_language);
    return !problem;
}

bool SheetEngine::RenderSheet(int number, std::optional<std::string_view> identity)
{
    if (!AcceptSettings())
        return false;
    drawSheet(number, identity);
    return true;
}

// Does not check the settings, so AcceptSettings must have passed for them. A negative number
// leaves the digit boxes empty and keeps the identity off the sheet.
void SheetEngine::drawSheet(int number, std::optional<std::string_view> identity)
{
    const SheetLayout layout(m_settings);
    m_pSheet->clear(kWhite);
    drawAnswerGrid(layout);
    drawCornerMarks(layout);
    drawTitle();
    drawStudentNumberZone(number);
    drawText(SheetLayout::markLabelPlace(), MarkLabel(m_language), TrueTypeFont::Align::Left);
    drawStudentLabel(number, identity);
}

void SheetEngine::drawAnswerGrid(const SheetLayout& layout)
{
    for (int column = 0; column < layout.columnCount(); ++column) {
        for (int answer = 0; answer < layout.answerCount(); ++answer) {
            const PixelPoint letter = SheetLayout::letterPosition(column, answer);
            m_pSheet->drawText(letter.x, letter.y, std::string(1, static_cast<char>('A' + answer)), kBlack);
        }
        for (int row = 0; row < layout.questionsInColumn(column); ++row) {
            const PixelPoint number = layout.questionNumberPosition(column, row);
            // Numbers run down a column and continue in the next: column 1, row 0 gives
            // kQuestionsPerColumn + 1. PageReader undoes this, so the two must change together.
            const int question = column * SheetLayout::kQuestionsPerColumn + row + 1;
            m_pSheet->drawText(number.x, number.y, std::to_string(question), kBlack);
            for (int answer = 0; answer < layout.answerCount(); ++answer)
                m_pSheet->outline(layout.answerBox(column, row, answer), kBlack);
        }
    }
}

void SheetEngine::drawCornerMarks(const SheetLayout& layout)
{
    for (const PixelRect& mark : layout.cornerMarks())
        m_pSheet->fill(mark, kBlack);
}

void SheetEngine::drawTitle()
{
    if (!IsNoTitle(m_settings.m_strTitle))
        drawText(SheetLayout::titlePlace(), m_settings.m_strTitle, TrueTypeFont::Align::Centre);
}

void SheetEngine::drawStudentNumberZone(int number)
{
    if (m_settings.m_nStudentNumberMode == StudentNumberMode::kHandwrittenDigits) {
        for (int position = 0; position < SheetLayout::kDigitCount; ++position) {
            m_pSheet->outline(SheetLayout::digitBox(position), kBlack);
            if (number >= 0) {
                // Leading zeros are drawn too, so 89 appears as 00000089, which PrintedDigits
                // counts on.
                const std::string digit(1, static_cast<char>('0' + SheetLayout::digitOf(number, position)));
                drawText(SheetLayout::digitPlace(position), digit, TrueTypeFont::Align::Left);
            }
        }
    } else if (m_settings.m_nStudentNumberMode == StudentNumberMode::kDigitsWithBoxes) {
        for (int digit = 0; digit < 10; ++digit) {
            drawText(SheetLayout::gridDigitPlace(digit), std::string(1, static_cast<char>('0' + digit)),
                TrueTypeFont::Align::Left);
            for (int position = 0; position < SheetLayout::kDigitCount; ++position)
                m_pSheet->outline(SheetLayout::gridBox(digit, position), kBlack);
        }
    }
}

void SheetEngine::drawStudentLabel(int number, std::optional<std::string_view> identity)
{
    if (m_settings.m_nStudentNumberMode != StudentNumberMode::kHandwrittenDigits)
        return;
    // All four conditions must hold: a copy count of 1 or a number of -1 is enough to bring back
    // the general label.
    const bool showIdentity = identity && number >= 0 && m_settings.m_bAnonymous == 0 && m_settings.m_nCopyCount == 0;
    drawText(SheetLayout::studentLabelPlace(), showIdentity ? *identity : StudentNumberLabel(m_language),
        TrueTypeFont::Align::Centre);
}

void SheetEngine::drawText(const TextPlace& place, std::string_view text, TrueTypeFont::Align align)
{
    m_pFont->setPixelSize(place.pixelSize);
    m_pFont->drawText(m_pSheet->handle(), place.position.x, place.position.y, text, align);
}

void SheetEngine::MarkAnswerAt(int px, int py)
{
    const SheetBitmap& sheet = *m_pSheet;
    // What lies under the click decides the action: ink means a filled box to empty, paper an
    // empty box to fill. A sum of exactly 384 counts as ink here, yet ends the walk in both cases.
    const bool clearing = brightness(sheet, px, py) <= kInkThreshold;
    const auto onOtherSide = [clearing](int value) {
        return clearing ? value >= kInkThreshold : value <= kInkThreshold;
    };
    const auto walk = [&](int dx, int dy) {
        int step = 1;
        while (step < kLongestWalk && !onOtherSide(brightness(sheet, px + step * dx, py + step * dy)))
            ++step;
        // Only one of dx and dy is non-zero, so this is a signed offset: an edge five pixels to
        // the left gives -5.
        return step * (dx + dy);
    };
    const int left = walk(-1, 0);
    const int right = walk(1, 0);
    const int up = walk(0, -1);
    const int down = walk(0, 1);
    // The pixels where the walks stopped are left out: a click at x 100 in an empty box with its
    // outline at 90 and 110 gives 91 to 109.
    const PixelRect inside { px + left + 1, py + up + 1, px + right - 1, py + down - 1 };
    m_pSheet->fill(inside, clearing ? kWhite : kBlack);
    // When emptying, the dark area walked over includes the box's outline, so the white fill
    // removes it and it has to be drawn again.
    if (clearing)
        m_pSheet->outline(inside, kBlack);
}
