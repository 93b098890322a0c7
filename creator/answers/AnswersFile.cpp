/*
 * Turns a table of answered pages into the bytes of a CSV file and back, and words the reason when
 * a file cannot be read. Writing builds the header, then one record a page, and converts each
 * field from Windows-1252 to UTF-8 as it is appended. Reading first cuts the whole text into
 * records, then recognises the header, which gives the question count, and then checks every later
 * record against that count. The first broken rule fills the caller's problem and ends the reading
 * without a table. Both directions take the header from HeaderFor, so what is written is what is
 * recognised.
 */
#include "creator/answers/AnswersFile.h"

#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"
#include "shared/LocalizedText.h"

#include <array>
#include <charconv>
#include <system_error>

namespace {

constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// The reader compares headers word for word with these, so changing one makes files already
// written with the old word unreadable. The order in each entry is French, English, Spanish.
struct HeaderWords {
    LocalizedText scan { "Scan", "Scan", "Escaneo" };
    LocalizedText page { "Page", "Page", "Página"_w1252 };
    LocalizedText number { "Numéro"_w1252, "Number", "Número"_w1252 };
    LocalizedText name { "Nom", "Name", "Nombre" };
    LocalizedText question { "Q", "Q", "P" };
    LocalizedText points { "Points", "Points", "Puntos" };
    LocalizedText settledNumber { "Numéro corrigé"_w1252, "Settled number", "Número corregido"_w1252 };
    // The settled question's word stands before the question's own, "Settled Q1", "Corrigé Q1".
    LocalizedText settledQuestion { "Corrigé "_w1252, "Settled ", "Corregido " };
};
constexpr HeaderWords kWords;

// The column order here is the one that PageFrom reads by index and that bytes() fills. Two
// questions give ten columns: scan, page, number, name, Q1, Q2, points, settled number, settled
// Q1, settled Q2.
std::vector<std::string> HeaderFor(int questionCount, const LanguageCode& language)
{
    const auto word = [&](const LocalizedText& text) { return std::string(text.in(language, kOrder)); };
    std::vector<std::string> header { word(kWords.scan), word(kWords.page), word(kWords.number), word(kWords.name) };
    for (int q = 1; q <= questionCount; ++q)
        header.push_back(word(kWords.question) + std::to_string(q));
    header.push_back(word(kWords.points));
    header.push_back(word(kWords.settledNumber));
    for (int q = 1; q <= questionCount; ++q)
        header.push_back(word(kWords.settledQuestion) + word(kWords.question) + std::to_string(q));
    return header;
}

std::string PointsText(double points)
{
    // Room for the longest fixed form of a double: 309 digits before the point, or 327 after it.
    std::array<char, 400> text {};
    // Without a precision, to_chars writes the shortest digits that read back as the same double:
    // 12.5 gives "12.5" and 3.0 gives "3". The fixed form never has an exponent, which PointsOf
    // would refuse.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), points, std::chars_format::fixed);
    return std::string(text.data(), result.ptr);
}

void AppendField(std::string& bytes, std::string_view windows1252)
{
    const std::string field = cp1252::toUtf8(windows1252);
    // Only a comma, a quote or a line-end character calls for quoting. Inside the quotes each
    // quote is doubled, so a"b is written as "a""b".
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        bytes += field;
        return;
    }
    bytes += '"';
    for (const char c : field) {
        if (c == '"')
            bytes += '"';
        bytes += c;
    }
    bytes += '"';
}

void AppendRecord(std::string& bytes, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            bytes += ',';
        AppendField(bytes, fields[i]);
    }
    bytes += kLineEnd;
}

// The line is kept because it cannot be worked out from the record's index: empty lines are
// skipped, and a quoted field may run over several lines.
struct Record {
    std::vector<std::string> fields; // UTF-8 as on disk
    int line = 0;                    // where the record starts
};

