// Saving the page: the kind by extension, whole files or none, the picture and the
// text of the page on screen.
#include "render/seitenausgabe.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "store/treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

namespace fs = std::filesystem;
using bauer::seitendatei;

// Reads byte for byte, so line ends compare exactly as written. A file that cannot be opened gives
// an empty string, just like an empty one.
std::string inhalt(const fs::path& d) {
    std::ifstream f(d, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Sorted because a directory walk has no fixed order; names come without their folder.
std::vector<std::string> namen_in(const fs::path& ordner) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(ordner)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

// The first n lines of a text, each with its line end.
std::string zeilen_anfang(const std::string& text, int n) {
    std::size_t e = 0;
    for (int i = 0; i < n; ++i) {
        // Each round finds one line end and then steps past it, or the next search would stop at
        // the same one: for "a\nb\n" and n = 1 the find gives 1 and the cut is at 2, leaving
        // "a\n". A text with fewer than n line ends comes back whole.
        e = text.find('\n', e);
        if (e == std::string::npos) return text;
        ++e;
    }
    return text.substr(0, e);
}

TEST(ausgabe_art, follows_the_extension_in_any_case) {
    using render::ausgabe_art;
    // The last extension decides, so e.txt.gz is unknown, and a bare "png" without a dot has no
    // extension at all.
    const struct {
        const char* name;
        ausgabe_art art;
    } faelle[] = {{"a.png", ausgabe_art::png}, {"a.PNG", ausgabe_art::png}, {"a.txt", ausgabe_art::text},
                  {"s.Html", ausgabe_art::html}, {"s.htm", ausgabe_art::html}, {"b.bmp", ausgabe_art::bmp},
                  {"c.ppm", ausgabe_art::ppm}, {"d.jpg", ausgabe_art::unbekannt}, {"png", ausgabe_art::unbekannt},
                  {"e.txt.gz", ausgabe_art::unbekannt}};
    for (const auto& f : faelle) EXPECT_EQ(render::ausgabe_art_von(f.name), f.art) << f.name;
}

struct Ausgabe : treiber_test {};

TEST_F(Ausgabe, a_failing_writer_leaves_the_old_file_and_no_temporary_one) {
    const fs::path ziel = ordner / "seite.txt";
    // The unnamed stream closes at the end of the statement, so the old content is on disk before
    // the first attempt.
    std::ofstream(ziel) << "alt";
    for (const std::errc fehler : {std::errc::no_space_on_device, std::errc::io_error}) {
        const std::error_code f = render::ersetzend_schreiben(ziel, [&](const fs::path& zwischen) {
            EXPECT_EQ(zwischen.parent_path(), ordner) << "renamed within one folder";
            // A half-written file exists when the error is returned; the folder listing below
            // shows that it has been removed again.
            std::ofstream(zwischen) << "halb";
            return std::make_error_code(fehler);
        });
        EXPECT_EQ(f, fehler);
        EXPECT_EQ(inhalt(ziel), "alt");
        EXPECT_EQ(namen_in(ordner), std::vector<std::string>{"seite.txt"});
    }
    EXPECT_EQ(render::schreibfehler_text(std::make_error_code(std::errc::no_space_on_device)),
              "Auf dem Datenträger ist nicht genug Platz.");
}

TEST_F(Ausgabe, refused_targets_give_a_reason) {
    fs::create_directories(ordner / "ordner.txt");
    const struct {
        fs::path ziel;
        std::errc fehler;
    } faelle[] = {{ordner / "ordner.txt", std::errc::is_a_directory},
                  {ordner / "fehlt" / "seite.txt", std::errc::no_such_file_or_directory},
                  {"", std::errc::invalid_argument}};
    for (const auto& f : faelle) {
        // Comparing an error_code with an errc goes by the portable condition, so a
        // system-specific code with the same meaning matches too.
        EXPECT_EQ(render::text_datei_schreiben(f.ziel, "x"), f.fehler) << f.ziel;
        EXPECT_FALSE(render::schreibfehler_text(std::make_error_code(f.fehler)).empty());
    }
}

TEST_F(Ausgabe, text_html_and_picture_of_the_page_on_screen) {
    // The control codes 0x01 and 0x18 each take up a cell that reads as a space; with the typed
    // space before 0x18 this puts two spaces between the words.
    lesen(seitendatei(kopf_fuer(0x100)).zeile(3, "\x01Hallo \x18Geheim"), level_10);
    render::ausgabe_wunsch w;
    w.titel = "Tafel 100";
    int bilder = 0;
    render::seitenbild gesehen;
    // Stands in for the picture encoder: it counts its calls and keeps the image it was handed, so
    // size and call count can be checked without a real PNG.
    w.png = [&](const fs::path& d, const render::seitenbild& b) {
        ++bilder;
        gesehen = b;
        std::ofstream(d) << "png";
        return true;
    };
    w.zoom = 2;

    w.ziel = ordner / "s.txt";
    w.art = render::ausgabe_art::text;
    ASSERT_FALSE(render::seite_ausgeben(p->bild, p->zeichen_ebene, p->anzeige, ui.lbl1, w));
    // Rows 0 to 3: the header with the page number, two empty rows reduced to their line ends,
    // then the text row.
    EXPECT_EQ(zeilen_anfang(inhalt(w.ziel), 4), " 100\n\n\n Hallo  Geheim\n");

    p->anzeige.verdecken = true;
    ASSERT_FALSE(render::seite_ausgeben(p->bild, p->zeichen_ebene, p->anzeige, ui.lbl1, w));
    EXPECT_EQ(inhalt(w.ziel).find("Geheim"), std::string::npos) << "hidden text stays hidden";

    w.ziel = ordner / "s.html";
    w.art = render::ausgabe_art::html;
    ASSERT_FALSE(render::seite_ausgeben(p->bild, p->zeichen_ebene, p->anzeige, ui.lbl1, w));
    EXPECT_NE(inhalt(w.ziel).find("<title>Tafel 100</title>"), std::string::npos);
    EXPECT_NE(inhalt(w.ziel).find("Hallo"), std::string::npos);

    w.ziel = ordner / "s.png";
    w.art = render::ausgabe_art::png;
    ASSERT_FALSE(render::seite_ausgeben(p->bild, p->zeichen_ebene, p->anzeige, ui.lbl1, w));
    // Still one call after the text and HTML outputs, so those did not go through the picture
    // writer.
    EXPECT_EQ(bilder, 1);
    // Zoom 2 doubles both sides of the 448 by 250 picture, giving 896 by 500.
    EXPECT_EQ(gesehen.breite, 2 * 448);
    EXPECT_EQ(gesehen.hoehe, 2 * 250);
    EXPECT_EQ(inhalt(w.ziel), "png");

    w.ziel = ordner / "s.bmp";
    w.art = render::ausgabe_art::bmp;
    EXPECT_EQ(render::seite_ausgeben(p->bild, p->zeichen_ebene, p->anzeige, ui.lbl1, w), std::errc::not_supported) << "no writer for it";
    EXPECT_FALSE(fs::exists(w.ziel));
}

}  // namespace
}  // namespace orvendo::test
