#include "students/tools/ExcelConversion.h"

#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"
#include "platform/workbook/WorkbookAccess.h"
#include "shared/ErrorMessage.h"
#include "shared/LocalizedText.h"
#include "students/tools/HeaderWord.h"
#include "students/tools/StudentForm.h"

namespace {

constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;
constexpr char kLastHeaderColumn = 'Z';

struct HeaderWords {
    std::string_view familyName;
    std::string_view firstName;
    std::string_view number;
};

const HeaderWords& headerWords(const LanguageCode& language)
{
    static constexpr PerLanguage<HeaderWords> words {
        HeaderWords { "NOM", "PRENOM", "NUMERO" },
        HeaderWords { "NAME", "FIRST NAME", "NUMBER" },
        HeaderWords { "APELLIDO", "NOMBRE", "NUMERO" },
    };
    return words.in(language, kOrder);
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
    if (!findHeaderColumns()) {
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

bool ExcelConversion::findHeaderColumns()
{
    const HeaderWords& words = headerWords(m_language);
    return FindHeaderColumn(words.familyName, m_strNameColumn) && FindHeaderColumn(words.firstName, m_strFirstNameColumn)
        && FindHeaderColumn(words.number, m_strNumberColumn);
}

bool ExcelConversion::FindHeaderColumn(std::string_view word, std::string& column)
{
    for (char letter = 'A'; letter <= kLastHeaderColumn; ++letter) {
        std::string text;
        if (!readCell(std::string(1, letter) + "1", text))
            return false;
        text = HeaderCapitals(text);
        if (text.empty())
            return true;
        if (text == word) {
            column = std::string(1, letter);
            return true;
        }
    }
    return true;
}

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
    if (m_form.save() == SaveOutcome::NotSaved)
        return;
    while (LoadNextStudent(m_nRow)) {
        if (m_form.save() == SaveOutcome::NotSaved)
            return;
    }
}

void ExcelConversion::CloseSession()
{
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
    showError(m_messages, substitute(pattern.in(m_language, kOrder), { m_strExcelPath, cellName }), m_language);
    return false;
}
