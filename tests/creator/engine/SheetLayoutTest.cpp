/*
 * Checks the sheet's pixel geometry and the refusal of settings that do not fit it, without
 * drawing a sheet. Layout tests build a SheetLayout from a question count, an answer count and a
 * student number mode, then compare its rectangles and points with literal numbers. Mode 1 has
 * boxes 20 pixels high instead of 21, which moves the rows and the corner marks. The settings
 * tests call SheetSettingsProblem, which returns a message or nothing and needs a loaded font to
 * measure the title.
 */
#include "creator/engine/SheetLayout.h"
#include "creator/engine/SettingsCheck.h"

#include "platform/text/Cp1252.h"
#include "platform/ttf/TrueTypeFont.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The project name stays unset here. Tests of SheetSettingsProblem must fill it in, since an empty
// one is refused.
SheetSettings settingsWith(int questions, const char* answers, int mode)
{
    SheetSettings settings;
    settings.m_nQuestionCount = questions;
    settings.m_strAnswerCount = answers;
    settings.m_nStudentNumberMode = mode;
    return settings;
}

// The sheet's font: the title rule measures with it.
TrueTypeFont& SheetFont()
{
    // One font serves all the tests and is loaded on first use. A failed load is recorded and
    // tried again at the next call. EXPECT is needed because ASSERT cannot be used in a function
    // that returns a value.
    static TrueTypeFont font;
    if (!font.isLoaded()) {
        EXPECT_TRUE(font.load(TIMES_TTF_SOURCE));
    }
    return font;
}

} // namespace

TEST(SheetLayout, RowsFollowTheBoxHeight)
{
    // Rows stand one and a half box heights plus one pixel apart, here 32.5, and the fraction is
    // dropped only after multiplying: row 1 is at 132.5, so 132, and row 2 at 165. Rounding the
    // step to 32 first would put row 24 at 868 instead of 880. With a height of 20 the step is
    // exactly 31.
    const int tallRows[] = { 100, 132, 165, 197, 230, 262, 295, 327, 360, 392, 425, 457, 490, 522, 555, 587, 620,
        652, 685, 717, 750, 782, 815, 847, 880 };
    const SheetLayout tall(settingsWith(100, "5", 0));
    const SheetLayout shortBoxes(settingsWith(100, "5", 1));
    EXPECT_EQ(tall.boxHeight(), 21);
    EXPECT_EQ(shortBoxes.boxHeight(), 20);
    for (int row = 0; row < 25; ++row) {
        EXPECT_EQ(tall.rowTop(row), tallRows[row]) << row;
        EXPECT_EQ(shortBoxes.rowTop(row), 100 + 31 * row) << row;
    }
    // The last row ends at its top plus the box height: 880 + 21 and 844 + 20.
    EXPECT_EQ(tall.answerBox(0, 24, 0).y2, 901);
    EXPECT_EQ(shortBoxes.answerBox(0, 24, 0).y2, 864);
}

TEST(SheetLayout, ColumnsHoldTwentyFiveQuestions)
{
    struct Case {
        int questions, columns, inLast;
    };
    // The counts sit on both sides of a full column: 25 questions still fit in one, 26 open a
    // second that holds a single question, and 99 leave 24 in the fourth.
    for (const Case c : { Case { 2, 1, 2 }, { 25, 1, 25 }, { 26, 2, 1 }, { 99, 4, 24 }, { 100, 4, 25 } }) {
        const SheetLayout layout(settingsWith(c.questions, "5", 0));
        EXPECT_EQ(layout.columnCount(), c.columns) << c.questions;
        EXPECT_EQ(layout.questionsInColumn(c.columns - 1), c.inLast) << c.questions;
    }
    EXPECT_EQ(SheetLayout::columnLeft(3), 534);
    const SheetLayout full(settingsWith(100, "5", 0));
    // Columns are 168 pixels apart and answers 24, so the left edge is 60 + 3 * 168 + 4 * 24 =
    // 660. The right edge, 13 further on, belongs to the box.
    EXPECT_EQ(full.answerBox(3, 5, 4), (PixelRect { 660, full.rowTop(5), 673, full.rowTop(5) + 21 }));
    EXPECT_EQ(SheetLayout::letterPosition(1, 2), (PixelPoint { 282, 75 }));
    EXPECT_EQ(full.questionNumberPosition(1, 0), (PixelPoint { 198, 110 }));
}

