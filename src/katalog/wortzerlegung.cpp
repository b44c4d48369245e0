/*
 * Wraps SQLite's unicode61 tokenizer in one that FTS5 can call by name, so that indexed text and
 * queries are cut into words by the same code. Registration fetches the FTS5 interface, looks up
 * unicode61 and hands its function table over as the context shared by every tokenizer made later.
 * To tokenize, the text is folded with an offset map, run through unicode61, and the words are
 * reported with offsets into the unfolded text. Indexed text takes a second, unfolded run whose
 * differing words go out at the same position.
 */
#include "katalog/wortzerlegung.hpp"

#include <sqlite3.h>

#include <memory>
#include <new>
#include <vector>

namespace orvendo::katalog {

namespace {

struct unicode61 {
    void* kontext = nullptr;
    fts5_tokenizer art{};
};

// This is what FTS5 holds behind its opaque Fts5Tokenizer pointer. It owns innen; unten belongs to
// the registration and must outlive it.
struct zerleger {
    const unicode61* unten = nullptr;
    Fts5Tokenizer* innen = nullptr;
};

struct wort {
    std::string text;
    int anfang = 0, ende = 0;
};

// ß left by the tokenizer (it has no lower-case pair to fold): a capital ẞ
// lower-cased, say.
void eszett_falten(std::string& w) {
    // Each replacement leaves no ß at that spot, so the loop ends; both are two bytes long, so the
    // length stays the same.
    for (std::size_t p; (p = w.find("\xC3\x9F")) != std::string::npos;) w.replace(p, 2, "ss");
}

// Arguments from the table definition are ignored. On a failure the unique_ptr frees the wrapper
// and *aus stays unset; ownership passes to FTS5 only after the inner tokenizer exists.
int erzeugen(void* kontext, const char**, int, Fts5Tokenizer** aus) {
    auto* u = static_cast<const unicode61*>(kontext);
    const char* optionen[] = {"remove_diacritics", "2"};
    auto z = std::unique_ptr<zerleger>(new (std::nothrow) zerleger{u, nullptr});
    if (!z) return SQLITE_NOMEM;
    const int kode = u->art.xCreate(u->kontext, optionen, 2, &z->innen);
    if (kode != SQLITE_OK) return kode;
    *aus = reinterpret_cast<Fts5Tokenizer*>(z.release());
    return SQLITE_OK;
}

void loeschen(Fts5Tokenizer* t) {
    auto* z = reinterpret_cast<zerleger*>(t);
    if (!z) return;
    // The inner tokenizer goes first, because its delete function is reached through the wrapper.
    // innen is null only when creation never got that far.
    if (z->innen) z->unten->art.xDelete(z->innen);
    delete z;
}

// The words are copied into a list because the caller must pair two runs word by word before it
// reports anything.
int woerter_sammeln(const zerleger& z, int flags, std::string_view text, std::vector<wort>& aus) {
    auto sammeln = [](void* ctx, int, const char* t, int n, int anfang, int ende) {
        static_cast<std::vector<wort>*>(ctx)->push_back({std::string(t, static_cast<std::size_t>(n)), anfang, ende});
        return SQLITE_OK;
    };
    return z.unten->art.xTokenize(z.innen, &aus, flags, text.data(), static_cast<int>(text.size()), sammeln);
}

int zerlegen(Fts5Tokenizer* t, void* ctx, int flags, const char* text, int n,
             int (*wort_melden)(void*, int, const char*, int, int, int)) {
    const auto& z = *reinterpret_cast<const zerleger*>(t);
    // A negative length counts as empty text; cast directly it would become a huge size.
    const std::string_view roh(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    std::vector<wort> gefaltet, ungefaltet;
    std::vector<int> woher;
    int kode = woerter_sammeln(z, flags, umlaute_falten(roh, &woher), gefaltet);
    if (kode != SQLITE_OK) return kode;
    // offsets as in the text given: a mark on the page covers the word as spelt
    auto zurueck = [&](int stelle) {
        // Offsets outside the map fall back to the end of the text. For "Öl" the folded "Oel" has
        // the map 0, 0, 2, 3, so the word's range 0 to 3 becomes bytes 0 to 3 of the original.
        return stelle >= 0 && static_cast<std::size_t>(stelle) < woher.size() ? woher[static_cast<std::size_t>(stelle)]
                                                                              : n;
    };
    for (wort& w : gefaltet) {
        w.anfang = zurueck(w.anfang);
        w.ende = zurueck(w.ende);
    }
    // Only an indexed text carries the second form. Folding joins no words and
    // splits none, so the words of both passes line up.
    const bool beide = !(flags & FTS5_TOKENIZE_QUERY);
    // These offsets need no mapping, since this run reads the original bytes.
    if (beide) kode = woerter_sammeln(z, flags, roh, ungefaltet);
    if (kode != SQLITE_OK) return kode;
    // If the counts ever differ, pairing by index would put words at wrong positions, so only the
    // folded forms are reported.
    const bool gleich = ungefaltet.size() == gefaltet.size();
    for (std::size_t i = 0; i < gefaltet.size(); ++i) {
        wort& w = gefaltet[i];
        eszett_falten(w.text);
        kode = wort_melden(ctx, 0, w.text.data(), static_cast<int>(w.text.size()), w.anfang, w.ende);
        if (kode != SQLITE_OK) return kode;
        if (!beide || !gleich) continue;
        wort& u = ungefaltet[i];
        eszett_falten(u.text);
        // "Straße" gives "strasse" in both runs and is reported once; "Malmö" gives "malmoe" and
        // then "malmo".
        if (u.text == w.text) continue;
        // The colocated flag keeps the word position from advancing, so phrase searches match with
        // either form.
        kode = wort_melden(ctx, FTS5_TOKEN_COLOCATED, u.text.data(), static_cast<int>(u.text.size()), u.anfang, u.ende);
        if (kode != SQLITE_OK) return kode;
    }
    return SQLITE_OK;
}

// FTS5 gives out its interface by writing it through a pointer bound under this exact type name.
// Without FTS5 the prepare fails; if the step writes nothing, api stays null.
fts5_api* fts5_von(sqlite3* db) {
    fts5_api* api = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &st, nullptr) != SQLITE_OK) return nullptr;
    sqlite3_bind_pointer(st, 1, &api, "fts5_api_ptr", nullptr);
    sqlite3_step(st);
    sqlite3_finalize(st);
    return api;
}

}  // namespace