// Splits the text into records as RFC 4180 reads them; a line end is CR LF or LF alone. Empty lines
// hold no record.
std::optional<std::vector<Record>> SplitRecords(std::string_view text, AnswersFileProblem& problem)
{
    std::vector<Record> records;
    std::size_t i = 0;
    int line = 1;
    while (i < text.size()) {
        // Reached only between records, so it takes both the line end that closed the last record
        // and any empty lines. A CR without an LF is no line end and stays in the field as text.
        if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            i += text[i] == '\r' ? 2 : 1;
            ++line;
            continue;
        }
        Record record { {}, line };
        // Each pass reads one field. A comma always asks for another pass, even at the end of the
        // text, so "a," gives two fields, the second one empty.
        for (;;) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                // The scan for the closing quote moves the line on, so the opening quote's line is
                // kept for the message about a quote that is never closed.
                const int quoteLine = line;
                for (++i;; ++i) {
                    if (i >= text.size()) {
                        problem = { AnswersFileRule::UnclosedQuote, quoteLine };
                        return std::nullopt;
                    }
                    // Two quotes in a row stand for one in the text, and a single one closes the
                    // field: "a""b" on disk becomes a"b.
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    line += text[i] == '\n' ? 1 : 0;
                    field += text[i];
                }
                const bool fieldEnds = i >= text.size() || text[i] == ',' || text[i] == '\n'
                    || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
                if (!fieldEnds) {
                    problem = { AnswersFileRule::TextAfterQuote, line };
                    return std::nullopt;
                }
            } else {
                // A field that does not begin with a quote is taken as it stands, so a quote
                // further inside it is an ordinary character.
                while (i < text.size() && text[i] != ',' && text[i] != '\n'
                    && !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
                    field += text[i++];
            }
            record.fields.push_back(std::move(field));
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            // The line end is left unread for the outer loop, which skips it and counts the line.
            break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

// The number of questions the header names, when it is the header of one of the languages.
std::optional<int> QuestionCountOf(const std::vector<std::string>& header)
{
    constexpr int kFixedColumns = 6;
    // The six fixed columns are scan, page, number, name, points and settled number. Each question
    // adds two, so the smallest header has eight columns and the rest beyond six must be even: ten
    // columns give (10 - 6) / 2 = 2 questions.
    if (header.size() < kFixedColumns + 2 || (header.size() - kFixedColumns) % 2 != 0)
        return std::nullopt;
    const int questionCount = static_cast<int>(header.size() - kFixedColumns) / 2;
    for (const LanguageRow& row : kLanguages) {
        LanguageCode language;
        language.assign(row.code);
        // The header is rebuilt for each language and converted to UTF-8, because the fields read
        // are still as on disk. Only an exact match of every word counts.
        std::vector<std::string> expected = HeaderFor(questionCount, language);
        for (std::string& word : expected)
            word = cp1252::toUtf8(word);
        if (expected == header)
            return questionCount;
    }
    return std::nullopt;
}

// Empty text passes, since a page may have no number read or none settled.
bool IsNumber(std::string_view text)
{
    return text.find_first_not_of("0123456789?") == std::string_view::npos;
}

// Empty text passes as a question without an answer. Small letters do not pass.
bool IsAnswer(std::string_view text)
{
    return text.find_first_not_of("ABCDE?") == std::string_view::npos;
}

// The teacher settles what the reader doubted, so a settled answer holds no doubt.
bool IsSettledAnswer(std::string_view text)
{
    // The dash is accepted only on its own, so "A-" is refused, while empty text passes as nothing
    // settled.
    return text == AnswersFile::kNoBox || text.find_first_not_of("ABCDE") == std::string_view::npos;
}

std::optional<int> PageOf(std::string_view text)
{
    int page = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), page);
    // from_chars takes no leading space or plus sign, and the whole field must be used up: "3a",
    // "0" and a number too large for an int are all refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || page < 1)
        return std::nullopt;
    return page;
}

std::optional<double> PointsOf(std::string_view text)
{
    double points = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), points, std::chars_format::fixed);
    // A decimal comma or an exponent stops the parse before the end of the field, so "12,5" and
    // "1e3" are refused.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return points;
}

std::optional<AnsweredPage> PageFrom(const Record& record, int questionCount, AnswersFileProblem& problem)
{
    const auto fail = [&](AnswersFileRule rule) {
        problem = { rule, record.line };
        return std::nullopt;
    };
    const std::vector<std::string>& fields = record.fields;
    // This check comes first because every index below rests on it. With two questions the answers
    // are fields 4 and 5, the points 6, the settled number 7 and the settled answers 8 and 9.
    if (static_cast<int>(fields.size()) != 2 * questionCount + 6)
        return fail(AnswersFileRule::WrongFieldCount);
    AnsweredPage page;
    // Only the scan and the name need converting to Windows-1252. The numbers and answers are
    // limited to ASCII characters by the checks below, and those are the same in both encodings.
    page.scan = cp1252::fromUtf8(fields[0]);
    const std::optional<int> number = PageOf(fields[1]);
    if (!number)
        return fail(AnswersFileRule::BadPage);
    page.page = *number;
    page.number = fields[2];
    page.name = cp1252::fromUtf8(fields[3]);
    const std::optional<double> points = PointsOf(fields[4 + questionCount]);
    if (!points)
        return fail(AnswersFileRule::BadPoints);
    page.points = *points;
    page.settledNumber = fields[5 + questionCount];
    if (!IsNumber(page.number) || !IsNumber(page.settledNumber))
        return fail(AnswersFileRule::BadNumber);
    for (int q = 0; q < questionCount; ++q) {
        page.answers.push_back(fields[4 + q]);
        page.settledAnswers.push_back(fields[6 + questionCount + q]);
        if (!IsAnswer(page.answers.back()) || !IsSettledAnswer(page.settledAnswers.back()))
            return fail(AnswersFileRule::BadAnswer);
    }
    return page;
}

} // namespace

std::string_view AnswersFile::suffix(const LanguageCode& language)
{
    return LocalizedText { " - réponses.csv"_w1252, " - answers.csv", " - respuestas.csv" }.in(language, kOrder);
}

