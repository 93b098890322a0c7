/*
 * Pins down how text passes between UTF-8 and Windows-1252: what survives, what is replaced by a
 * base letter or a question mark, and which letters are reported as lost. Expected bytes are
 * written as hex escapes, so they do not depend on the converter under test.
 */
#include "platform/text/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteSurvivesARoundTripThroughUtf8)
{
    std::string all;
    // The counter is an int because an 8-bit one could never reach 256 and end the loop.
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    EXPECT_EQ(cp1252::fromUtf8(cp1252::toUtf8(all)), all);
}

TEST(Cp1252, LiteralsAndRunTimeConversionAgree)
{
    // The literals are checked while compiling, the functions below when the test runs.
    static_assert("Numéro"_w1252 == "Num\xE9ro");
    static_assert("€"_w1252 == "\x80");
    static_assert("¿ Sólo"_w1252 == "\xBF S\xF3lo");
    EXPECT_EQ(cp1252::fromUtf8("Prénom ü œ"), "Pr\xE9nom \xFC \x9C");
    EXPECT_EQ(cp1252::toUtf8("\xE9t\xFC"), "étü");
}

TEST(Cp1252, CharactersWithoutAByteBecomeQuestionMarks)
{
    // One mark stands for a whole character, not for each of its three or four bytes.
    EXPECT_EQ(cp1252::fromUtf8("a中b😀c"), "a?b?c");
    EXPECT_EQ(cp1252::fromUtf8("cut\xC3"), "cut?");
}

TEST(Cp1252, LettersWithoutAByteAreWrittenAsTheirBaseLetter)
{
    // Joining comes first: e and U+0301 make é, which has a byte. The literal is split after \xE9
    // because the c of "cole" would be read as another hex digit.
    const struct {
        const char* utf8;
        std::string_view expected;
    } cases[] = {
        { "Łukasz", "Lukasz" },
        { "Nguyễn", "Nguyen" },
        { "Dvořák", "Dvor\xE1k" },
        { "Ştefan Đorđe", "Stefan Dorde" },
        { "e\u0301cole", "\xE9" "cole" },
        { "Nguye\u0302\u0303n", "Nguyen" },
        { "\u0301a", "a" },
        { "12\u202F%", "12 %" },
        { "Jean\u2011Luc", "Jean-Luc" },
        { "Ωmega", "?mega" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp1252::fromUtf8(c.utf8), c.expected) << c.utf8;
}

TEST(Cp1252, TellsWellFormedUtf8FromOtherBytes)
{
    // The refused rows include an overlong slash (C0 AF), a surrogate (ED A0 80) and a value just
    // past U+10FFFF (F4 90 80 80). An encoded U+FFFD is valid.
    const struct {
        std::string_view bytes;
        bool valid;
    } cases[] = {
        { "plain ASCII", true },
        { "Pr\xC3\xA9nom \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBD", true },
        { "Pr\xE9nom", false },
        { "\xC3", false },
        { "\xC0\xAF", false },
        { "\xED\xA0\x80", false },
        { "\xF4\x90\x80\x80", false },
        { "\x80", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp1252::isValidUtf8(c.bytes), c.valid) << testing::PrintToString(std::string(c.bytes));
}

TEST(Cp1252, LettersWithoutAByteAreNamedOnceEachAfterTheMarksAreJoined)
{
    struct Case {
        const char* utf8;
        std::vector<char32_t> letters;
    };
    const Case cases[] = {
        { "Contrôle €", {} },
        { "Contro\xCC\x82le", {} }, // o and a combining circumflex make ô
        { "考试考", { U'考', U'试' } },
        { "Łódź", { U'Ł', U'ź' } }, // written as "Lodz", so not as themselves
        { "n\xCC\x83\xCC\x83", { } }, // ñ, then a mark that joins no further letter
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp1252::lettersWithoutByte(c.utf8), c.letters) << c.utf8;
}