TEST(SheetLayout, CornerMarksAndStudentNumberZone)
{
    const auto tall = SheetLayout(settingsWith(100, "5", 0)).cornerMarks();
    // The upper marks keep their top at 15 and the lower one its bottom at 1009, so a change of
    // box height moves the inner edges: the lower mark starts at 988 for 21 pixels and at 989 for
    // 20.
    EXPECT_EQ(tall[0], (PixelRect { 35, 15, 48, 36 }));
    EXPECT_EQ(tall[1], (PixelRect { 676, 15, 689, 36 }));
    EXPECT_EQ(tall[2], (PixelRect { 35, 988, 48, 1009 }));
    const auto shortBoxes = SheetLayout(settingsWith(100, "5", 1)).cornerMarks();
    EXPECT_EQ(shortBoxes[0], (PixelRect { 35, 15, 48, 35 }));
    EXPECT_EQ(shortBoxes[2], (PixelRect { 35, 989, 48, 1009 }));

    EXPECT_EQ(SheetLayout::digitBox(7), (PixelRect { 432, 980, 452, 1010 }));
    EXPECT_EQ(SheetLayout::digitPlace(7).position, (PixelPoint { 437, 983 }));
    // The digit's row comes first and the box in that row second: 132 + 7 * 38 = 398, and row 9
    // ends at 894 + 9 * 13 = 1011.
    EXPECT_EQ(SheetLayout::gridBox(9, 7), (PixelRect { 398, 1003, 428, 1011 }));
    EXPECT_EQ(SheetLayout::gridDigitPlace(0).position, (PixelPoint { 108, 883 }));
}

TEST(SheetLayout, TrueTypeTextsHaveTheirPlaceAndSize)
{
    struct Case {
        const char* name;
        TextPlace place;
        PixelPoint position;
        int pixelSize;
    };
    // For the title and the student label x is the centre of the text: 362 is midway between the
    // outer edges of the corner marks, 35 and 689, and 302 midway along the digit boxes, 152 to
    // 452.
    for (const Case& c : { Case { "title", SheetLayout::titlePlace(), { 362, 15 }, 30 },
             Case { "first digit", SheetLayout::digitPlace(0), { 157, 983 }, 20 },
             Case { "student label", SheetLayout::studentLabelPlace(), { 302, 955 }, 15 },
             Case { "grid digit 9", SheetLayout::gridDigitPlace(9), { 108, 1000 }, 12 },
             Case { "mark label", SheetLayout::markLabelPlace(), { 500, 980 }, 20 } }) {
        EXPECT_EQ(c.place.position, c.position) << c.name;
        EXPECT_EQ(c.place.pixelSize, c.pixelSize) << c.name;
    }
}

TEST(SheetLayout, PreWrittenNumbersShowTheirLastEightDigits)
{
    struct Case {
        int number;
        const char* digits;
    };
    // Place 0 is the leftmost digit. Short numbers are padded with zeros, and longer ones lose
    // their leading digits: 123456789 shows as 23456789.
    for (const Case c : { Case { 123, "00000123" }, { 0, "00000000" }, { 123456789, "23456789" }, { INT_MAX, "47483647" } }) {
        std::string shown;
        for (int k = 0; k < 8; ++k)
            shown += static_cast<char>('0' + SheetLayout::digitOf(c.number, k));
        EXPECT_EQ(shown, c.digits) << c.number;
    }
}

TEST(SheetLayout, AnswerCountIsTheValueOfItsLeadingDigits)
{
    struct Case {
        const char* text;
        int value;
    };
    // Leading blanks are passed over and reading stops at the first character that is no digit.
    // Text without a number gives 0, and a value too large for an int stops at INT_MAX instead of
    // wrapping round.
    for (const Case c : { Case { "4", 4 }, { "05", 5 }, { " 3", 3 }, { "6 answers", 6 }, { "x", 0 }, { "", 0 },
             { "-2", -2 }, { "99999999999", INT_MAX } })
        EXPECT_EQ(AnswerCountValue(c.text), c.value) << c.text;
}

