/*
 * Runs update_pruefen from the version check to the replaced program file, against a local server
 * or a folder of files. The fixture points the settings at the server, a fresh key and a temporary
 * program folder. A test then alters the planned answers, the settings or the folder, sets the
 * user's answers, makes the call and looks at the messages, the state, the recorded requests and
 * the files. Plans and settings must stand before the call. The three failure tables share one
 * pattern: one row changes one thing, and the old program must come through intact.
 */
#include "update/update_pruefen.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <optional>

#include "support/dateigroesse_grenze.hpp"
#include "support/fake_oberflaeche.hpp"
#include "pruef_server.hpp"
#include "update/installation.hpp"
#include "update/manifest.hpp"
#include "update_hilfe.hpp"

namespace orvendo::update {
namespace {

using test::datei_lesen;
using test::datei_schreiben;
using test::geplante_antwort;
namespace fs = std::filesystem;
using std::string_literals::operator""s;

// The message texts are compared literally, including the \r used as a line break. For the two
// error messages only the frame is fixed; the reason stands between the brackets.
const std::string erfolg_text =
    "Ein Update wurde erfolgreich heruntergeladen und installiert. Um die Änderungen anzuwenden, "
    "müssen Sie das Programm neu starten.";
const std::string aktuell_text = "Ihr Orvendo ist auf dem neuesten Stand.";
const std::string fehler_anfang = "Beim Herunterladen des Updates ist ein Fehler (";
const std::string fehler_ende = ") aufgetreten.\rBitte versuchen Sie es später noch einmal.";
const std::string unerreichbar_anfang = "Der Update-Dienst konnte nicht erreicht werden (";
const std::string unerreichbar_ende = ").\rBitte versuchen Sie es später noch einmal.";

std::string frage_text(const std::string& version) {
    return "Der neue Orvendo Version " + version + " ist verfügbar.\rIhre momentane Version ist 1.44.1029." +
           "\r\rWollen Sie das Update jetzt durchführen?";
}

// Mode 0755. Both a failed and a successful update must leave the program file with exactly these
// permissions.
constexpr fs::perms ausfuehrbar = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec;

// A program folder holding the running program "orvendo" (content "alt"), a server with
// the update service, and settings that point at both.
class update_fixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A proxy from the environment must not come between the test and its server.
        ::setenv("no_proxy", "127.0.0.1", 1);
        ::setenv("NO_PROXY", "127.0.0.1", 1);
        // Three bytes are enough: the tests compare content and never start the file.
        datei_schreiben(programm, "alt");
        fs::permissions(programm, ausfuehrbar);
        e.version_ort = server.adresse("/version.txt");
        e.programm_ort = server.adresse("/orvendo");
        // The public half of the same pair that signs the manifests below, so an unchanged fixture
        // verifies.
        e.schluessel = schluessel.hex();
        e.programm_datei = programm;
        e.version_grenzen.zeitlimit_ms = 5000;
        e.programm_grenzen.zeitlimit_ms = 5000;
    }

    // Plans a complete, valid update with four answers: version, program, manifest and signature.
    // The s suffix keeps the bytes behind the NUL: the default content is 6 bytes long, where a
    // plain literal would end after 4. The version answer ends in CRLF, which has to be stripped
    // before it is shown.
    void neue_version_planen(const std::string& neu = "NEU\x7f\x00\xff"s) {
        server.planen("/version.txt", {200, "1.45.0101\r\n"});
        server.planen("/orvendo", {200, neu});
        manifest_planen(manifest_text(manifest_fuer(neu)));
    }

    // The manifest the maker publishes with `inhalt` as the program file "orvendo".
    static manifest manifest_fuer(std::string_view inhalt, const std::string& datei = "orvendo") {
        // Size and checksum are computed from the content, so the manifest fits until a test
        // changes a field.
        return {"1.45.0101", std::string(eigene_plattform), datei, inhalt.size(), sha256_hex(inhalt)};
    }
    // The signature covers the very bytes that are served. Text changed after signing would fail
    // on the signature and not on the field a test wants to check.
    void manifest_planen(const std::string& text) {
        server.planen("/orvendo.manifest", {200, text});
        server.planen("/orvendo.manifest.sig", {200, schluessel.signieren(text)});
    }

