#pragma once
// What reading a project's scans needs once the project is open, for ordalon-correct and the
// correcting window alike: the sheet engine started on the project's settings, the layout, the key
// (the letters typed, else the correction model beside the project) and the page reader. The engine
// stays on the thread that made this object and is shut down with it; the reader may read pages on
// any thread. Also the class list, a student's name and the link of a page, which both write
// into the marks file.

#include "creator/correct/ScanPages.h"
#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetLayout.h"
#include "creator/engine/StudentsFileReader.h"
#include "creator/reader/PageMarking.h"
#include "creator/reader/PageReader.h"
#include "creator/reader/PrintedDigits.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CorrectionSetup {
public:
    // None after a message when the engine cannot start or the key cannot be read or typed so.
    static std::unique_ptr<CorrectionSetup> start(const SheetSettings& settings, const LanguageCode& language,
        const std::optional<std::string>& typedKey, MessageSink& messages);
    ~CorrectionSetup();
    CorrectionSetup(const CorrectionSetup&) = delete;
    CorrectionSetup& operator=(const CorrectionSetup&) = delete;

    const SheetLayout& layout() const { return m_layout; }
    const CorrectionKey& key() const { return *m_key; }
    const PageReader& reader() const { return *m_reader; }

private:
    CorrectionSetup(const SheetSettings& settings, const LanguageCode& language, MessageSink& messages);

    SheetEngine m_engine;
    SheetLayout m_layout;
    std::optional<CorrectionKey> m_key;
    std::optional<PrintedDigits> m_printedDigits;
    std::optional<PageReader> m_reader;
};

// The students file of the current folder in the language, or none without one.
std::optional<std::vector<StudentRecord>> ClassList(const LanguageCode& language);
// "FAMILY First" of the student of the class list with the number, or empty.
std::string StudentName(const std::optional<std::vector<StudentRecord>>& students, std::optional<int> number);
// The link to the page's scan from the marks file's folder, with the page when it has several.
std::string ScanLink(const ScanPage& page, const std::filesystem::path& marksFolder);
