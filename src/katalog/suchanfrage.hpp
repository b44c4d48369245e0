#pragma once
// What the user types into the search field, turned into a full-text expression
// that can only ever mean what a search box means: every word and phrase is
// quoted, so no column filter, NEAR group or SQL reaches the database from the
// user's text.
//
//   Müller wetter      both words, anywhere on the page (case and accents ignored)
//   "heute abend"      the words in this order
//   wett*              words beginning with "wett"
//   -regen             pages without the word (also -"ein Satz", -wett*)
//   sturm OR orkan     either word (OR in capitals, between two terms)
//
// Everything else is a plain word: "NOT", "AND", a lower-case "or", an "OR" at the
// start or the end. A term given twice counts once, and a query holds at most
// hoechstens_begriffe words (a phrase counts its words).
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace orvendo::katalog {

inline constexpr std::size_t hoechstens_begriffe = 64;

struct anfrage_fehler {
    std::string text;  // German, for the user
};

// The MATCH expression for the query, or why the query cannot be searched.
std::variant<std::string, anfrage_fehler> anfrage_uebersetzen(std::string_view eingabe);

}  // namespace orvendo::katalog
