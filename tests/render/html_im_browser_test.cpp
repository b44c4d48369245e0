// The HTML export laid out by a real browser: headless Chromium opens the file,
// a script measures rows, cells and colours, and the test reads the measurements
// back from the DOM the browser dumps. Where there is no Chromium (Windows, Wine)
// the test is skipped. The browser's monospace font differs from the teletext
// font, so no pixels are compared, only the layout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "render/seitenausgabe.hpp"
#include "store/treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

namespace fs = std::filesystem;
using bauer::seitendatei;

std::string inhalt(const fs::path& d) {
    std::ifstream f(d, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

fs::path chromium_finden() {
#ifdef _WIN32
    return {};
#else
    if (const char* e = std::getenv("ORVENDO_CHROMIUM"); e && *e) return e;
    const char* pfad = std::getenv("PATH");
    std::stringstream teile(pfad ? pfad : "");
    for (std::string ordner; std::getline(teile, ordner, ':');)
        for (const char* name : {"chromium", "chromium-browser"}) {
            const fs::path p = fs::path(ordner) / name;
            if (!ordner.empty() && access(p.c_str(), X_OK) == 0) return p;
        }
    return {};
#endif
}

// Measures the page once it is laid out and writes one line per fact into the DOM:
// "seite W H", "zelle B", "zeile R TOP HEIGHT WIDTH TEXTNODES ELEMENTS OFFLINE" and
// "farbe R C rgb(...)" for the cells asked.
const char* mess_skript = R"(<script>
(function () {
  const seite = document.querySelector('.seite');
  const s = seite.getBoundingClientRect();
  const probe = document.createElement('div');
  probe.className = 'seite';
  probe.style.padding = '0';
  const zelle = document.createElement('span');
  zelle.className = 'c';
  probe.appendChild(zelle);
  document.body.appendChild(probe);
  const b = zelle.getBoundingClientRect().width;
  probe.remove();
  const aus = ['seite ' + s.width + ' ' + s.height, 'zelle ' + b];
  [...seite.children].forEach((z, r) => {
    const k = z.getBoundingClientRect();
    let texte = 0, breite = 0, daneben = 0;
    z.childNodes.forEach(n => { if (n.nodeType === 3) ++texte; });
    [...z.children].forEach(e => {
      const q = e.getBoundingClientRect();
      breite += e.offsetWidth + parseFloat(getComputedStyle(e).marginRight);
      if (Math.abs(e.offsetTop - z.offsetTop) > 0.5 || Math.abs(e.offsetHeight - z.offsetHeight) > 0.5) ++daneben;
    });
    aus.push(['zeile', r, k.top, k.height, breite, texte, z.children.length, daneben].join(' '));
  });
  const h = s.height / 25;
  for (const [r, c] of ZELLEN) {
    const p = document.elementFromPoint(s.left + (8 + c + 0.5) * b, s.top + (r + 0.5) * h);
    const e = p && p.closest('.c,.r');
    aus.push(['farbe', r, c, e ? getComputedStyle(e).backgroundColor.replace(/ /g, '') : 'keine'].join(' '));
  }
  const pre = document.createElement('pre');
  pre.id = 'messung';
  pre.textContent = aus.join('\n');
  document.body.appendChild(pre);
})();
</script>)";

struct messung {
    double breite = 0, hoehe = 0, zelle = 0;
    struct zeile {
        double oben, hoehe, breite;
        int texte, elemente, daneben;
    };
    std::vector<zeile> zeilen;
    std::map<std::pair<int, int>, std::string> farben;
};

messung messung_lesen(const std::string& dom) {
    messung m;
    const auto a = dom.find("<pre id=\"messung\">");
    if (a == std::string::npos) return m;
    std::stringstream s(dom.substr(a + 18, dom.find("</pre>", a) - a - 18));
    for (std::string art; s >> art;) {
        if (art == "seite") s >> m.breite >> m.hoehe;
        else if (art == "zelle") s >> m.zelle;
        else if (art == "zeile") {
            int r;
            messung::zeile z{};
            s >> r >> z.oben >> z.hoehe >> z.breite >> z.texte >> z.elemente >> z.daneben;
            m.zeilen.push_back(z);
        } else if (art == "farbe") {
            int r, c;
            std::string f;
            s >> r >> c >> f;
            m.farben[{r, c}] = f;
        }
    }
    return m;
}

struct html_im_browser : treiber_test {
    // Exports the page on screen as HTML and as a picture; opens the HTML in the
    // browser with the script that measures it.
    messung oeffnen(const std::vector<std::pair<int, int>>& zellen, double& bild_verhaeltnis) {
        render::ausgabe_wunsch w;
        w.ziel = ordner / "seite.html";
        w.art = render::ausgabe_art::html;
        w.titel = "Tafel 100";
        EXPECT_FALSE(render::seite_ausgeben(p->bild, p->zeichen_ebene, p->anzeige, {}, w));
        render::ausgabe_wunsch bild = w;
        bild.ziel = ordner / "seite.png";
        bild.art = render::ausgabe_art::png;
        bild_verhaeltnis = 0;
        bild.png = [&](const fs::path& d, const render::seitenbild& b) {
            bild_verhaeltnis = static_cast<double>(b.breite) / b.hoehe;
            return static_cast<bool>(std::ofstream(d) << "png");
        };
        EXPECT_FALSE(render::seite_ausgeben(p->bild, p->zeichen_ebene, p->anzeige, {}, bild));

        std::string html = inhalt(w.ziel);
        std::string liste = "[";
        for (const auto& [r, c] : zellen) liste += "[" + std::to_string(r) + "," + std::to_string(c) + "],";
        liste += "]";
        std::string skript = mess_skript;
        skript.replace(skript.find("ZELLEN"), 6, liste);
        html.insert(html.rfind("</body>"), skript);
        std::ofstream(ordner / "gemessen.html", std::ios::binary) << html;

        std::string befehl = "\"" + chromium.string() + "\"";
#ifndef _WIN32
        // Its sandbox refuses to run as root; as any other user it stays on.
        if (geteuid() == 0) befehl += " --no-sandbox";
#endif
        befehl += " --headless --disable-gpu --no-first-run --disable-background-networking"
                  " --disable-component-update --disable-sync --window-size=1600,1200"
                  " --user-data-dir=\"" + (ordner / "profil").string() + "\"" +
                  " --dump-dom \"file://" + (ordner / "gemessen.html").string() + "\"" + " > \"" +
                  (ordner / "dom.html").string() + "\" 2> \"" + (ordner / "chromium.log").string() + "\"";
        const int rc = std::system(befehl.c_str());
        EXPECT_EQ(rc, 0) << inhalt(ordner / "chromium.log");
        return messung_lesen(inhalt(ordner / "dom.html"));
    }
    fs::path chromium = chromium_finden();
};

TEST_F(html_im_browser, lays_out_25_rows_of_40_cells_in_the_pictures_proportions) {
    if (chromium.empty()) GTEST_SKIP() << "no Chromium on this system";
    std::string bis_zum_rand(38, 'x');
    lesen(seitendatei(kopf_fuer(0x100))
              .zeile(1, "\x04\x1d\x01Rot auf Blau")
              .zeile(3, "\x12\x7f\x7f\x7f\x1a\x7f\x7f")  // contiguous, then separated mosaics
              .zeile(5, "\x0dHoch und \x0e" "breit")      // double height, then double size
              .zeile(8, "\x0e" "Breit")                   // double width
              .zeile(10, bis_zum_rand + "\x0eW"),         // double width in the last column
          level_25);
    double bild_verhaeltnis = 0;
    const messung m = oeffnen({{1, 0}, {1, 5}, {1, 39}, {2, 5}, {3, 2}, {8, 3}}, bild_verhaeltnis);

    ASSERT_EQ(m.zeilen.size(), 25u);
    ASSERT_GT(m.zelle, 0);
    const double h = m.zeilen[0].hoehe;
    for (std::size_t r = 0; r < m.zeilen.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const auto& z = m.zeilen[r];
        // One text line per row: all rows equally high, each right below the last,
        // no line break of its own between them, every cell on the row's line.
        EXPECT_NEAR(z.hoehe, h, 0.5);
        EXPECT_NEAR(z.oben, m.zeilen[0].oben + static_cast<double>(r) * h, 0.5 * static_cast<double>(r + 1));
        EXPECT_EQ(z.texte, 0);
        EXPECT_GT(z.elemente, 0);
        EXPECT_EQ(z.daneben, 0);
        EXPECT_NEAR(z.breite / m.zelle, 40.0, 0.1);
    }
    EXPECT_NEAR(m.hoehe, 25 * h, 1.0);
    const double verhaeltnis = m.breite / m.hoehe;
    ASSERT_GT(bild_verhaeltnis, 0);
    EXPECT_NEAR(verhaeltnis / bild_verhaeltnis, 1.0, 0.1) << verhaeltnis << " against " << bild_verhaeltnis;

    const std::map<std::pair<int, int>, std::string> farben = {
        {{1, 0}, "rgb(0,0,0)"},    // the colour codes are spaces on black
        {{1, 5}, "rgb(0,0,255)"},  // after "new background" in blue
        {{1, 39}, "rgb(0,0,255)"}, // up to the end of the row
        {{2, 5}, "rgb(0,0,0)"},    // a new row starts on black
        {{3, 2}, "rgb(0,0,0)"},    // a mosaic's background; its blocks are the foreground
        {{8, 3}, "rgb(0,0,0)"},
    };
    EXPECT_EQ(m.farben, farben);
}

}  // namespace
}  // namespace orvendo::test
