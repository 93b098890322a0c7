#pragma once
// Every text of the sheet engine in every language, in Ordalon's text order: the words drawn on the
// sheet, the default names and the messages; the words of the marks file are the marks file's own.
// All texts are Windows-1252.

#include "platform/messages/MessageSink.h"
#include "shared/LanguageCode.h"
#include "shared/LocalizedText.h"

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

std::string_view StudentNumberLabel(const LanguageCode& language);
std::string_view MarkLabel(const LanguageCode& language);

// The title that leaves the sheet without a title line, in every language; the default title.
const LocalizedText& NoTitleWords();
std::string_view DefaultTitle(const LanguageCode& language);
std::string_view DefaultEmptyModelName(const LanguageCode& language);
std::string_view DefaultProjectName(const LanguageCode& language);
std::string_view EmptyModelSuffix(const LanguageCode& language);
std::string_view CorrectionModelSuffix(const LanguageCode& language);

// "Impossible d'ouvrir le fichier de configuration" in the language; its caption is ErrorCaption.
std::string_view ProjectFileOpenErrorText(const LanguageCode& language);
std::string_view FontMissingText(const LanguageCode& language);
std::string_view GraphicsFailedText(const LanguageCode& language);
// The message that the students file could not be loaded, followed by the name looked for.
std::string StudentsFileMissingText(const LanguageCode& language, std::string_view fileName);
// Names the output file's extension right after the words: "Erreur lors de la conversion en .png".
std::string ConversionErrorText(const LanguageCode& language, std::string_view extension);
std::string_view QuestionCountText(const LanguageCode& language);
std::string_view AnswerCountText(const LanguageCode& language);
// Names the longest beginning of the title that the sheet holds between its corner marks.
std::string TitleTooWideText(const LanguageCode& language, std::string_view longestTitle);
std::string_view EmptyProjectNameText(const LanguageCode& language);
// Names, by their Unicode numbers ("U+8003, U+8BD5") or as themselves when they are ASCII, the letters of a project name that its files'
// names cannot hold: two names that differ only there would share their files.
std::string ProjectNameLettersText(const LanguageCode& language, const std::vector<char32_t>& letters);
std::string_view NoOutputFormatText(const LanguageCode& language);
std::string BmpWriteFailedText(const LanguageCode& language, std::string_view fileName);
// Two files or more of one reason: "3 fichiers n'ont pas été écrits (00000001.png, 00000002.png, 00000003.png) : le disque est plein."
std::string FilesNotWrittenText(const LanguageCode& language, int count, std::string_view names, std::string_view reason);
std::string RefusedStudentLinesText(const LanguageCode& language, const std::vector<int>& lineNumbers);
// "3, 7, 12": the numbers in decimal, separated by a comma and a blank.
std::string NumberList(const std::vector<int>& numbers);
// Why a file could not be written: the reasons a teacher meets in the language (read-only, no such
// folder, a full disk), any other as the system says it.
std::string SystemReasonText(const LanguageCode& language, std::error_code reason);
