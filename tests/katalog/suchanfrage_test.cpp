/*
 * Feeds search box input to anfrage_uebersetzen and checks the variant it returns: a std::string
 * with the finished full-text expression, or an anfrage_fehler whose text names the reason. No
 * database takes part. Expressions are compared character by character, so quotes, brackets and
 * the order of terms are all fixed here. The tables check which alternative the variant holds
 * before they read it, and the tests share no state.
 */
#include "katalog/suchanfrage.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orvendo::katalog {
namespace {

// Input is split at blanks outside quotes, and each piece is quoted so that nothing typed can act
// as an operator: the SQL line becomes four plain terms. A piece without a letter or digit, such
// as a lone bracket, is dropped, while ^(a) stays because it contains one.
TEST(suchanfrage, WordsPhrasesAndPrefixesBecomeQuotedTerms) {
    struct fall {
        const char* name;
        const char* eingabe;
        const char* ausdruck;
    };
    const fall faelle[] = {
        {"one word", "wetter", "\"wetter\""},
        {"words are all needed", "  Müller   wetter ", "\"Müller\" AND \"wetter\""},
        {"phrase", "\"heute abend\"", "\"heute abend\""},
        {"prefix", "wett*", "\"wett\"*"},
        {"phrase as prefix", "\"heute ab\"*", "\"heute ab\"*"},
        {"NOT, AND and NEAR are words", "NOT AND NEAR", "\"NOT\" AND \"AND\" AND \"NEAR\""},
        {"column filter is a word", "kopf:ard", "\"kopf:ard\""},
        {"SQL is a word", "x'); DROP TABLE seiten;--", "\"x');\" AND \"DROP\" AND \"TABLE\" AND \"seiten;--\""},
        {"punctuation alone is dropped", "wetter - ( )", "\"wetter\""},
        {"brackets and carets stay inside quotes", "^(a)", "\"^(a)\""},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = anfrage_uebersetzen(f.eingabe);
        // The message behind << is built only when the check fails, so std::get reads the error
        // only when there is one. A failure ends the whole test, and the cases after it do not
        // run.
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << std::get<anfrage_fehler>(r).text;
        EXPECT_EQ(std::get<std::string>(r), f.ausdruck);
    }
}

// OR is an operator only in capitals, without quotes and between two terms that are not excluded;
// otherwise it is a word. Exclusions are gathered behind a single NOT wherever they were typed, so
// "-5 grad" becomes ("grad") NOT "5". The wanted part then gets brackets of its own, which is why
// a lone OR group ends up in two pairs.
TEST(suchanfrage, ExcludeAndOrAsSearchBoxesKnowThem) {
    struct fall {
        const char* name;
        const char* eingabe;
        const char* ausdruck;
    };
    const fall faelle[] = {
        {"exclude a word", "wetter -regen", "(\"wetter\") NOT \"regen\""},
        {"exclude several", "wetter -regen -\"starker wind\" -sturm*",
         "(\"wetter\") NOT (\"regen\" OR \"starker wind\" OR \"sturm\"*)"},
        {"either word", "sturm OR orkan", "(\"sturm\" OR \"orkan\")"},
        {"OR binds closer than AND", "wetter sturm OR orkan bayern",
         "\"wetter\" AND (\"sturm\" OR \"orkan\") AND \"bayern\""},
        {"OR chain", "a OR \"b c\" OR d*", "(\"a\" OR \"b c\" OR \"d\"*)"},
        {"OR with an exclusion", "sturm OR orkan -regen", "((\"sturm\" OR \"orkan\")) NOT \"regen\""},
        {"OR at the start is a word", "OR wetter", "\"OR\" AND \"wetter\""},
        {"OR at the end is a word", "wetter OR", "\"wetter\" AND \"OR\""},
        {"OR before an exclusion is a word", "wetter OR -regen", "(\"wetter\" AND \"OR\") NOT \"regen\""},
        {"lower-case or is a word", "sturm or orkan", "\"sturm\" AND \"or\" AND \"orkan\""},
        {"quoted OR is a word", "sturm \"OR\" orkan", "\"sturm\" AND \"OR\" AND \"orkan\""},
        {"a dash inside a word is part of it", "nord-west", "\"nord-west\""},
        {"a lone dash is punctuation", "wetter - regen", "\"wetter\" AND \"regen\""},
        {"minus sign of a number", "-5 grad", "(\"grad\") NOT \"5\""},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = anfrage_uebersetzen(f.eingabe);
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << std::get<anfrage_fehler>(r).text;
        EXPECT_EQ(std::get<std::string>(r), f.ausdruck);
    }
}

// Case does not make terms different, and the first spelling is the one kept. The star does, and a
// group of alternatives is the same group in any order. A group left with one member loses its
// brackets.
TEST(suchanfrage, RepeatedTermsCountOnce) {
    struct fall {
        const char* name;
        std::string eingabe;
        const char* ausdruck;
    };
    std::string viele;
    // Far more than the 64 words allowed below, so repeats have to be removed before the limit is
    // applied.
    for (int i = 0; i < 40000; ++i) viele += "a* ";
    const fall faelle[] = {
        {"40,000 times the same prefix", viele, "\"a\"*"},
        {"the same word in another case", "Wetter wetter WETTER", "\"Wetter\""},
        {"a word and its prefix are two terms", "wetter wetter*", "\"wetter\" AND \"wetter\"*"},
        {"the same exclusion", "wetter -regen -regen", "(\"wetter\") NOT \"regen\""},
        {"the same alternatives in another order", "a OR b b OR a", "(\"a\" OR \"b\")"},
        {"one alternative twice", "a OR a", "\"a\""},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = anfrage_uebersetzen(f.eingabe);
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << std::get<anfrage_fehler>(r).text;
        EXPECT_EQ(std::get<std::string>(r), f.ausdruck);
    }
}

TEST(suchanfrage, AtMostSixtyFourWords) {
    // The running number makes the words distinct; equal words would count once and never reach
    // the limit.
    auto woerter = [](int n, const std::string& vorne = "w") {
        std::string s;
        for (int i = 0; i < n; ++i) s += vorne + std::to_string(i) + " ";
        return s;
    };
    EXPECT_TRUE(std::holds_alternative<std::string>(anfrage_uebersetzen(woerter(64))));
    struct fall {
        const char* name;
        std::string eingabe;
    };
    // Each case comes to 65: the phrase adds 5 to 60, and the alternatives are 32 + 33, with OR
    // itself not counted. The second list needs its own prefix v, since with w its words would
    // repeat the first 32 and leave only 33.
    const fall faelle[] = {
        {"65 words", woerter(65)},
        {"64 words and an exclusion", woerter(64) + " -regen"},
        {"a phrase counts its words", woerter(60) + " \"eins zwei drei vier fuenf\""},
        {"alternatives count", woerter(32) + " OR " + woerter(33, "v")},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto r = anfrage_uebersetzen(f.eingabe);
        // Cuts the printed expression short, as it would otherwise list all the words.
        ASSERT_TRUE(std::holds_alternative<anfrage_fehler>(r)) << std::get<std::string>(r).substr(0, 80);
        EXPECT_NE(std::get<anfrage_fehler>(r).text.find("höchstens 64"), std::string::npos) << std::get<anfrage_fehler>(r).text;
    }
}

TEST(suchanfrage, QueriesThatCannotBeSearchedSayWhy) {
    struct fall {
        const char* name;
        const char* eingabe;
        const char* im_text;
    };
    // Only a telling fragment of each message is compared, so the wording around it may change.
    // Input of nothing but punctuation fails like empty input, because no term is left. Exclusions
    // alone fail because NOT needs something to exclude from.
    const fall faelle[] = {
        {"empty", "", "Wort"},
        {"blanks", "   ", "Wort"},
        {"punctuation only", "-- !", "Wort"},
        {"open quote", "\"heute abend", "Anführungszeichen"},
        {"quote inside a word", "heu\"te", "Anführungszeichen"},
        {"star inside a word", "we*tter", "*"},
        {"lone star", "*", "*"},
        {"text glued to a phrase", "\"heute\"abend", "Leerzeichen"},
        {"only exclusions", "-regen -sturm", "vorkommen"},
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
