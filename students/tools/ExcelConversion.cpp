#include "students/tools/ExcelConversion.h"

#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"
#include "platform/workbook/WorkbookAccess.h"
#include "shared/ErrorMessage.h"
#include "shared/LocalizedText.h"
#include "students/tools/HeaderWord.h"
#include "students/tools/StudentForm.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;
constexpr char kLastHeaderColumn = 'Z';
// School exports often put a title, a class name or a date above the header row.
constexpr int kHeaderRowsLookedAt = 10;

struct HeaderWords {
    std::string_view familyName;
    std::string_view firstName;
    std::string_view number;
};

constexpr PerLanguage<HeaderWords> kLanguageWords {
    HeaderWords { "NOM", "PRENOM", "NUMERO" },
    HeaderWords { "NAME", "FIRST NAME", "NUMBER" },
    HeaderWords { "APELLIDO", "NOMBRE", "NUMERO" },
};
// The words of common English exports, which no interface language uses.
constexpr HeaderWords kExportWords[] = { { "LAST NAME", "FIRST NAME", "STUDENT ID" }, { "SURNAME", "GIVEN NAME", "STUDENT ID" } };

// A class list's headers need not be in the interface's language: every language's words are
// tried, the interface's first, so that its word wins where a row names one column twice.
std::vector<HeaderWords> headerWordsInOrder(const LanguageCode& language)
{
    std::vector<HeaderWords> words { kLanguageWords.in(language, kOrder) };
    words.insert(words.end(), kLanguageWords.begin(), kLanguageWords.end());
    words.insert(words.end(), std::begin(kExportWords), std::end(kExportWords));
    return words;
}

using HeaderField = std::string_view HeaderWords::*;

// The letter of the first header that is one of the field's words, taken in the order given.
std::optional<char> fieldColumn(const std::vector<std::string>& headers, const std::vector<HeaderWords>& words, HeaderField field)
{
    for (const HeaderWords& language : words) {
        const auto found = std::find(headers.begin(), headers.end(), language.*field);
        if (found != headers.end())
            return static_cast<char>('A' + (found - headers.begin()));
    }
    return std::nullopt;
}

} // namespace

ExcelConversion::ExcelConversion(WorkbookAccess& workbook, StudentForm& form, MessageSink& messages,
    const LanguageCode& language)
    : m_workbook(workbook)
    , m_form(form)
    , m_messages(messages)
    , m_language(language)
{
}

void ExcelConversion::OpenChosenWorkbook(std::string_view fullPath)
{
    m_strExcelPath = fullPath;
    if (!m_workbook.start().ok()) {
        constexpr LocalizedText text { "Impossible de lancer Excel"_w1252, "Unable to launch Excel"_w1252,
            "Imposible arrancar Excel"_w1252 };
        m_messages.showMessage(text.in(m_language, kOrder), "Erreur"_w1252, MessageIcon::None);
        return;
    }
    m_bExcelStarted = true;
    m_bWorksheetOpen = m_workbook.openWorkbook(m_strExcelPath).ok();
    if (!m_bWorksheetOpen) {
        constexpr LocalizedText pattern { "Impossible d'ouvrir le fichier Excel \"%1\""_w1252,
            "Unable to open the Excel file \"%1\""_w1252, "Imposible abrir el fichero Excel \"%1\""_w1252 };
        showError(m_messages, substitute(pattern.in(m_language, kOrder), { m_strExcelPath }), m_language);
        return;
    }
    // Each workbook has its own header row and its own first student.
    StartAtDefaultColumns();
    // A header row that cannot be read leaves the columns in doubt, so the workbook is given up.
    if (!findHeaderRow()) {
        m_bWorksheetOpen = false;
        return;
    }
    LoadNextStudent(m_nRow);
}

void ExcelConversion::StartAtDefaultColumns()
{
    m_strNameColumn = "B";
    m_strFirstNameColumn = "A";
    m_strNumberColumn = "C";
    m_nRow = 1;
}

