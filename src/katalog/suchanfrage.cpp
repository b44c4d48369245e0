/*
 * Turns the search field's text into an SQLite full-text expression in one pass from left to
 * right. Each turn of the loop skips a blank or takes one word or quoted phrase, with a trailing *
 * noted as a flag instead of kept in the text. The terms are then quoted and joined with AND, so
 * Müller wett* becomes "Müller" AND "wett"*. The first syntax error ends the pass with a message
 * for the user.
 */
#include "katalog/suchanfrage.hpp"

#include <vector>

namespace orvendo::katalog {

namespace {

// The tokenizer splits at everything but letters and digits; a term without any
// of them would be a phrase of no words. Bytes from 0x80 belong to UTF-8 letters.
bool hat_wortzeichen(std::string_view s) {
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')) return true;
    }
    return false;
}

bool ist_leer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// One word or phrase without its quotes and without the * that praefix stands for.
struct begriff {
    std::string text;
    bool praefix = false;
};

std::string zitiert(const begriff& b) {
    std::string z = "\"";
    for (const char c : b.text) {
        if (c == '"') z += '"';  // a quote inside a string is written twice
        z += c;
    }
    z += '"';
    // The star must follow the closing quote; inside the quotes it would be part of the searched
    // text and not the prefix operator.
    if (b.praefix) z += '*';
    return z;
}

}  // namespace

std::variant<std::string, anfrage_fehler> anfrage_uebersetzen(std::string_view eingabe) {
    std::vector<begriff> begriffe;
    std::size_t i = 0;
    while (i < eingabe.size()) {
        if (ist_leer(eingabe[i])) {
            ++i;
            continue;
        }
        begriff b;
        if (eingabe[i] == '"') {
            const std::size_t ende = eingabe.find('"', i + 1);
            if (ende == std::string_view::npos)
                return anfrage_fehler{"Ein Anführungszeichen ist nicht geschlossen: \"Wortgruppe\" braucht zwei."};
            b.text = std::string(eingabe.substr(i + 1, ende - i - 1));
            i = ende + 1;
            // A phrase may carry the star too, directly after its closing quote: "heute ab"*.
            if (i < eingabe.size() && eingabe[i] == '*') {
                b.praefix = true;
                ++i;
            }
            // Text touching the closing quote, as in "heute"abend, is refused rather than split
            // into two terms.
            if (i < eingabe.size() && !ist_leer(eingabe[i]))
                return anfrage_fehler{"Nach einer \"Wortgruppe\" muss ein Leerzeichen folgen."};
        } else {
            const std::size_t anfang = i;
            while (i < eingabe.size() && !ist_leer(eingabe[i]) && eingabe[i] != '"') ++i;
            if (i < eingabe.size() && eingabe[i] == '"')
                return anfrage_fehler{"Ein Anführungszeichen steht mitten in einem Wort."};
            std::string_view wort = eingabe.substr(anfang, i - anfang);
            // Just one star is taken off, so the next check still finds the second one in wett**
            // and refuses it.
            if (wort.ends_with('*')) {
                b.praefix = true;
                wort.remove_suffix(1);
            }
            if (wort.find('*') != std::string_view::npos)
                return anfrage_fehler{"Ein * steht nur am Ende eines Wortes (wett* findet Wetter)."};
            // A lone * arrives here as an empty word with praefix set. Without this check it would
            // be dropped silently like other punctuation.
            if (b.praefix && !hat_wortzeichen(wort))
                return anfrage_fehler{"Vor einem * muss ein Wortanfang stehen (wett* findet Wetter)."};
            b.text = std::string(wort);
        }
        // Punctuation alone matches nothing and is left out.
        if (hat_wortzeichen(b.text)) begriffe.push_back(std::move(b));
    }
    // Reached for empty input, for blanks and for input of punctuation alone, so an empty
    // expression is never returned.
    if (begriffe.empty()) return anfrage_fehler{"Bitte ein Wort eingeben, nach dem gesucht werden soll."};
    std::string ausdruck;
    for (const begriff& b : begriffe) {
        if (!ausdruck.empty()) ausdruck += " AND ";
        ausdruck += zitiert(b);
    }
    return ausdruck;
}

}  // namespace orvendo::katalog