    // The old program is in place, nothing else was left in its folder.
    void unberuehrt() {
        EXPECT_EQ(datei_lesen(programm), "alt");
        EXPECT_EQ(fs::status(programm).permissions(), ausfuehrbar);
        for (const auto& eintrag : fs::directory_iterator(ordner.pfad)) {
            const std::string name = eintrag.path().filename().string();
            // Only names like those of the program and its backup count as leftovers, so files a
            // test puts there itself, such as gross.txt or rohr, do not disturb. Folders are let
            // through because one test occupies the backup name with a folder.
            const bool unsere = name.starts_with("orvendo") || name.starts_with("Orvendo_");
            EXPECT_TRUE(name == "orvendo" || !unsere || eintrag.is_directory()) << name;
        }
    }

    // The blank after the path matters: without it a request for /orvendo.manifest would count as
    // one for /orvendo.
    bool angefragt(const std::string& pfad) const {
        for (const auto& a : server.anfragen())
            if (a.starts_with("GET " + pfad + " ")) return true;
        return false;
    }

    // Must stay ahead of the two paths below, whose initialisers read it; members are initialised
    // in the order of declaration.
    test::temp_ordner ordner;
    fs::path programm = ordner.pfad / "orvendo";
    // The backup carries the version that was running, not the new one.
    fs::path sicherung = ordner.pfad / "Orvendo_1.44.1029";
    test::pruef_server server;
    test::schluesselpaar schluessel;
    test::fake_oberflaeche ui;
    update_zustand z;
    update_einstellungen e;
};

// ---- The whole way: offer, download, verify, install, and the checks after it.

enum class quelle { netz, datei };

// The same expectations hold for a service reached over HTTP and for one given as plain file
// paths.
class installiert : public update_fixture, public ::testing::WithParamInterface<quelle> {};

TEST_P(installiert, neue_version_mit_gueltiger_signatur) {
    // Eight bytes with a NUL, a byte above 127 and a CRLF, so a transfer that treats the program
    // as text would be noticed.
    const std::string neu = "NEU\x7f\x00\xff\r\n"s;
    if (GetParam() == quelle::netz) {
        neue_version_planen(neu);
    } else {
        const fs::path dienst = ordner.pfad / "dienst";  // the service as a folder of files
        fs::create_directory(dienst);
        datei_schreiben(dienst / "version.txt", "1.45.0101\n");
        datei_schreiben(dienst / "neu.bin", neu);
        // The manifest names the file as the service offers it, "neu.bin", although it is
        // installed as "orvendo". Manifest and signature lie beside it under its name with
        // .manifest and .manifest.sig added.
        const std::string text = manifest_text(manifest_fuer(neu, "neu.bin"));
        datei_schreiben(dienst / "neu.bin.manifest", text);
        datei_schreiben(dienst / "neu.bin.manifest.sig", schluessel.signieren(text));
        e.version_ort = (dienst / "version.txt").string();
        e.programm_ort = (dienst / "neu.bin").string();
    }
    ui.antworten = {antwort::ja};

    update_pruefen(z, ui, e);

    // The question and the success message, nothing between them.
    ASSERT_EQ(ui.meldungen.size(), 2u);
    EXPECT_EQ(ui.meldungen[0].text, frage_text("1.45.0101"));
    EXPECT_EQ(ui.meldungen[0].titel, "Update verfügbar...");
    EXPECT_EQ(ui.meldungen[0].s, symbol::information);
    EXPECT_EQ(ui.meldungen[0].k, knoepfe::ja_nein);
    EXPECT_EQ(ui.meldungen[1].text, erfolg_text);
    EXPECT_EQ(ui.meldungen[1].titel, "Update erfolgreich...");
    EXPECT_EQ(ui.meldungen[1].s, symbol::information);

    EXPECT_EQ(datei_lesen(programm), neu);
    EXPECT_EQ(fs::status(programm).permissions(), ausfuehrbar);
    // The replaced program is kept, byte for byte, under the backup name.
    EXPECT_EQ(datei_lesen(sicherung), "alt");
    EXPECT_TRUE(z.update_installiert);
    EXPECT_FALSE(z.update_laeuft);
    // Both sources end the version in a line break; the stored text has none.
    EXPECT_EQ(z.neue_version, "1.45.0101");

    // Every further check of this run reports the success and offers nothing.
    ui.antworten = {antwort::ja};
    // The state of the first call is carried over. A yes is ready again, so an offer made by
    // mistake would go on to a second installation and raise the message count.
    update_pruefen(z, ui, e);
    ASSERT_EQ(ui.meldungen.size(), 3u);
    EXPECT_EQ(ui.meldungen[2].text, erfolg_text);
    EXPECT_EQ(ui.meldungen[2].titel, "Update erfolgreich...");
    EXPECT_EQ(datei_lesen(programm), neu);

    if (GetParam() == quelle::netz) {
        const auto anfragen = server.anfragen();
        // The order matters as well as the count: manifest and signature come before the program,
        // whose permitted size depends on the manifest.
        ASSERT_EQ(anfragen.size(), 6u);  // version, manifest, its signature, program, version, version
        EXPECT_TRUE(anfragen[1].starts_with("GET /orvendo.manifest "));
        EXPECT_TRUE(anfragen[2].starts_with("GET /orvendo.manifest.sig "));
        EXPECT_TRUE(anfragen[3].starts_with("GET /orvendo "));
        // The no-cache headers ask caches on the way not to answer from an old copy without
        // checking it with the server; an outdated version text would hide an update.
        for (const auto& a : anfragen) {
            EXPECT_NE(a.find("User-Agent: Kestrin:HTTP\r\n"), std::string::npos) << a;
            EXPECT_NE(a.find("Cache-Control: no-cache\r\n"), std::string::npos) << a;
            EXPECT_NE(a.find("Pragma: no-cache\r\n"), std::string::npos) << a;
        }
    }
}

