#include "creator/engine/SheetLayout.h"
#include "creator/engine/SettingsCheck.h"

#include "platform/text/Cp1252.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

SheetSettings settingsWith(int questions, const char* answers, int mode)
{
    SheetSettings settings;
    settings.m_nQuestionCount = questions;
    settings.m_strAnswerCount = answers;
    settings.m_nStudentNumberMode = mode;
    return settings;
}

} // namespace

TEST(SheetLayout, RowsFollowTheBoxHeight)
{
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
    EXPECT_EQ(tall.answerBox(0, 24, 0).y2, 901);
    EXPECT_EQ(shortBoxes.answerBox(0, 24, 0).y2, 864);
}

TEST(SheetLayout, ColumnsHoldTwentyFiveQuestions)
{
    struct Case {
        int questions, columns, inLast;
    };
    for (const Case c : { Case { 2, 1, 2 }, { 25, 1, 25 }, { 26, 2, 1 }, { 99, 4, 24 }, { 100, 4, 25 } }) {
        const SheetLayout layout(settingsWith(c.questions, "5", 0));
        EXPECT_EQ(layout.columnCount(), c.columns) << c.questions;
        EXPECT_EQ(layout.questionsInColumn(c.columns - 1), c.inLast) << c.questions;
    }
    EXPECT_EQ(SheetLayout::columnLeft(3), 534);
    const SheetLayout full(settingsWith(100, "5", 0));
    EXPECT_EQ(full.answerBox(3, 5, 4), (PixelRect { 660, full.rowTop(5), 673, full.rowTop(5) + 21 }));
    EXPECT_EQ(SheetLayout::letterPosition(1, 2), (PixelPoint { 282, 75 }));
    EXPECT_EQ(full.questionNumberPosition(1, 0), (PixelPoint { 198, 110 }));
}

TEST(SheetLayout, CornerMarksAndStudentNumberZone)
{
    const auto tall = SheetLayout(settingsWith(100, "5", 0)).cornerMarks();
    EXPECT_EQ(tall[0], (PixelRect { 35, 15, 48, 36 }));
    EXPECT_EQ(tall[1], (PixelRect { 676, 15, 689, 36 }));
    EXPECT_EQ(tall[2], (PixelRect { 35, 988, 48, 1009 }));
    const auto shortBoxes = SheetLayout(settingsWith(100, "5", 1)).cornerMarks();
    EXPECT_EQ(shortBoxes[0], (PixelRect { 35, 15, 48, 35 }));
    EXPECT_EQ(shortBoxes[2], (PixelRect { 35, 989, 48, 1009 }));

    EXPECT_EQ(SheetLayout::digitBox(7), (PixelRect { 432, 980, 452, 1010 }));
    EXPECT_EQ(SheetLayout::digitPlace(7).position, (PixelPoint { 437, 983 }));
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
    for (const Case c : { Case { "4", 4 }, { "05", 5 }, { " 3", 3 }, { "6 answers", 6 }, { "x", 0 }, { "", 0 },
             { "-2", -2 }, { "99999999999", INT_MAX } })
        EXPECT_EQ(AnswerCountValue(c.text), c.value) << c.text;
}

TEST(SettingsCheck, RefusesWhatTheLayoutCannotHold)
{
    struct Case {
        int questions;
        const char* answers;
        bool refused;
    };
    LanguageCode english;
    english.assign("EN");
    for (const Case c : { Case { 2, "5", false }, { 100, "6", false }, { 50, "x", false }, { 1, "5", true },
             { 101, "5", true }, { 0, "5", true }, { -4, "5", true }, { 50, "7", true }, { 50, "99999999999", true } })
        EXPECT_EQ(SheetSettingsProblem(settingsWith(c.questions, c.answers, 1), english).has_value(), c.refused)
            << c.questions << " " << c.answers;
}

TEST(SettingsCheck, SpeaksTheUsersLanguage)
{
    struct Case {
        const char* code;
        std::string_view questions;
        std::string_view answers;
    };
    for (const Case c : {
             Case { "FR", "Le nombre de questions doit être compris entre 2 et 100."_w1252,
                 "Le nombre de réponses ne peut pas dépasser 6."_w1252 },
             Case { "EN", "The number of questions must be between 2 and 100.",
                 "The number of possible answers cannot be more than 6." },
             Case { "fr", "El número de preguntas debe estar entre 2 y 100."_w1252,
                 "El número de respuestas posibles no puede ser mayor que 6."_w1252 },
         }) {
        LanguageCode language;
        language.assign(c.code);
        EXPECT_EQ(SheetSettingsProblem(settingsWith(1, "5", 0), language), c.questions);
        EXPECT_EQ(SheetSettingsProblem(settingsWith(10, "8", 0), language), c.answers);
    }
}
