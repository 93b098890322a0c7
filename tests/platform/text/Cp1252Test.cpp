#include "platform/text/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteSurvivesARoundTripThroughUtf8)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    EXPECT_EQ(cp1252::fromUtf8(cp1252::toUtf8(all)), all);
}

TEST(Cp1252, LiteralsAndRunTimeConversionAgree)
{
    static_assert("Numéro"_w1252 == "Num\xE9ro");
    static_assert("€"_w1252 == "\x80");
    static_assert("¿ Sólo"_w1252 == "\xBF S\xF3lo");
    EXPECT_EQ(cp1252::fromUtf8("Prénom ü œ"), "Pr\xE9nom \xFC \x9C");
    EXPECT_EQ(cp1252::toUtf8("\xE9t\xFC"), "étü");
}

TEST(Cp1252, CharactersWithoutAByteBecomeQuestionMarks)
{
    EXPECT_EQ(cp1252::fromUtf8("a中b😀c"), "a?b?c");
    EXPECT_EQ(cp1252::fromUtf8("cut\xC3"), "cut?");
}
