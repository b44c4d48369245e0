#include "katalog/suchanfrage.hpp"

#include <algorithm>
#include <set>
#include <vector>

namespace orvendo::katalog {

namespace {

// The tokenizer splits at everything but letters and digits; a term without any
// of them would be a phrase of no words. Bytes from 0x80 belong to UTF-8 letters.
bool ist_wortzeichen(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

bool hat_wortzeichen(std::string_view s) { return std::any_of(s.begin(), s.end(), ist_wortzeichen); }

// The words the tokenizer will find in a term: runs of word characters.
std::size_t woerter_in(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (ist_wortzeichen(s[i]) && (i == 0 || !ist_wortzeichen(s[i - 1]))) ++n;
    return n;
}

bool ist_leer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

struct begriff {
    std::string text;
    bool praefix = false;
    bool ausschluss = false;
    bool oder = false;  // an unquoted OR, an operator if it stands between two terms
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

// Two spellings the index cannot tell apart count as one term.
std::string schluessel(const begriff& b) {
    std::string s = zitiert(b);
    std::transform(s.begin(), s.end(), s.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return s;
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
        // "-" before a word or a phrase: pages without it
        if (eingabe[i] == '-' && i + 1 < eingabe.size() && !ist_leer(eingabe[i + 1])) {
            b.ausschluss = true;
            ++i;
        }
        if (eingabe[i] == '"') {
            const std::size_t ende = eingabe.find('"', i + 1);
            if (ende == std::string_view::npos)
                return anfrage_fehler{"Ein Anführungszeichen ist nicht geschlossen: \"Wortgruppe\" braucht zwei."};
            b.text = std::string(eingabe.substr(i + 1, ende - i - 1));
            i = ende + 1;
            if (i < eingabe.size() && eingabe[i] == '*') {
                b.praefix = true;
                ++i;
            }
            if (i < eingabe.size() && !ist_leer(eingabe[i]))
                return anfrage_fehler{"Nach einer \"Wortgruppe\" muss ein Leerzeichen folgen."};
        } else {
            const std::size_t anfang = i;
            while (i < eingabe.size() && !ist_leer(eingabe[i]) && eingabe[i] != '"') ++i;
            if (i < eingabe.size() && eingabe[i] == '"')
                return anfrage_fehler{"Ein Anführungszeichen steht mitten in einem Wort."};
            std::string_view wort = eingabe.substr(anfang, i - anfang);
            if (wort.ends_with('*')) {
                b.praefix = true;
                wort.remove_suffix(1);
            }
            if (wort.find('*') != std::string_view::npos)
                return anfrage_fehler{"Ein * steht nur am Ende eines Wortes (wett* findet Wetter)."};
            if (b.praefix && !hat_wortzeichen(wort))
                return anfrage_fehler{"Vor einem * muss ein Wortanfang stehen (wett* findet Wetter)."};
            b.text = std::string(wort);
            b.oder = !b.ausschluss && !b.praefix && wort == "OR";
        }
        // Punctuation alone matches nothing and is left out.
        if (hat_wortzeichen(b.text)) begriffe.push_back(std::move(b));
    }

    // OR joins the terms on either side; anywhere else it is the word "or".
    auto positiv = [&](std::size_t k) { return k < begriffe.size() && !begriffe[k].ausschluss && !begriffe[k].oder; };
    std::vector<std::vector<begriff>> gruppen;  // all needed; within one, any
    std::vector<begriff> ausschluesse;
    bool anhaengen = false;
    for (std::size_t k = 0; k < begriffe.size(); ++k) {
        begriff& b = begriffe[k];
        if (b.oder && k > 0 && positiv(k - 1) && positiv(k + 1) && !gruppen.empty()) {
            anhaengen = true;
            continue;
        }
        b.oder = false;
        if (b.ausschluss) {
            ausschluesse.push_back(b);
            anhaengen = false;
            continue;
        }
        if (anhaengen)
            gruppen.back().push_back(b);
        else
            gruppen.push_back({b});
        anhaengen = false;
    }

    // A term repeated is searched once: a thousand copies of a prefix would make
    // the index merge the same long list a thousand times.
    auto falten = [](std::vector<begriff>& liste) {
        std::set<std::string> gesehen;
        std::erase_if(liste, [&](const begriff& b) { return !gesehen.insert(schluessel(b)).second; });
    };
    for (auto& g : gruppen) falten(g);
    falten(ausschluesse);
    {
        std::set<std::string> gesehen;
        std::erase_if(gruppen, [&](const std::vector<begriff>& g) {
            std::vector<std::string> teile;
            for (const begriff& b : g) teile.push_back(schluessel(b));
            std::sort(teile.begin(), teile.end());
            std::string k;
            for (const std::string& t : teile) k += t + '\n';
            return !gesehen.insert(k).second;
        });
    }

    std::size_t woerter = 0;
    for (const auto& g : gruppen)
        for (const begriff& b : g) woerter += woerter_in(b.text);
    for (const begriff& b : ausschluesse) woerter += woerter_in(b.text);
    if (woerter > hoechstens_begriffe)
        return anfrage_fehler{"Die Suche hat " + std::to_string(woerter) + " Wörter; höchstens " +
                              std::to_string(hoechstens_begriffe) + " sind möglich."};
    if (gruppen.empty())
        return anfrage_fehler{ausschluesse.empty()
                                  ? "Bitte ein Wort eingeben, nach dem gesucht werden soll."
                                  : "Bitte auch ein Wort eingeben, das vorkommen soll: -wort allein findet nichts."};

    std::string ausdruck;
    for (const auto& g : gruppen) {
        if (!ausdruck.empty()) ausdruck += " AND ";
        if (g.size() > 1) ausdruck += '(';
        for (std::size_t k = 0; k < g.size(); ++k) {
            if (k) ausdruck += " OR ";
            ausdruck += zitiert(g[k]);
        }
        if (g.size() > 1) ausdruck += ')';
    }
    if (!ausschluesse.empty()) {
        std::string ohne;
        for (const begriff& b : ausschluesse) ohne += (ohne.empty() ? "" : " OR ") + zitiert(b);
        ausdruck = "(" + ausdruck + ") NOT " + (ausschluesse.size() > 1 ? "(" + ohne + ")" : ohne);
    }
    return ausdruck;
}

}  // namespace orvendo::katalog