// The suffix of a test name has to be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(update, installiert, ::testing::Values(quelle::netz, quelle::datei),
                         [](const auto& info) { return info.param == quelle::netz ? "netz" : "datei"; });

// ---- Version answers that offer nothing.

enum class erwartet { aktuell, unerreichbar };
// Says where the version address leads. Anything but server replaces the address, so the planned
// answer is then not used.
enum class ort { server, nicht_eingestellt, gesperrter_port, fehlende_datei, grosse_datei, fifo };

struct versions_fall {
    const char* name;
    geplante_antwort antwort;
    erwartet ergebnis;
    // An empty string is found in any text, so a row without a reason only demands that there is
    // one.
    std::string grund = {};  // part of the reason shown for an unreachable service
    ort wo = ort::server;
    long zeitlimit_ms = 5000;
};

class versionsantwort : public update_fixture, public ::testing::WithParamInterface<versions_fall> {};

// A version that is not newer and a service that cannot be read must both end in one message,
// without the program being requested.
TEST_P(versionsantwort, bietet_nichts_an) {
    const versions_fall& f = GetParam();
    // The complete update is planned first and only the version answer is then replaced. If
    // nothing is offered, the reason lies in that answer and not in a missing program or manifest.
    neue_version_planen();
    server.planen("/version.txt", f.antwort);
    // Holds its port for the whole test, so no other process can start listening there and turn
    // the refusal into an answer.
    test::gesperrter_port gesperrt;
    switch (f.wo) {
        case ort::server: break;
        case ort::nicht_eingestellt: e.version_ort.clear(); break;
        case ort::gesperrter_port: e.version_ort = gesperrt.adresse("/version.txt"); break;
        case ort::fehlende_datei: e.version_ort = (ordner.pfad / "fehlt.txt").string(); break;
        case ort::grosse_datei:
            // 9 characters and 8192 blanks make 8201 bytes, above the limit of 4096. The text
            // starts with a newer version, so cutting it off and reading the start would produce
            // an offer.
            datei_schreiben(ordner.pfad / "gross.txt", "1.45.0101" + std::string(8192, ' '));
            e.version_ort = (ordner.pfad / "gross.txt").string();
            break;
        case ort::fifo:  // never waited on
            // Opening a FIFO for reading normally blocks until a writer appears, and here none
            // ever does.
            ASSERT_EQ(::mkfifo((ordner.pfad / "rohr").c_str(), 0600), 0);
            e.version_ort = (ordner.pfad / "rohr").string();
            break;
    }
    e.version_grenzen.zeitlimit_ms = f.zeitlimit_ms;
    // Should an offer appear after all, the yes leads on to the download, which the check on
    // /orvendo below would catch.
    ui.antworten = {antwort::ja};

    update_pruefen(z, ui, e);

    ASSERT_EQ(ui.meldungen.size(), 1u);
    const auto& m = ui.meldungen[0];
    if (f.ergebnis == erwartet::aktuell) {
        EXPECT_EQ(m.text, aktuell_text);
        EXPECT_EQ(m.titel, "Glückwunsch...");
        EXPECT_EQ(m.s, symbol::information);
    } else {
        EXPECT_TRUE(m.text.starts_with(unerreichbar_anfang)) << m.text;
        EXPECT_TRUE(m.text.ends_with(unerreichbar_ende)) << m.text;
        EXPECT_NE(m.text.find(f.grund), std::string::npos) << m.text;
        // Longer than the two frame parts together means that the brackets are not empty.
        EXPECT_GT(m.text.size(), unerreichbar_anfang.size() + unerreichbar_ende.size());
        EXPECT_EQ(m.titel, "Fehler...");
        EXPECT_EQ(m.s, symbol::warnung);
    }
    EXPECT_EQ(m.k, knoepfe::ok);
    EXPECT_FALSE(angefragt("/orvendo"));
    EXPECT_FALSE(z.update_installiert);
    EXPECT_FALSE(z.update_laeuft);
    unberuehrt();
}

