#pragma once
// What the user types into the search field, turned into a full-text expression
// that can only ever mean "these words": every word and phrase is quoted, so no
// operator, column filter or SQL reaches the database from the user's text.
//
//   Müller wetter      both words, anywhere on the page (case and accents ignored)
//   "heute abend"      the words in this order
//   wett*              words beginning with "wett"
#include <string>
#include <string_view>
#include <variant>

namespace orvendo::katalog {

struct anfrage_fehler {
    std::string text;  // German, for the user
};

// The MATCH expression for the query, or why the query cannot be searched.
std::variant<std::string, anfrage_fehler> anfrage_uebersetzen(std::string_view eingabe);

}  // namespace orvendo::katalog
