/*
 * Checks the translation of what a user types into a full-text search expression. The result is a
 * variant: either the expression, with words and phrases in double quotes and joined by AND, or an
 * error with a German message. Quoting is what keeps operators, column filters and SQL from being
 * anything but text to look for.
 */
#include "katalog/suchanfrage.hpp"

#include <gtest/gtest.h>

namespace orvendo::katalog {
namespace {

TEST(suchanfrage, WordsPhrasesAndPrefixesBecomeQuotedTerms) {
    struct fall {
        const char* name;
        const char* eingabe;
        const char* ausdruck;
    };
    // The star for a prefix stands outside the closing quote, since inside it would be part of the
    // text. A word without a letter or digit is dropped, but ^(a) stays because of its a.
    const fall faelle[] = {
        {"one word", "wetter", "\"wetter\""},
        {"words are all needed", "  Müller   wetter ", "\"Müller\" AND \"wetter\""},
        {"phrase", "\"heute abend\"", "\"heute abend\""},
        {"prefix", "wett*", "\"wett\"*"},
        {"phrase as prefix", "\"heute ab\"*", "\"heute ab\"*"},
        {"operators are words", "NOT OR AND NEAR", "\"NOT\" AND \"OR\" AND \"AND\" AND \"NEAR\""},
        {"column filter is a word", "kopf:ard", "\"kopf:ard\""},
        {"SQL is a word", "x'); DROP TABLE seiten;--", "\"x');\" AND \"DROP\" AND \"TABLE\" AND \"seiten;--\""},
        {"punctuation alone is dropped", "wetter - ( )", "\"wetter\""},
        {"brackets and carets stay inside quotes", "^(a)", "\"^(a)\""},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = anfrage_uebersetzen(f.eingabe);
        // The message is only evaluated when the check fails. On success this std::get would
        // throw, as the variant then holds the string.
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << std::get<anfrage_fehler>(r).text;
        EXPECT_EQ(std::get<std::string>(r), f.ausdruck);
    }
}

TEST(suchanfrage, QueriesThatCannotBeSearchedSayWhy) {
    struct fall {
        const char* name;
        const char* eingabe;
        // Just a part the message must contain, so its wording can change around it.
        const char* im_text;
    };
    const fall faelle[] = {
        {"empty", "", "Wort"},
        {"blanks", "   ", "Wort"},
        {"punctuation only", "-- !", "Wort"},
        {"open quote", "\"heute abend", "Anführungszeichen"},
        {"quote inside a word", "heu\"te", "Anführungszeichen"},
        {"star inside a word", "we*tter", "*"},
        {"lone star", "*", "*"},
        {"text glued to a phrase", "\"heute\"abend", "Leerzeichen"},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = anfrage_uebersetzen(f.eingabe);
        ASSERT_TRUE(std::holds_alternative<anfrage_fehler>(r)) << std::get<std::string>(r);
        EXPECT_NE(std::get<anfrage_fehler>(r).text.find(f.im_text), std::string::npos)
            << std::get<anfrage_fehler>(r).text;
    }
}

}  // namespace
}  // namespace orvendo::katalog