std::string AnswersFile::bytes(const AnswersTable& table, const LanguageCode& language)
{
    std::string bytes(kByteOrderMark);
    AppendRecord(bytes, HeaderFor(table.questionCount, language));
    for (const AnsweredPage& page : table.pages) {
        std::vector<std::string> fields { page.scan, std::to_string(page.page), page.number, page.name };
        // A page with fewer answers than the table has questions is filled up with empty fields,
        // and any beyond the count are dropped, so that each row has as many fields as the header.
        // The settled answers below follow the same rule.
        for (int q = 0; q < table.questionCount; ++q)
            fields.push_back(q < static_cast<int>(page.answers.size()) ? page.answers[q] : std::string());
        fields.push_back(PointsText(page.points));
        fields.push_back(page.settledNumber);
        for (int q = 0; q < table.questionCount; ++q)
            fields.push_back(q < static_cast<int>(page.settledAnswers.size()) ? page.settledAnswers[q] : std::string());
        AppendRecord(bytes, fields);
    }
    return bytes;
}

std::optional<AnswersTable> AnswersFile::read(std::string_view bytes, AnswersFileProblem& problem)
{
    // The byte-order mark is optional in reading, but it must go before the split, or it would
    // become part of the first header word and no language would match.
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    const std::optional<std::vector<Record>> records = SplitRecords(bytes, problem);
    if (!records)
        return std::nullopt;
    // Empty lines make no record, so a file of nothing but line ends is reported as empty too.
    if (records->empty()) {
        problem = { AnswersFileRule::NoHeader, 1 };
        return std::nullopt;
    }
    const Record& header = records->front();
    const std::optional<int> questionCount = QuestionCountOf(header.fields);
    if (!questionCount) {
        problem = { AnswersFileRule::BadHeader, header.line };
        return std::nullopt;
    }
    // Checked once the header is recognised, so a well-formed header of 101 questions is reported
    // as having too many and not as a foreign header.
    if (*questionCount > kMostQuestions) {
        problem = { AnswersFileRule::TooManyQuestions, header.line };
        return std::nullopt;
    }
    AnswersTable table { *questionCount, {} };
    // Record 0 is the header. A file with nothing after it gives a table without pages, which is
    // no error.
    for (std::size_t i = 1; i < records->size(); ++i) {
        std::optional<AnsweredPage> page = PageFrom((*records)[i], *questionCount, problem);
        if (!page)
            return std::nullopt;
        table.pages.push_back(std::move(*page));
    }
    return table;
}

std::string AnswersFile::problemText(const LanguageCode& language, std::string_view file, const AnswersFileProblem& problem)
{
    constexpr LocalizedText pattern { "Le fichier des réponses %1 est illisible : ligne %2, %3"_w1252,
        "The answers file %1 cannot be read: line %2, %3", "El archivo de respuestas %1 es ilegible: línea %2, %3"_w1252 };
    // Indexed by the value of the rule, so the entries must keep the order of AnswersFileRule, and
    // a new rule needs its reason at the same place. The 100 in the third entry is kMostQuestions
    // written out, and must change with it.
    constexpr LocalizedText reasons[] = {
        { "le fichier est vide", "the file is empty", "el archivo está vacío"_w1252 },
        { "l'en-tête n'est pas celui d'un fichier des réponses"_w1252, "the header is not an answers file's",
            "el encabezado no es el de un archivo de respuestas" },
        { "plus de 100 questions", "more than 100 questions", "más de 100 preguntas"_w1252 },
        { "un guillemet n'est jamais fermé"_w1252, "a quote is never closed", "unas comillas nunca se cierran" },
        { "du texte suit un guillemet fermant", "text follows a closing quote", "hay texto tras unas comillas de cierre"_w1252 },
        { "la ligne n'a pas autant de champs que l'en-tête"_w1252, "the row has not as many fields as the header",
            "la fila no tiene tantos campos como el encabezado" },
        { "la page n'est pas un nombre entier positif", "the page is not a whole number from 1",
            "la página no es un número entero positivo"_w1252 },
        { "un numéro contient autre chose que des chiffres et « ? »"_w1252,
            "a number holds something other than digits and \"?\"",
            "un número contiene algo distinto de cifras y « ? »"_w1252 },
        { "une réponse contient autre chose que les lettres A à E et « ? » (une réponse corrigée, des lettres ou « - »)"_w1252,
            "an answer holds something other than the letters A to E and \"?\" (a settled one, letters or \"-\")",
            "una respuesta contiene algo distinto de las letras A a E y « ? » (una corregida, letras o « - »)"_w1252 },
        { "les points ne sont pas un nombre", "the points are not a number", "los puntos no son un número"_w1252 },
    };
    const std::string_view reason = reasons[static_cast<int>(problem.rule)].in(language, kOrder);
    return substitute(pattern.in(language, kOrder), { file, std::to_string(problem.line), reason });
}
