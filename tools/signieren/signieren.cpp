// orvendo-signieren: the maker's side of the update service.
//   orvendo-signieren schluessel GEHEIM        new key pair; the secret key goes to the file
//                                              GEHEIM, the public key (the program's setting)
//                                              is printed
//   orvendo-signieren manifest GEHEIM DATEI VERSION [PLATTFORM]
//                                              writes the manifest DATEI.manifest (version,
//                                              platform, file name, size, SHA-256) and its
//                                              signature DATEI.manifest.sig: what the program
//                                              fetches beside the program file DATEI. The
//                                              platform is this build's unless given.
//   orvendo-signieren signieren GEHEIM DATEI   writes the detached signature DATEI.sig
//   orvendo-signieren pruefen OEFFENTLICH DATEI  checks DATEI against DATEI.manifest and its
//                                              signature as the program does (against
//                                              DATEI.sig when there is no manifest)
// Keys are hexadecimal text; signatures are the 64 raw bytes the program fetches.
#include <sodium.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "befehl.hpp"
#include "common/datei_ersetzen.hpp"
#include "update/manifest.hpp"
#include "update/signatur.hpp"
#include "update/versionsvergleich.hpp"

namespace {

// Reads in binary mode, since hash and signature are computed over exactly these bytes. An empty
// file gives an empty string; only a file that cannot be opened throws.
std::string lesen(const std::filesystem::path& p) {
    std::ifstream ein(p, std::ios::binary);
    if (!ein) throw std::runtime_error("nicht lesbar: " + p.string());
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

void schreiben(const std::filesystem::path& p, const std::string& inhalt) {
    std::ofstream aus(p, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    // Closing flushes the buffered rest before the state is tested. Left to the destructor, a full
    // disk at the last flush would go unnoticed.
    aus.close();
    if (!aus) throw std::runtime_error("nicht schreibbar: " + p.string());
}

template <std::size_t N>
std::string hex(const std::array<unsigned char, N>& daten) {
    // Two digits per byte plus the terminating zero that sodium_bin2hex writes: a 32-byte key
    // needs 65 characters.
    std::array<char, 2 * N + 1> text{};
    sodium_bin2hex(text.data(), text.size(), daten.data(), daten.size());
    return text.data();
}

// Turns the hex text written by "schluessel" back into the raw key. Trailing line ends have to go
// first: without an end pointer sodium_hex2bin fails on any character it cannot parse. A text that
// is too long fails there as well, while one that is too short decodes and is caught by comparing
// n with the key size.
std::array<unsigned char, crypto_sign_SECRETKEYBYTES> geheimer_schluessel(const std::filesystem::path& p) {
    std::string text = lesen(p);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> sk{};
    std::size_t n = 0;
    if (sodium_hex2bin(sk.data(), sk.size(), text.data(), text.size(), nullptr, &n, nullptr) != 0 ||
        n != sk.size())
        throw std::runtime_error("kein geheimer Schlüssel: " + p.string());
    return sk;
}

// One call after reading: befehl and its arguments as the subcommand took them.
int ausfuehren(const std::string& befehl, const std::vector<std::string>& w) {
    // The arguments where the first version of this tool had them: argv[2] on.
    std::vector<const char*> argv_liste{"", befehl.c_str()};
    // The list holds bare pointers into befehl and w, so both must stay unchanged as long as argv
    // is used.
    for (const auto& a : w) argv_liste.push_back(a.c_str());
    const int argc = static_cast<int>(argv_liste.size());
    const char* const* argv = argv_liste.data();
    // argc counts the empty program name and the command too, so one argument gives 3 and manifest
    // with its platform gives 6.
    if (befehl == "schluessel" && argc == 3) {
        std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> pk{};
        std::array<unsigned char, crypto_sign_SECRETKEYBYTES> sk{};
        crypto_sign_keypair(pk.data(), sk.data());
        // The secret key is readable by its owner only from its first byte on, and an
        // existing file is never overwritten: that could be the key of every release.
        const std::filesystem::path ziel = argv[2];
        // symlink_status does not follow links, so a dangling link under this name also counts as
        // taken.
        if (std::filesystem::exists(std::filesystem::symlink_status(ziel))) throw std::runtime_error("gibt es schon: " + ziel.string());
        std::string text = hex(sk) + "\n";
        sodium_memzero(sk.data(), sk.size());
        // The key goes into a file of its own first and gets its final name afterwards. The
        // target's own directory is passed because a hard link cannot cross file systems; a bare
        // file name has no parent path and uses ".".
        const auto neu = orvendo::common::neu_schreiben(ziel.has_parent_path() ? ziel.parent_path() : ".",
                                                        ziel.filename().string(), text,
                                                        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // Wiped before the error check, so the hex text is cleared whether or not the writing
        // succeeded.
        sodium_memzero(text.data(), text.size());
        if (neu.fehler) throw std::runtime_error("nicht schreibbar: " + ziel.string() + ": " + neu.fehler.message());
        std::error_code fehler;
        // A link is used rather than a rename, which would replace an existing file on POSIX
        // systems.
        std::filesystem::create_hard_link(neu.pfad, ziel, fehler);  // fails when the name was taken meanwhile
        // Runs before the link's result is looked at, so the first name disappears in both cases.
        // After a successful link the content lives on under ziel.
        std::filesystem::remove(neu.pfad);
        if (fehler) throw std::runtime_error("nicht schreibbar: " + ziel.string() + ": " + fehler.message());
        // The public key is printed only once its secret half is stored under the final name.
        std::cout << hex(pk) << "\n";
        return 0;
    }
    if (befehl == "manifest" && (argc == 5 || argc == 6)) {
        namespace u = orvendo::update;
        const std::filesystem::path datei = argv[3];
        // Size and hash below both come from this one reading and so describe the same bytes.
        const std::string inhalt = lesen(datei);
        const std::string version = argv[4];
        // The program offers only a version text it can compare.
        if (!u::ist_neuer(version, "0")) throw std::runtime_error("keine Version: " + version);
        // Only the file name is recorded, without its directory: for "bau/x.bin" the manifest says
        // "x.bin", the same form that "pruefen" compares with.
        const u::manifest m{version, argc == 6 ? argv[5] : std::string(u::eigene_plattform),
                            datei.filename().string(), inhalt.size(), u::sha256_hex(inhalt)};
        // This string is both signed and written. Building or formatting it a second time could
        // change a byte and break the signature.
        const std::string text = u::manifest_text(m);
        auto sk = geheimer_schluessel(argv[2]);
        // The signature has a fixed length, so the buffer is sized beforehand and no length is
        // asked for (nullptr).
        std::string sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(text.data()), text.size(), sk.data());
        sodium_memzero(sk.data(), sk.size());
        // The suffix is appended to the whole name and replaces no extension: "x.bin" becomes
        // "x.bin.manifest".
        schreiben(std::string(argv[3]) + ".manifest", text);
        schreiben(std::string(argv[3]) + ".manifest.sig", sig);
        std::cout << text;
        return 0;
    }
    // Once a manifest exists it decides alone, and DATEI.sig is not consulted. If the manifest's
    // signature cannot be read, lesen throws and the call ends with 1 instead of falling back.
    if (befehl == "pruefen" && argc == 4 && std::filesystem::exists(std::string(argv[3]) + ".manifest")) {
        namespace u = orvendo::update;
        const std::filesystem::path datei = argv[3];
        const std::string text = lesen(std::string(argv[3]) + ".manifest");
        // grund keeps the first reason for failure, and empty means that everything has held so
        // far. Each later check runs only while it is empty, so a bad signature is reported ahead
        // of anything the manifest says.
        std::string grund = u::signatur_pruefen(text, lesen(std::string(argv[3]) + ".manifest.sig"), argv[2]);
        const auto m = u::manifest_lesen(text);
        // From here on an empty grund implies that m has a value, which the dereferences below
        // rely on.
        if (grund.empty() && !m) grund = "Manifest unlesbar";
        // A validly signed manifest of another file, copied beside this one, is refused here by
        // its name.
        if (grund.empty() && m->datei != datei.filename().string()) grund = "Manifest für die Datei " + m->datei;
        if (grund.empty()) grund = u::datei_pruefen(*m, lesen(datei));
        if (!grund.empty()) {
            std::cerr << grund << "\n";
            return 1;
        }
        std::cout << "ok " << m->version << " " << m->plattform << "\n";
        return 0;
    }
    // Signs the raw bytes of the file itself, without version, platform or name.
    if (befehl == "signieren" && argc == 4) {
        auto sk = geheimer_schluessel(argv[2]);
        const std::string datei = lesen(argv[3]);
        std::string sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(datei.data()), datei.size(), sk.data());
        sodium_memzero(sk.data(), sk.size());
        schreiben(std::string(argv[3]) + ".sig", sig);
        return 0;
    }
    // Reached only when there is no manifest beside the file, because the branch above takes the
    // other case.
    if (befehl == "pruefen" && argc == 4) {
        const std::string grund =
            orvendo::update::signatur_pruefen(lesen(argv[3]), lesen(std::string(argv[3]) + ".sig"), argv[2]);
        if (!grund.empty()) {
            std::cerr << grund << "\n";
            return 1;
        }
        std::cout << "ok\n";
        return 0;
    }
    // No branch matched both the name and the number of arguments.
    return orvendo::werkzeug::ende::aufruf;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Die Seite des Herstellers beim Update-Dienst: Schlüssel, Manifeste und Signaturen.\n"
                 "Schlüssel sind Hex-Text, Signaturen die 64 Bytes, die das Programm lädt."};
    orvendo::werkzeug::befehl_einrichten(app, "orvendo-signieren");
    app.footer("Rückgabewerte: 0 erledigt (pruefen: die Prüfung hält); 1 Prüfung fehlgeschlagen oder\n"
               "Datei nicht lesbar oder schreibbar; 2 Aufruf fehlerhaft.");
    // Zero subcommands are let through the parser so that the message further down can list the
    // commands.
    app.require_subcommand(0, 1);
    struct unterbefehl {
        const char* name;
        const char* text;
        std::vector<std::pair<const char*, const char*>> argumente;  // the last one may be left out where marked "[...]"
        // How many leading arguments are required: 3 of the 4 for manifest, where the platform may
        // be missing.
        std::size_t mindestens;
    };
    const unterbefehl befehle[] = {
        {"schluessel", "neues Schlüsselpaar: der geheime Schlüssel kommt in die Datei GEHEIM\n(nur für ihren Besitzer lesbar, nie überschrieben), der öffentliche\n(die Einstellung des Programms) wird ausgegeben",
         {{"GEHEIM", "Datei für den geheimen Schlüssel"}}, 1},
        {"manifest", "schreibt DATEI.manifest (Version, Plattform, Dateiname, Größe, SHA-256)\nund seine Signatur DATEI.manifest.sig: was das Programm neben der\nProgrammdatei DATEI lädt",
         {{"GEHEIM", "Datei des geheimen Schlüssels"}, {"DATEI", "die Programmdatei"}, {"VERSION", "ihre Version"},
          {"PLATTFORM", "Vorgabe: die dieses Baus"}}, 3},
        {"signieren", "schreibt die abgesetzte Signatur DATEI.sig",
         {{"GEHEIM", "Datei des geheimen Schlüssels"}, {"DATEI", "die zu signierende Datei"}}, 2},
        {"pruefen", "prüft DATEI gegen DATEI.manifest und seine Signatur wie das Programm\n(gegen DATEI.sig, wo es kein Manifest gibt)",
         {{"OEFFENTLICH", "der öffentliche Schlüssel (Hex)"}, {"DATEI", "die zu prüfende Datei"}}, 2},
    };
    std::vector<std::vector<std::string>> werte(std::size(befehle));
    for (std::size_t b = 0; b < std::size(befehle); ++b) {
        CLI::App* u = app.add_subcommand(befehle[b].name, befehle[b].text);
        // The options bind to these strings by reference, so both vectors must have their final
        // size before add_option. Growing them between here and the parsing would leave the
        // options writing into freed memory.
        werte[b].resize(befehle[b].argumente.size());
        for (std::size_t a = 0; a < befehle[b].argumente.size(); ++a)
            u->add_option(befehle[b].argumente[a].first, werte[b][a], befehle[b].argumente[a].second)->type_name("");
    }
    // A value here is the exit code of a call that ends with the parsing.
    if (const auto ende = orvendo::werkzeug::befehl_lesen(app, argc, argv)) return *ende;
    // Must come before any other libsodium call. It returns 1 when already initialised, so only
    // negative values are failures.
    if (sodium_init() < 0) return 1;
    // The table's size stands for "no command chosen", as no index reaches it.
    std::size_t gewaehlt = std::size(befehle);
    for (std::size_t b = 0; b < std::size(befehle); ++b)
        if (app.got_subcommand(befehle[b].name)) gewaehlt = b;
    if (gewaehlt == std::size(befehle))
        return orvendo::werkzeug::aufruf_fehler(app, "kein Befehl genannt: schluessel, manifest, signieren oder pruefen");
    std::vector<std::string>& w = werte[gewaehlt];
    const auto* u = app.get_subcommand(befehle[gewaehlt].name);
    // Positional arguments fill up in order, so the last one given also tells how many there are.
    // "manifest k x.bin" gives 2, which is below 3, and the message names argumente[2], VERSION.
    std::size_t genannt = 0;
    for (std::size_t a = 0; a < w.size(); ++a)
        if (u->count(befehle[gewaehlt].argumente[a].first) > 0) genannt = a + 1;
    if (genannt < befehle[gewaehlt].mindestens)
        return orvendo::werkzeug::aufruf_fehler(
            *u, std::string(befehle[gewaehlt].name) + " braucht " + befehle[gewaehlt].argumente[genannt].first);
    // Drops the slots that were not given, since ausfuehren tells the forms apart by count:
    // manifest without a platform arrives there as argc 5, not 6 with an empty platform.
    w.resize(genannt);
    try {
        return ausfuehren(befehle[gewaehlt].name, w);
    } catch (const std::exception& fehler) {
        // Errors thrown while reading, writing or decoding a key end with 1, the same code as a
        // failed check; the text on stderr tells them apart.
        std::cerr << fehler.what() << "\n";
        return 1;
    }
}
