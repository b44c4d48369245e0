#include "update/installation.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <fstream>
#include <set>

#ifdef _WIN32
#include <windows.h>
#endif

#include "update_hilfe.hpp"

namespace orvendo::update {
namespace {

namespace fs = std::filesystem;
using test::datei_lesen;
using test::datei_schreiben;

// Folder and extension are kept as written, ".EXE" included, while the stem becomes "Orvendo"
// whatever the program is called. The version has dots itself: without a real extension, ".1029"
// must not be taken for one.
TEST(installation, sicherungsname_behaelt_die_endung) {
    struct fall {
        const char* programm;
        const char* sicherung;
    };
    const fall faelle[] = {
        {"ordner/Orvendo.exe", "ordner/Orvendo_1.44.1029.exe"},
        {"ordner/orvendo", "ordner/Orvendo_1.44.1029"},
        {"Orvendo.EXE", "Orvendo_1.44.1029.EXE"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.programm);
        EXPECT_EQ(sicherungs_name(f.programm, "1.44.1029"), fs::path(f.sicherung));
    }
}

TEST(installation, programm_datei_ist_die_laufende) {
    const fs::path p = programm_datei_ermitteln();
    ASSERT_FALSE(p.empty());
    EXPECT_TRUE(p.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(p));
    // The running program is this test binary, so the expected stem has to follow if the test
    // target is renamed.
    EXPECT_EQ(p.stem(), "update_test");
}

#ifndef _WIN32
// A set, because a directory is listed in no particular order; comparing it whole also finds files
// that should not be there.
std::set<std::string> namen_in(const fs::path& ordner) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename().string());
    return namen;
}

// Tests know only the beginning of the temporary name, so they match the prefix and leave the rest
// open.
bool ist_neue_datei(const fs::path& p, const fs::path& programm) {
    return p.filename().string().starts_with(neuer_name_anfang(programm) + ".");
}

// Mode 0750. An ordinary newly written file has no execute bits, so a program or backup that did
// not take over the old permissions is noticed.
constexpr auto rechte = fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec |
                        fs::perms::group_read | fs::perms::group_exec;

// ordner must stay the first member, since the two paths are initialised from it. Each test gets
// its own fixture object and with it its own folder.
struct installation_test : ::testing::Test {
    test::temp_ordner ordner;
    fs::path programm = ordner.pfad / "orvendo";
    fs::path sicherung = ordner.pfad / "Orvendo_1.44.1029";
    void SetUp() override {
        datei_schreiben(programm, "alt");
        fs::permissions(programm, rechte);
    }
};

// A program stands at the program's path before and after every step, and the new
// file replaces it in one rename; the old one stays under its backup name.
TEST_F(installation_test, InJedemSchrittStehtEinProgrammAmPlatz) {
    // Collects the moments without a program instead of asserting inside the callback, so a
    // failure names the rename and the side of it.
    std::vector<std::string> ohne_programm;
    int umbenannt = 0;
    datei_schritte s;
    s.umbenennen = [&](const fs::path& von, const fs::path& nach, std::error_code& f) {
        if (!fs::is_regular_file(programm)) ohne_programm.push_back("before " + von.filename().string());
        umbenennen(von, nach, f);
        if (!fs::is_regular_file(programm)) ohne_programm.push_back("after " + von.filename().string());
        ++umbenannt;
    };

    EXPECT_EQ(installieren(programm, "NEU", "1.44.1029", s), "");

    EXPECT_EQ(ohne_programm, std::vector<std::string>{});
    EXPECT_EQ(datei_lesen(programm), "NEU");
    EXPECT_EQ(fs::status(programm).permissions(), rechte);
    EXPECT_EQ(datei_lesen(sicherung), "alt");
    EXPECT_EQ(fs::status(sicherung).permissions(), rechte);
    // The exact listing also proves that no temporary name is left behind.
    EXPECT_EQ(namen_in(ordner.pfad), (std::set<std::string>{"orvendo", "Orvendo_1.44.1029"}));
    EXPECT_EQ(umbenannt, 2);  // the backup's second name into place, the new file into place
}