// Versions are compared number by number: "1.5" is greater than "1.44.1029" as text, but 5 is less
// than 44, so it counts as older. Text that is no version, such as an HTML page sent with status
// 200, means up to date and not an error. "abgeschnitten" announces 100 bytes and sends 4.
// "riesig_ohne_laenge" adds 64 MiB without a length, so the limit has to act while receiving.
// "langsam" waits 3000 ms against a limit of 300.
const versions_fall versions_faelle[] = {
    {"gleich", {200, "1.44.1029\n"}, erwartet::aktuell},
    {"aelter", {200, "1.44.1028"}, erwartet::aktuell},
    {"text_groesser_zahl_kleiner", {200, "1.5"}, erwartet::aktuell},
    {"elf_zeichen", {200, "1.100.00000"}, erwartet::aktuell},
    {"html_fehlerseite", {200, "<html><body>Wartung</body></html>"}, erwartet::aktuell},
    {"kurzes_html", {200, "<h1>2</h1>"}, erwartet::aktuell},
    {"binaer", {200, "\x7f" "ELF\x02\x01\x01"}, erwartet::aktuell},
    {"leer", {200, ""}, erwartet::unerreichbar, "leere Antwort"},
    // libcurl's English text follows the German one
    {"nicht_gefunden", {404, "1.45.0101"}, erwartet::unerreichbar, "(Datei auf dem Server nicht gefunden, HTTP-Status 404: "},
    {"serverfehler", {500, "1.45.0101"}, erwartet::unerreichbar, "(Fehler auf dem Server, HTTP-Status 500: "},
    {"abgeschnitten", {200, "1.45", 100}, erwartet::unerreichbar},
    {"riesig_ohne_laenge", {200, "1.45.0101", 0, std::size_t{64} << 20}, erwartet::unerreichbar, "größer als 4096"},
    {"riesig_mit_laenge", {200, std::string(8192, '1')}, erwartet::unerreichbar, "größer als 4096"},
    // A redirect may not turn the address into a local file.
    {"umleitung_auf_datei", {302, "", 0, 0, 0, "Location: file:///etc/hostname\r\n"}, erwartet::unerreichbar,
     "(Adresse oder Weiterleitung mit nicht erlaubtem Protokoll: "},
    {"langsam", {200, "1.45.0101", 0, 0, 3000}, erwartet::unerreichbar, "(Zeitüberschreitung: ", ort::server, 300},
    {"nicht_eingestellt", {}, erwartet::unerreichbar, "keine Adresse eingestellt", ort::nicht_eingestellt},
    {"verbindung_abgelehnt", {}, erwartet::unerreichbar, "(Verbindung abgelehnt: ", ort::gesperrter_port},
    {"datei_fehlt", {}, erwartet::unerreichbar, "", ort::fehlende_datei},
    {"datei_riesig", {}, erwartet::unerreichbar, "größer als 4096", ort::grosse_datei},
    {"fifo", {}, erwartet::unerreichbar, "", ort::fifo},
};