std::string umlaute_falten(std::string_view text, std::vector<int>* woher) {
    std::string aus;
    aus.reserve(text.size());
    if (woher) woher->clear();
    auto setzen = [&](char erst, char zweit, std::size_t von) {
        aus += erst;
        aus += zweit;
        // Both result bytes map to the start of the source character, whether that took two bytes
        // or three.
        if (woher) woher->insert(woher->end(), 2, static_cast<int>(von));
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // a vowel and U+0308 COMBINING DIAERESIS
        if (i + 2 < text.size() && std::string_view("aouAOU").find(text[i]) != std::string_view::npos &&
            static_cast<unsigned char>(text[i + 1]) == 0xCC && static_cast<unsigned char>(text[i + 2]) == 0x88) {
            setzen(text[i], 'e', i);
            i += 3;
            continue;
        }
        char erst = 0, zweit = 'e';
        // A lone 0xC3 at the end of the text has no second byte to read and is copied as it is.
        if (b == 0xC3 && i + 1 < text.size()) {
            switch (static_cast<unsigned char>(text[i + 1])) {
                case 0xA4: erst = 'a'; break;               // ä
                case 0xB6: erst = 'o'; break;               // ö
                case 0xBC: erst = 'u'; break;               // ü
                case 0x84: erst = 'A'; break;               // Ä
                case 0x96: erst = 'O'; break;               // Ö
                case 0x9C: erst = 'U'; break;               // Ü
                case 0x9F: erst = 's', zweit = 's'; break;  // ß
                default: break;
            }
        }
        if (erst) {
            setzen(erst, zweit, i);
            i += 2;
            continue;
        }
        aus += text[i];
        if (woher) woher->push_back(static_cast<int>(i));
        ++i;
    }
    // One entry more than the result has bytes, so that the exclusive end of a last word can be
    // mapped too.
    if (woher) woher->push_back(static_cast<int>(text.size()));
    return aus;
}

bool wortzerlegung_anmelden(sqlite3* db) {
    fts5_api* api = fts5_von(db);
    if (!api) return false;
    auto u = std::make_unique<unicode61>();
    if (api->xFindTokenizer(api, "unicode61", &u->kontext, &u->art) != SQLITE_OK) return false;
    fts5_tokenizer art{erzeugen, loeschen, zerlegen};
    // From here the context is no longer owned by this function; the deleter passed with the
    // registration frees it.
    unicode61* kontext = u.release();
    return api->xCreateTokenizer(api, wortzerlegung_name, kontext, &art,
                                 [](void* k) { delete static_cast<unicode61*>(k); }) == SQLITE_OK;
}

}  // namespace orvendo::katalog
