/*
 * Turns a project's settings into the answer key and the page reader that scans are judged with.
 * CorrectionSetup::start runs the chain: the engine renders the sheet, a key sheet comes from the
 * typed letters or the model file, a first reader reads it, and the reader for the scans is built
 * last. A typed key takes the same road as a scanned one, marked on the engine's bitmap and read
 * back from there. A failing step ends the chain without a setup. The functions at the end supply
 * the class list, names and links.
 */
#include "creator/correct/CorrectionSetup.h"

#include "creator/batch/AnswerKey.h"
#include "creator/correct/CorrectTexts.h"
#include "creator/correct/ScanDocument.h"
#include "creator/engine/OutputFormat.h"
#include "creator/reader/SheetGreyImage.h"
#include "platform/text/FileNames.h"
#include "shared/ErrorMessage.h"
#include "shared/StudentsFileName.h"
#include "shared/marksfile/MarksFileTexts.h"

namespace {

// The sheet the key is read from: the engine's sheet marked with the typed key, or the correction model.
std::optional<GreyImage> KeySheet(const std::optional<std::string>& typedKey, SheetEngine& engine, const SheetLayout& layout,
    const LanguageCode& language, MessageSink& messages)
{
    if (typedKey) {
        const AnswerKey key(*typedKey);
        // The key is checked against the layout before a box is marked, so a key that does not fit
        // leaves the engine's sheet as it was rendered.
        if (const auto problem = key.problem(layout, KeyLength::EveryQuestion, language)) {
            showError(messages, *problem, language);
            return std::nullopt;
        }
        key.markOn(engine, layout);
        return SheetGreyImage(*engine.m_pSheet);
    }
    // An output format that OutputFormatFor does not know falls back to ".bmp". Only page 0 of the
    // model is looked at, and a model that opens without giving that page gets the same message as
    // one that does not open.
    const auto format = OutputFormatFor(engine.settings().m_nOutputFormat);
    const std::string model = engine.settings().m_strCorrectionModelName + std::string(format ? format->extension : ".bmp");
    ScanDocument file;
    std::optional<GreyImage> image = file.open(filenames::nativePath(model)) ? file.page(0) : std::nullopt;
    if (!image)
        showError(messages, NoCorrectionModelText(language, model), language);
    return image;
}

std::optional<CorrectionKey> ReadKey(const GreyImage& sheet, const PageReader& reader, std::string_view name,
    const LanguageCode& language, MessageSink& messages)
{
    const std::optional<PageReading> reading = reader.read(sheet);
    std::optional<CorrectionKey> key = reading ? CorrectionKey::FromReading(*reading) : std::nullopt;
    // One message serves two failures: the sheet gave no reading, or its reading could not be made
    // into a key.
    if (!key)
        showError(messages, ModelUnreadableText(language, name), language);
    return key;
}

} // namespace

CorrectionSetup::CorrectionSetup(const SheetSettings& settings, const LanguageCode& language, MessageSink& messages)
    : m_engine(settings, language, messages)
    , m_layout(settings)
{
}

CorrectionSetup::~CorrectionSetup()
{
    // This also runs when start gives up, because the object exists before InitSheetEngine is
    // called.
    m_engine.ShutdownSheetEngine();
}

std::unique_ptr<CorrectionSetup> CorrectionSetup::start(const SheetSettings& settings, const LanguageCode& language,
    const std::optional<std::string>& typedKey, MessageSink& messages)
{
    std::unique_ptr<CorrectionSetup> setup(new CorrectionSetup(settings, language, messages));
    SheetEngine& engine = setup->m_engine;
    if (!engine.InitSheetEngine() || !engine.RenderSheet(-1))
        return nullptr;
    // The key is read before the printed digits are made, so this reader gets a null pointer for
    // them.
    const PageReader keyReader(setup->m_layout, settings.m_nStudentNumberMode, nullptr);
    const std::optional<GreyImage> keySheet = KeySheet(typedKey, engine, setup->m_layout, language, messages);
    if (keySheet)
        setup->m_key = ReadKey(*keySheet, keyReader, typedKey ? *typedKey : settings.m_strCorrectionModelName, language, messages);
    if (!setup->m_key)
        return nullptr;
    // The digits come before the reader, which is given their address inside this object. The
    // setup lives on the heap and cannot be copied, so that address holds as long as the setup
    // does.
    if (settings.m_nStudentNumberMode == StudentNumberMode::kHandwrittenDigits)
        setup->m_printedDigits.emplace(engine);
    setup->m_reader.emplace(setup->m_layout, settings.m_nStudentNumberMode, setup->m_printedDigits ? &*setup->m_printedDigits : nullptr);
    return setup;
}

std::optional<std::vector<StudentRecord>> ClassList(const LanguageCode& language)
{
    StudentsFileReader reader;
    if (!reader.open(filenames::nativePath(StudentsFileName(language))))
        return std::nullopt;
    std::vector<StudentRecord> students;
    int line = 0;
    for (std::optional<StudentRecord> student; reader.nextLine(line, student);) {
        // nextLine can succeed without giving a student; such a line is passed over and the
        // reading goes on.
        if (student)
            students.push_back(*student);
    }
    return students;
}

std::string ScanLink(const ScanPage& page, const std::filesystem::path& marksFolder)
{
    std::error_code error;
    std::filesystem::path relative = std::filesystem::relative(page.file, marksFolder, error);
    // Where no relative path can be formed the page's own path is linked. Otherwise /p/scans/a.png
    // seen from /p becomes scans/a.png, with forward slashes on every platform.
    if (error || relative.empty())
        relative = page.file;
    return MarksFileLink(filenames::windows1252Name(relative.generic_string()), page.index, page.pageCount);
}

std::string StudentName(const std::optional<std::vector<StudentRecord>>& students, std::optional<int> number)
{
    for (const StudentRecord& student : students ? *students : std::vector<StudentRecord> {}) {
        // A missing number equals no student's, so it ends in the empty name. If a number stands
        // twice in the list, the first entry wins.
        if (number == student.number)
            return student.familyName + " " + student.firstName;
    }
    return {};
}