// The header row is the first of the rows looked at that holds a header word; the students follow
// it. Without one, row 1 stays the header row and the default columns are used, as for a list
// without headers whose first student is in row 2.
bool ExcelConversion::findHeaderRow()
{
    for (int row = 1; row <= kHeaderRowsLookedAt; ++row) {
        std::vector<std::string> headers;
        if (!readHeaders(row, headers))
            return false;
        if (takeHeaderColumns(headers)) {
            m_nRow = row;
            return true;
        }
    }
    return true;
}

bool ExcelConversion::readHeaders(int row, std::vector<std::string>& headers)
{
    const std::string rowNumber = std::to_string(row);
    for (char letter = 'A'; letter <= kLastHeaderColumn; ++letter) {
        std::string text;
        if (!readCell(std::string(1, letter) + rowNumber, text))
            return false;
        if (text.empty())
            return true;
        headers.push_back(HeaderCapitals(text));
    }
    return true;
}

bool ExcelConversion::takeHeaderColumns(const std::vector<std::string>& headers)
{
    const std::vector<HeaderWords> words = headerWordsInOrder(m_language);
    bool found = false;
    for (const auto& [field, column] : { std::pair<HeaderField, std::string*> { &HeaderWords::familyName, &m_strNameColumn },
             { &HeaderWords::firstName, &m_strFirstNameColumn }, { &HeaderWords::number, &m_strNumberColumn } }) {
        if (const auto letter = fieldColumn(headers, words, field)) {
            *column = std::string(1, *letter);
            found = true;
        }
    }
    return found;
}

// Takes the last row loaded and reads the one after it. It returns 1 when a student was shown and
// 0 otherwise; m_nRow moves only on success, so the next call tries the same row again.
int ExcelConversion::LoadNextStudent(int row)
{
    if (!m_bWorksheetOpen)
        return 0;
    const std::string rowNumber = std::to_string(row + 1);
    Student student;
    if (!readCell(m_strFirstNameColumn + rowNumber, student.firstName)
        || !readCell(m_strNameColumn + rowNumber, student.familyName)
        || !readCell(m_strNumberColumn + rowNumber, student.number))
        return 0;
    // Only a row with all three cells empty ends the list; a partly filled one is still shown.
    if (student.firstName.empty() && student.familyName.empty() && student.number.empty()) {
        constexpr LocalizedText text { "Il n'y a plus d'étudiants. Cliquez sur OK pour sauvegarder et quitter"_w1252,
            "There is no student left. Click on OK to save and exit"_w1252,
            "Ya no quedan estudiantes. Click en OK para grabar y salir"_w1252 };
        constexpr LocalizedText caption { "Fin"_w1252, "End"_w1252, "End"_w1252 };
        m_messages.showMessage(text.in(m_language, kOrder), caption.in(m_language, kOrder), MessageIcon::None);
        return 0;
    }
    m_form.showStudent(student);
    ++m_nRow;
    return 1;
}

void ExcelConversion::OnNextStudent()
{
    LoadNextStudent(m_nRow);
}

void ExcelConversion::OnConvertAll()
{
    // The form's student is saved first, because loading the next would overwrite it. With
    // students in rows 2 to 4, row 2 is saved here, the loop loads and saves 3 and 4, and the
    // empty row 5 ends it. With no workbook open, only the form is saved.
    if (m_form.save() == SaveOutcome::NotSaved)
        return;
    while (LoadNextStudent(m_nRow)) {
        if (m_form.save() == SaveOutcome::NotSaved)
            return;
    }
}

void ExcelConversion::CloseSession()
{
    // Clearing both flags afterwards makes a second call do nothing.
    if (m_bExcelStarted)
        m_workbook.quit();
    m_bExcelStarted = false;
    m_bWorksheetOpen = false;
}

bool ExcelConversion::readCell(const std::string& cellName, std::string& text)
{
    if (m_workbook.cellText(cellName, text).ok())
        return true;
    constexpr LocalizedText pattern { "Impossible de lire la cellule %2 du fichier Excel \"%1\""_w1252,
        "Unable to read cell %2 of the Excel file \"%1\""_w1252, "Imposible leer la celda %2 del fichero Excel \"%1\""_w1252 };
    // The numbers in the pattern pick the values by position, %1 the path and %2 the cell, so each
    // language may place them in its own order.
    showError(m_messages, substitute(pattern.in(m_language, kOrder), { m_strExcelPath, cellName }), m_language);
    return false;
}
