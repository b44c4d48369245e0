#pragma once
// How the full-text index cuts text into words: SQLite's unicode61 tokenizer
// (letters and digits, case folded, diacritics removed), with German spellings
// folded to one form first. A page shows "Düsseldorf" and "Straße" where a user
// types "Duesseldorf" and "Strasse", and the other way round; both forms become
// ae, oe, ue and ss. Each word of a page is indexed in that form and, where it
// differs, also as unicode61 alone gives it, at the same position: "Malmö" and
// "Göteborg" are still found as "Malmo" and "Goteborg". A query uses the folded
// form only.
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace orvendo::katalog {

inline constexpr const char* wortzerlegung_name = "orvendo";

// Registers the tokenizer with one database connection; false when the
// connection has no full-text module.
bool wortzerlegung_anmelden(sqlite3* db);

// The text with ä, ö, ü, Ä, Ö, Ü and ß written as ae, oe, ue, Ae, Oe, Ue and ss,
// also where the umlaut is a vowel with a combining diaeresis (as a diacritical
// mark placed by an enhancement gives it). woher, when given, receives for every
// byte of the result (and its end) the offset in text it came from.
std::string umlaute_falten(std::string_view text, std::vector<int>* woher = nullptr);

}  // namespace orvendo::katalog