TEST(SettingsCheck, RefusesWhatTheSheetCannotHold)
{
    struct Case {
        int questions;
        const char* answers;
        const char* projectName;
        bool refused;
    };
    LanguageCode english;
    english.assign("EN");
    // Answer counts are held to an upper limit only, so "x", which reads as 0, is accepted, while
    // the eleven nines become INT_MAX and are refused. Of the project names only the empty one is
    // refused; a single blank passes.
    for (const Case c : { Case { 2, "5", "Exam", false }, { 100, "5", "Exam", false }, { 50, "x", "Exam", false },
             { 1, "5", "Exam", true }, { 101, "5", "Exam", true }, { 0, "5", "Exam", true }, { -4, "5", "Exam", true },
             { 50, "6", "Exam", true }, { 50, "99999999999", "Exam", true }, { 50, "5", "", true },
             { 50, "5", " ", false } }) {
        SheetSettings settings = settingsWith(c.questions, c.answers, 1);
        settings.m_strProjectName = c.projectName;
        EXPECT_EQ(SheetSettingsProblem(settings, english, SheetFont()).has_value(), c.refused)
            << c.questions << " " << c.answers << " '" << c.projectName << "'";
    }
}

TEST(SettingsCheck, SpeaksTheUsersLanguage)
{
    struct Case {
        const char* code;
        std::string_view questions;
        std::string_view answers;
        std::string_view projectName;
        std::string_view titleStart;
    };
    // Codes are case-sensitive: "fr" is not "FR" and gets the Spanish messages.
    for (const Case& c : {
             Case { "FR", "Le nombre de questions doit être compris entre 2 et 100."_w1252,
                 "Le nombre de réponses ne peut pas dépasser 5."_w1252,
                 "Le nom du projet est vide : tapez un nom de projet."_w1252,
                 "Le titre est trop large : il atteindrait les repères des coins de la feuille. Le plus long titre qui tienne est « "_w1252 },
             Case { "EN", "The number of questions must be between 2 and 100.",
                 "The number of possible answers cannot be more than 5.", "The project name is empty: type a project name.",
                 "The title is too wide: it would reach the corner marks of the sheet. The longest title that fits is \"" },
             Case { "fr", "El número de preguntas debe estar entre 2 y 100."_w1252,
                 "El número de respuestas posibles no puede ser mayor que 5."_w1252,
                 "El nombre del proyecto está vacío: escriba un nombre de proyecto."_w1252,
                 "El título es demasiado ancho: llegaría a las marcas de las esquinas de la hoja. El título más largo que cabe es « "_w1252 },
         }) {
        LanguageCode language;
        language.assign(c.code);
        // One setting at a time is out of range, each put right before the next is spoilt, so the
        // test does not depend on the order in which the settings are checked.
        SheetSettings settings = settingsWith(1, "5", 0);
        settings.m_strProjectName = "Exam";
        EXPECT_EQ(SheetSettingsProblem(settings, language, SheetFont()), c.questions);
        settings.m_nQuestionCount = 10;
        settings.m_strAnswerCount = "8";
        EXPECT_EQ(SheetSettingsProblem(settings, language, SheetFont()), c.answers);
        settings.m_strAnswerCount = "5";
        settings.m_strTitle = std::string(128, 'M');
        // The message goes on with the longest title that fits, which depends on the font, so only
        // its start is compared. A missing message becomes an empty string and fails the
        // comparison.
        EXPECT_EQ(SheetSettingsProblem(settings, language, SheetFont()).value_or("").substr(0, c.titleStart.size()),
            c.titleStart);
        settings.m_strTitle = "None";
        settings.m_strProjectName.clear();
        EXPECT_EQ(SheetSettingsProblem(settings, language, SheetFont()), c.projectName);
    }
}