INSTANTIATE_TEST_SUITE_P(update, versionsantwort, ::testing::ValuesIn(versions_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Download and signature failures: the download error, and the old program stays.

// ---- Manifest, signature and download failures: the download error, and the old
// program stays. The manifest is what the maker signed; the tests change it as
// whoever controls the service's answers might: an older release, another
// platform's build, another file.

enum class signatur { gut, fremder_schluessel, fehlt, verstuemmelt, kein_manifest };

struct download_fall {
    const char* name;
    geplante_antwort programm;
    signatur sig;
    std::string grund;  // part of the reason in the message
    // Rows that pass {} here or for manifest_aendern replace the default with an empty function,
    // which is why both are tested before the call.
    std::function<void(update_einstellungen&)> einstellen = [](update_einstellungen&) {};
    std::function<void(manifest&)> manifest_aendern = [](manifest&) {};
    // Replaces the generated manifest and is signed like it, so the failure comes from reading the
    // text and not from the signature.
    std::optional<std::string> manifest_roh = std::nullopt;  // a text that is no manifest
};

class download : public update_fixture, public ::testing::WithParamInterface<download_fall> {};

// The version is always newer and the answer is yes, so the offer appears in every row and the
// fault shows only afterwards.
TEST_P(download, scheitert_und_laesst_das_programm_stehen) {
    const download_fall& f = GetParam();
    server.planen("/version.txt", {200, "1.45.0101"});
    server.planen("/orvendo", f.programm);
    // Built from the body that is really served. With "NEU" it states 3 bytes and the matching
    // checksum.
    manifest m = manifest_fuer(f.programm.koerper);
    if (f.manifest_aendern) f.manifest_aendern(m);
    // The text is fixed before signing, so a changed manifest still carries a valid signature and
    // has to be refused for its content.
    const std::string text = f.manifest_roh.value_or(manifest_text(m));
    // A second, complete key pair: its signature is well formed and fails only because the
    // settings hold the other key.
    test::schluesselpaar fremd;
    if (f.sig != signatur::kein_manifest) server.planen("/orvendo.manifest", {200, text});
    switch (f.sig) {
        case signatur::gut: server.planen("/orvendo.manifest.sig", {200, schluessel.signieren(text)}); break;
        case signatur::fremder_schluessel: server.planen("/orvendo.manifest.sig", {200, fremd.signieren(text)}); break;
        // Nothing is planned for the signature, so the server answers 404.
        case signatur::fehlt: break;
        case signatur::verstuemmelt:
            // Dropping the first byte leaves 63 of 64, which is refused as damaged before it can
            // count as a wrong signature.
            server.planen("/orvendo.manifest.sig", {200, schluessel.signieren(text).substr(1)});
            break;
        case signatur::kein_manifest: server.planen("/orvendo.manifest.sig", {200, schluessel.signieren(text)}); break;
    }
    // Runs after all planning, so it may change the key or an address without affecting what was
    // signed and served.
    if (f.einstellen) f.einstellen(e);
    ui.antworten = {antwort::ja};

    update_pruefen(z, ui, e);

    ASSERT_EQ(ui.meldungen.size(), 2u);
    EXPECT_EQ(ui.meldungen[0].titel, "Update verfügbar...");
    const auto& meldung = ui.meldungen[1];
    EXPECT_TRUE(meldung.text.starts_with(fehler_anfang)) << meldung.text;
    EXPECT_TRUE(meldung.text.ends_with(fehler_ende)) << meldung.text;
    EXPECT_NE(meldung.text.find(f.grund), std::string::npos) << meldung.text;
    EXPECT_GT(meldung.text.size(), fehler_anfang.size() + fehler_ende.size());
    EXPECT_EQ(meldung.titel, "Fehler...");
    EXPECT_EQ(meldung.s, symbol::warnung);
    EXPECT_FALSE(z.update_installiert);
    EXPECT_FALSE(z.update_laeuft);
    unberuehrt();

    // Nothing was installed, so the next check offers the update again.
    update_pruefen(z, ui, e);
    // Three messages in all: the second check gets as far as the question, so the failure has left
    // no state that blocks a new attempt.
    ASSERT_EQ(ui.meldungen.size(), 3u);
    EXPECT_EQ(ui.meldungen[2].titel, "Update verfügbar...");
}

// Several rows are tuned to reach one check only. "ALT" is as long as "NEU", so the size fits and
// the checksum has to object. A stated size of 4 lets the 3 bytes download and fails in the size
// comparison, while a stated size of 3 for 4096 bytes stops the download itself. In
// "programm_zu_gross" the manifest correctly states 4096, yet the limit of 1024 from the settings
// holds. Removing two hex digits shortens the key by one byte.
const download_fall download_faelle[] = {
    {"signatur_fremder_schluessel", {200, "NEU"}, signatur::fremder_schluessel, "Signatur ungültig"},
    {"signatur_fehlt", {200, "NEU"}, signatur::fehlt, "Signatur: "},
    {"signatur_verstuemmelt", {200, "NEU"}, signatur::verstuemmelt, "Signatur fehlt oder ist beschädigt"},
    {"manifest_fehlt", {200, "NEU"}, signatur::kein_manifest, "Manifest: "},
    {"manifest_unlesbar", {200, "NEU"}, signatur::gut, "Manifest unlesbar", {}, {}, "version 1.45.0101\n"},
    {"schluessel_kein_hex", {200, "NEU"}, signatur::gut, "ungültiger öffentlicher Schlüssel",
     [](update_einstellungen& e) { e.schluessel = "kein Schlüssel"; }},
    {"schluessel_zu_kurz", {200, "NEU"}, signatur::gut, "ungültiger öffentlicher Schlüssel",
     [](update_einstellungen& e) { e.schluessel.pop_back(); e.schluessel.pop_back(); }},
    // A genuine older release offered under a newer version text.
    {"aeltere_version", {200, "NEU"}, signatur::gut, "Manifest nennt Version 1.43.0001 statt 1.45.0101", {},
     [](manifest& m) { m.version = "1.43.0001"; }},
    {"andere_plattform", {200, "NEU"}, signatur::gut, "Programm für amiga-m68k", {},
     [](manifest& m) { m.plattform = "amiga-m68k"; }},
    {"andere_datei", {200, "NEU"}, signatur::gut, "Manifest für die Datei orvendo-werkzeug", {},
     [](manifest& m) { m.datei = "orvendo-werkzeug"; }},
    {"anderer_inhalt", {200, "NEU"}, signatur::gut, "Prüfsumme der Datei stimmt nicht", {},
     [](manifest& m) { m.sha256 = sha256_hex("ALT"); }},
    {"andere_groesse", {200, "NEU"}, signatur::gut, "Größe der Datei stimmt nicht", {},
     [](manifest& m) { m.groesse = 4; }},
    // The download may be no larger than the manifest says.
    {"programm_groesser_als_manifest", {200, std::string(4096, 'N')}, signatur::gut, "größer als 3", {},
     [](manifest& m) { m.groesse = 3; }},
    {"programm_fehlt", {404, "NEU"}, signatur::gut, "404"},
    {"programm_leer", {200, ""}, signatur::gut, "leere Antwort"},
    {"programm_abgeschnitten", {200, "NEU", 1000}, signatur::gut, ""},
    {"programm_zu_gross", {200, std::string(4096, 'N')}, signatur::gut, "größer als 1024",
     [](update_einstellungen& e) { e.programm_grenzen.hoechstens = 1024; }},
    {"programm_langsam", {200, "NEU", 0, 0, 3000}, signatur::gut, "",
     [](update_einstellungen& e) { e.programm_grenzen.zeitlimit_ms = 300; }},
    {"programm_ort_nicht_eingestellt", {200, "NEU"}, signatur::gut, "keine Adresse eingestellt",
     [](update_einstellungen& e) { e.programm_ort.clear(); }},
};

INSTANTIATE_TEST_SUITE_P(update, download, ::testing::ValuesIn(download_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Installation failures after a good download: the old program file stays.

struct installations_fall {
    const char* name;
    // Called after the fixture is set up and before the check, with the path of the program file.
    std::function<void(const fs::path& programm)> sabotieren;
    bool sicherung_ist_ordner = false;  // the sabotage itself occupies the backup name
};

class installation_scheitert : public update_fixture,
                               public ::testing::WithParamInterface<installations_fall> {};

// Download and signature are in order here, so the failure arises while the files are being
// exchanged and the old program has to be in its place afterwards.
TEST_P(installation_scheitert, alte_datei_bleibt) {
    const installations_fall& f = GetParam();
    neue_version_planen();
    f.sabotieren(programm);
    ui.antworten = {antwort::ja};

    update_pruefen(z, ui, e);

    ASSERT_EQ(ui.meldungen.size(), 2u);
    const auto& m = ui.meldungen[1];
    EXPECT_TRUE(m.text.starts_with(fehler_anfang)) << m.text;
    EXPECT_TRUE(m.text.ends_with(fehler_ende)) << m.text;
    EXPECT_GT(m.text.size(), fehler_anfang.size() + fehler_ende.size());
    EXPECT_EQ(m.titel, "Fehler...");
    EXPECT_EQ(m.s, symbol::warnung);
    EXPECT_FALSE(z.update_installiert);
    unberuehrt();
    // The backup name holds the folder made by the sabotage or no folder at all.
    EXPECT_EQ(fs::is_directory(sicherung), f.sicherung_ist_ordner);
}

const installations_fall installations_faelle[] = {
    // The backup name is a folder with content: the program file cannot be renamed.
    {"umbenennen_scheitert",
     [](const fs::path& p) {
         // Takes the name from the same function as the program, so the obstacle lies exactly
         // where the backup would go.
         const fs::path s = sicherungs_name(p, "1.44.1029");
         fs::create_directory(s);
         // With a file inside, the folder cannot be cleared away by a plain remove either.
         datei_schreiben(s / "belegt", "x");
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(update, installation_scheitert, ::testing::ValuesIn(installations_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(update_fixture, schreibgeschuetzter_ordner) {
    neue_version_planen();
    // Reading and entering stay allowed, because the checks afterwards list the folder and read
    // the program. The destructor of temp_ordner gives the write permission back.
    fs::permissions(ordner.pfad, fs::perms::owner_read | fs::perms::owner_exec);
    // Root is not bound by these permissions, and the update would succeed; trying to create a
    // file shows this more directly than asking for the user.
    if (std::ofstream(ordner.pfad / "probe")) GTEST_SKIP() << "this user writes into read-only folders";
    ui.antworten = {antwort::ja};

    update_pruefen(z, ui, e);

    ASSERT_EQ(ui.meldungen.size(), 2u);
    EXPECT_TRUE(ui.meldungen[1].text.starts_with(fehler_anfang)) << ui.meldungen[1].text;
    EXPECT_EQ(ui.meldungen[1].titel, "Fehler...");
    unberuehrt();
}

// A full disk, made by a file size limit that holds for root too: the new file cannot
// be written whole.
TEST_F(update_fixture, volle_platte) {
    // 64 KiB against a limit of 1024 bytes, so writing breaks off inside the file.
    neue_version_planen(std::string(64 * 1024, 'N'));
    ui.antworten = {antwort::ja};
    {
        // The inner block confines the limit object to the check, ahead of the assertions and
        // whatever they write.
        test::dateigroesse_grenze grenze(1024);
        ASSERT_TRUE(grenze.gesetzt());
        update_pruefen(z, ui, e);
    }
    ASSERT_EQ(ui.meldungen.size(), 2u);
    // The whole text is compared here: the reason is the system's own message for EFBIG.
    EXPECT_EQ(ui.meldungen[1].text,
              fehler_anfang + std::make_error_code(std::errc::file_too_large).message() + fehler_ende);
    EXPECT_EQ(ui.meldungen[1].titel, "Fehler...");
    EXPECT_FALSE(z.update_installiert);
    unberuehrt();
}

// ---- The question answered No, and a check while the question is open.

TEST_F(update_fixture, nein_laedt_nichts) {
    neue_version_planen();
    ui.antworten = {antwort::nein};

    update_pruefen(z, ui, e);

    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, frage_text("1.45.0101"));
    // A no is enough to keep the program from being requested.
    EXPECT_FALSE(angefragt("/orvendo"));
    EXPECT_FALSE(z.update_installiert);
    EXPECT_FALSE(z.update_laeuft);
    // The version found is remembered although the user declined it.
    EXPECT_EQ(z.neue_version, "1.45.0101");
    unberuehrt();
}

TEST_F(update_fixture, waehrend_der_frage_kehrt_eine_pruefung_sofort_zurueck) {
    neue_version_planen();
    // Sets by hand the state that holds while an earlier check is still waiting for the user's
    // answer.
    z.update_laeuft = true;

    update_pruefen(z, ui, e);

    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_TRUE(server.anfragen().empty());
    // The flag belongs to the earlier check; clearing it here would let a third one in beside it.
    EXPECT_TRUE(z.update_laeuft);
    unberuehrt();
}


// ---- The work happens beside the window: it waits, and may cancel.

// Until the test says so (a bounded wait), for what a worker does meanwhile.
bool bis(const std::function<bool()>& bedingung) {
    // 2000 rounds of 5 ms allow about ten seconds, so a failing test ends instead of hanging.
    for (int i = 0; i < 2000 && !bedingung(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return bedingung();
}

// The server holds the version request until the window's side has seen it
// arrive: the fetch runs while the window waits, not before.
TEST_F(update_fixture, DieVersionKommtWaehrendDasFensterWartet) {
    // Shared by the test and by the server's copies of the plan, so setting it here releases the
    // request there.
    auto freigabe = std::make_shared<std::atomic<bool>>(false);
    server.planen("/version.txt", {200, "1.44.1029", 0, 0, 0, {}, freigabe});
    bool unterwegs = false;
    ui.beim_warten = [&](hintergrund_arbeit& arbeit) {
        // The server cannot answer before the release, so once the request has arrived the work
        // must still be unfinished. The release has to follow this line; set earlier, the work
        // might already be done when it is looked at.
        unterwegs = bis([&] { return angefragt("/version.txt"); }) && !arbeit.fertig;
        *freigabe = true;
    };

    update_pruefen(z, ui, e);

    EXPECT_TRUE(unterwegs);
    // The window waited exactly once, with this text.
    EXPECT_EQ(ui.gewartet, std::vector<std::string>{"Suche nach einer neuen Version ..."});
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, aktuell_text);
}

// The user cancels while the server holds the request (for longer than any limit
// of the test would allow): the transfer stops, nothing is installed, and no
// message follows the user's own decision.
TEST_F(update_fixture, AbbrechenBeendetDieUebertragung) {
    const struct {
        const char* name;
        const char* gehalten;  // the request the server holds
        std::size_t meldungen;  // the question only, or not even that
    } faelle[] = {
        {"while looking for a version", "/version.txt", 0},
        {"while downloading the program", "/orvendo", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each row needs its own server: one that still listed the requests of the row before
        // would report the held request at once, and the wrong wait would be cancelled.
        test::pruef_server eigener;
        e.version_ort = eigener.adresse("/version.txt");
        e.programm_ort = eigener.adresse("/orvendo");
        // Two minutes, far longer than bis() waits, so only the cancelling can end the transfer in
        // time.
        e.version_grenzen.zeitlimit_ms = e.programm_grenzen.zeitlimit_ms = 120000;
        const std::string neu = "NEU";
        const std::string text = manifest_text(manifest_fuer(neu));
        // Stays false for good. The server leaves its wait when the client closes the connection
        // or when the server itself is stopped.
        auto nie = std::make_shared<std::atomic<bool>>(false);
        auto plan = [&](const std::string& pfad, std::string koerper) {
            geplante_antwort a{200, std::move(koerper)};
            // Only the request named in the row is held; the others are answered at once, so the
            // check gets that far.
            if (pfad == f.gehalten) a.freigabe = nie;
            eigener.planen(pfad, a);
        };
        plan("/version.txt", "1.45.0101");
        plan("/orvendo.manifest", text);
        plan("/orvendo.manifest.sig", schluessel.signieren(text));
        plan("/orvendo", neu);
        // A new object empties the message list, so the count below belongs to this row alone; the
        // answers and the callback have to be set again after it.
        ui = test::fake_oberflaeche{};
        ui.antworten = {antwort::ja};
        ui.beim_warten = [&](hintergrund_arbeit& arbeit) {
            const auto gehalten = [&] {
                for (const auto& a : eigener.anfragen())
                    if (a.starts_with(std::string("GET ") + f.gehalten + " ")) return true;
                return false;
            };
            // the wait whose worker reaches the held request is the one to cancel
            bis([&] { return arbeit.fertig || gehalten(); });
            // Waits that end by themselves, such as the version fetch when the program is the held
            // request, pass without cancelling.
            if (!arbeit.fertig) arbeit.abbrechen = true;
        };
        z = update_zustand{};

        update_pruefen(z, ui, e);

        EXPECT_EQ(ui.meldungen.size(), f.meldungen);
        EXPECT_FALSE(z.update_installiert);
        EXPECT_FALSE(z.update_laeuft);
        unberuehrt();
    }
}

// A server that trickles a byte now and then, far below any sensible speed, is
// given up after the low-speed time, long before the whole-transfer limit.
TEST_F(update_fixture, EinTroepfelnderServerWirdAufgegeben) {
    // 9 characters and 16 blanks make 25 bytes; at one every 250 ms the body would take more than
    // six seconds.
    geplante_antwort troepfeln{200, "1.45.0101" + std::string(16, ' ')};
    troepfeln.tropfen_ms = 250;
    server.planen("/version.txt", troepfeln);
    e.version_grenzen.zeitlimit_ms = 120000;
    // The server delivers about 4 bytes a second, well below 100, and may do so for one second.
    e.version_grenzen.langsam_bytes_pro_s = 100;
    e.version_grenzen.langsam_sekunden = 1;
    ui.antworten = {antwort::nein};

    update_pruefen(z, ui, e);

    ASSERT_EQ(ui.meldungen.size(), 1u);
    // Giving up for low speed reads as a timeout to the user, the same reason as for a server that
    // sends nothing.
    EXPECT_TRUE(ui.meldungen[0].text.starts_with(unerreichbar_anfang + "Zeitüberschreitung")) << ui.meldungen[0].text;
}

// The system's proxy setting (here the environment) carries the request: the proxy gets
// the full address of the service.
TEST_F(update_fixture, geht_ueber_den_proxy_des_systems) {
    // A client sends a proxy the full address in the request line, and the test server uses what
    // stands there as the key of its plan.
    server.planen("http://orvendo.example/version.txt", {200, "1.44.1029"});
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    ::setenv("http_proxy", server.adresse("").c_str(), 1);
    // The .example domain is reserved and has no real hosts, so the answer can only have come
    // through the proxy.
    e.version_ort = "http://orvendo.example/version.txt";

    update_pruefen(z, ui, e);

    ::unsetenv("http_proxy");
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, aktuell_text);
    ASSERT_EQ(server.anfragen().size(), 1u);
    // The request line shows the full address; a direct request would carry only /version.txt.
    EXPECT_TRUE(server.anfragen()[0].starts_with("GET http://orvendo.example/version.txt ")) << server.anfragen()[0];
}

}  // namespace
}  // namespace orvendo::update