// One way to fail, and the exact reason installieren has to return for it.
struct scheitern_fall {
    const char* name;
    // the file operations, made to fail in some way
    std::function<datei_schritte(const fs::path& programm)> schritte;
    std::string grund;
};

// Whatever step fails, the old program is in place again with its permissions and
// nothing else is left in its folder.
TEST_F(installation_test, ScheitertEinSchrittStehtDasAlteProgrammWieder) {
    const auto verweigert = std::make_error_code(std::errc::permission_denied);
    const scheitern_fall faelle[] = {
        {"the new file cannot take the program's place",
         [&](const fs::path& p) {
             datei_schritte s;
             // Path and error are copied into the callable, which runs only after the lambda
             // around it has returned.
             s.umbenennen = [p, verweigert](const fs::path& von, const fs::path& nach, std::error_code& f) {
                 // Reports an error without moving anything, so the new file is still under its
                 // temporary name and has to be cleaned up.
                 if (ist_neue_datei(von, p)) f = verweigert;
                 else umbenennen(von, nach, f);
             };
             return s;
         },
         verweigert.message()},
        {"the backup name cannot be given",
         [&](const fs::path&) {
             datei_schritte s;
             s.umbenennen = [verweigert](const fs::path& von, const fs::path& nach, std::error_code& f) {
                 // The backup gets its final name by a rename too, so matching the target name
                 // hits just that step.
                 if (nach.filename() == "Orvendo_1.44.1029") f = verweigert;
                 else umbenennen(von, nach, f);
             };
             return s;
         },
         verweigert.message()},
        {"the file in place is not what was written",
         [&](const fs::path& p) {
             datei_schritte s;
             s.umbenennen = [p](const fs::path& von, const fs::path& nach, std::error_code& f) {
                 umbenennen(von, nach, f);
                 // The rename itself succeeds and the content is spoiled afterwards, so only a
                 // check of the file in place can notice it. By then the old program has been
                 // replaced and must be brought back from its other name.
                 if (ist_neue_datei(von, p)) datei_schreiben(nach, "kaputt");
             };
             return s;
         },
         "die installierte Datei ist fehlerhaft"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Leftovers of a failed case would otherwise make the following ones fail too.
        for (const auto& e : fs::directory_iterator(ordner.pfad))
            if (e.path() != programm) fs::remove(e.path());
        // Content and permissions are both set again, since a failed case may have left another
        // file at this path.
        datei_schreiben(programm, "alt");
        fs::permissions(programm, rechte);

        EXPECT_EQ(installieren(programm, "NEU", "1.44.1029", f.schritte(programm)), f.grund);

        EXPECT_EQ(datei_lesen(programm), "alt");
        EXPECT_EQ(fs::status(programm).permissions(), rechte);
        EXPECT_EQ(namen_in(ordner.pfad), std::set<std::string>{"orvendo"});
    }
}

// Whatever someone put beside the program under a name the new file might take, a
// link to another file included, is neither used nor written through.
TEST_F(installation_test, DieNeueDateiGehtNieDurchEinenVorhandenenNamen) {
    const fs::path opfer = ordner.pfad / "opfer";
    datei_schreiben(opfer, "Opfer");
    // Opening this name for writing would follow the link and overwrite opfer.
    fs::create_symlink(opfer, ordner.pfad / "orvendo.neu");

    EXPECT_EQ(installieren(programm, "NEU", "1.44.1029"), "");

    EXPECT_EQ(datei_lesen(programm), "NEU");
    EXPECT_EQ(datei_lesen(opfer), "Opfer");
    // The link must also survive: it is neither replaced nor cleared away as a leftover.
    EXPECT_TRUE(fs::is_symlink(ordner.pfad / "orvendo.neu"));
}

// Where the folder takes no hard links the backup is a copy.
TEST_F(installation_test, OhneHarteVerknuepfungWirdDieSicherungKopiert) {
    datei_schritte s;
    // Sets the error and creates nothing, with the code POSIX link() gives on a file system
    // without hard links.
    s.verknuepfen = [](const fs::path&, const fs::path&, std::error_code& f) {
        f = std::make_error_code(std::errc::operation_not_permitted);
    };

    EXPECT_EQ(installieren(programm, "NEU", "1.44.1029", s), "");

    EXPECT_EQ(datei_lesen(programm), "NEU");
    EXPECT_EQ(datei_lesen(sicherung), "alt");
    // A hard link shares the permissions of the file, but a copy has its own, so they must be
    // carried over.
    EXPECT_EQ(fs::status(sicherung).permissions(), rechte);
    EXPECT_EQ(namen_in(ordner.pfad), (std::set<std::string>{"orvendo", "Orvendo_1.44.1029"}));
}

// The worst case: the program is gone from its path and cannot be put back. The
// downloaded file is then all the user has: it stays, and the reason says where.
TEST_F(installation_test, OhneProgrammAmPlatzBleibtDieNeueDatei) {
    datei_schritte s;
    s.umbenennen = [&](const fs::path& von, const fs::path& nach, std::error_code& f) {
        if (ist_neue_datei(von, programm)) {
            fs::remove(programm);
            f = std::make_error_code(std::errc::io_error);
        } else if (nach == programm) {
            f = std::make_error_code(std::errc::permission_denied);
        } else {
            umbenennen(von, nach, f);
        }
    };

    const std::string grund = installieren(programm, "NEU", "1.44.1029", s);

    std::vector<fs::path> neue;
    for (const auto& e : fs::directory_iterator(ordner.pfad))
        if (ist_neue_datei(e.path(), programm)) neue.push_back(e.path());
    ASSERT_EQ(neue.size(), 1u);
    EXPECT_EQ(datei_lesen(neue[0]), "NEU");
    EXPECT_NE(grund.find(neue[0].string()), std::string::npos) << grund;
    EXPECT_EQ(datei_lesen(sicherung), "alt");
}
#endif

#ifdef _WIN32
// Windows keeps the file of a running program open: it can be renamed, but not
// written or replaced at its name. The running program gets its backup name and the
// new one takes its place while the old one still runs.
TEST(installation, ErsetztDasLaufendeProgramm) {
    test::temp_ordner ordner;
    const fs::path programm = ordner.pfad / "Orvendo.exe", laeuft = ordner.pfad / "laeuft", ende = ordner.pfad / "ende";
    fs::copy_file(ORVENDO_LAUFENDES_PROGRAMM, programm);
    const std::string alt = datei_lesen(programm);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION prozess{};
    std::wstring befehl = L"\"" + programm.wstring() + L"\" \"" + laeuft.wstring() + L"\" \"" + ende.wstring() + L"\"";
    ASSERT_TRUE(CreateProcessW(programm.c_str(), befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                               &prozess));
    for (int i = 0; i < 300 && !fs::exists(laeuft); ++i) Sleep(100);
    ASSERT_TRUE(fs::exists(laeuft));
    // The file of the running program cannot be written over.
    EXPECT_FALSE(std::ofstream(programm, std::ios::binary | std::ios::trunc).is_open());

    EXPECT_EQ(installieren(programm, "NEU", "1.44.1029"), "");
    EXPECT_EQ(datei_lesen(programm), "NEU");
    EXPECT_EQ(datei_lesen(ordner.pfad / "Orvendo_1.44.1029.exe"), alt);  // the running one, renamed
    DWORD noch = 0;
    EXPECT_TRUE(GetExitCodeProcess(prozess.hProcess, &noch));
    EXPECT_EQ(noch, STILL_ACTIVE);  // it was replaced while it ran

    test::datei_schreiben(ende, "");
    EXPECT_EQ(WaitForSingleObject(prozess.hProcess, 30000), WAIT_OBJECT_0);
    CloseHandle(prozess.hThread);
    CloseHandle(prozess.hProcess);
}
#endif

// Without a program to replace, the call has to fail before it creates a backup or a new file.
// Only the failure is checked, not its wording.
TEST(installation, fehlende_programmdatei_legt_nichts_an) {
    test::temp_ordner ordner;
    const fs::path programm = ordner.pfad / "orvendo";

    EXPECT_FALSE(installieren(programm, "NEU", "1.44.1029").empty());
    EXPECT_TRUE(fs::is_empty(ordner.pfad));
}

}  // namespace
}  // namespace orvendo::update
