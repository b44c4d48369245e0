// The main window on screens of different sizes and scales: it fits the available
// area, stands in its corner and shows the page pixels as whole blocks of device pixels.
#include <QGuiApplication>
#include <algorithm>
#include <QScreen>
#include <QWindow>

#include "fenster_hilfe.hpp"
#include "shell/seitenflaeche.hpp"

namespace orvendo::test {
namespace {

using schirm_test = fenster_test;

TEST_F(schirm_test, fenster_passt_auf_den_schirm_mit_ganzen_geraetepixeln) {
    // Screen sizes in device pixels; the factor is the largest whole number of device
    // pixels per page pixel at which page, keypad and list fit, without and with a
    // scale of 1.25 (the shell test runs once with QT_SCALE_FACTOR=1.25).
    struct fall {
        const char* name;
        int faktor_1, faktor_125;
    };
    const fall faelle[] = {
        {"klein", 1, 1},
        {"xga", 2, 1},
        {"wxga", 2, 2},
        {"fullhd", 3, 3},
    };
    seite(0x100, 0, "Eine Seite");
    gespeichert(archiv_liste());
    shell::haupt_fenster& h = starten();
    auto* flaeche = finden<shell::seitenflaeche>("seitenflaeche");
    ASSERT_NE(h.windowHandle(), nullptr);
    // Mark two opposite corners of the page in the framebuffer.
    auto& bild = h.prog().bild;
    const std::size_t unten = static_cast<std::size_t>(seite_y1) * bild.breite;
    bild.pixel[unten + seite_x0] = rgb(255, 255, 0);
    bild.pixel[unten + seite_x1] = rgb(0, 0, 255);
    h.bild_zeigen();

    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QScreen* schirm = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == QLatin1String(f.name)) schirm = s;
        ASSERT_NE(schirm, nullptr);
        const qreal dpr = schirm->devicePixelRatio();
        h.windowHandle()->setScreen(schirm);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        // On another screen the window gets the factor of that screen and lies inside it.
        const QRect a = schirm->availableGeometry();
        EXPECT_TRUE(a.contains(h.frameGeometry())) << h.frameGeometry().x() << "," << h.frameGeometry().y() << " "
                                                   << h.frameGeometry().width() << "x" << h.frameGeometry().height();
        // Shown again, it goes next to the taskbar: with none, into the bottom right corner.
        h.verbergen();
        h.zeigen();
        EXPECT_EQ(h.frameGeometry().bottomRight(), a.bottomRight());
        EXPECT_TRUE(a.contains(h.frameGeometry()));
#ifdef _WIN32
        // The keypad and the list are as tall as the system's font makes them: under
        // Wine, whose stand-in fonts are taller, a screen may hold one factor less.
        const int vorgabe = dpr > 1.0 ? f.faktor_125 : f.faktor_1;
        const int faktor = flaeche->faktor();
        EXPECT_TRUE(faktor == vorgabe || faktor == std::max(1, vorgabe - 1)) << faktor << " against " << vorgabe;
#else
        const int faktor = dpr > 1.0 ? f.faktor_125 : f.faktor_1;
        EXPECT_EQ(flaeche->faktor(), faktor);
#endif

        // Every page pixel is a faktor x faktor block of device pixels.
        const QImage gezeigt = flaeche->grab().toImage();
        const QPoint o = flaeche->ursprung();
        const QPoint links_unten = o + QPoint(0, 249 * faktor);
        const QPoint rechts_unten = o + QPoint(447 * faktor, 249 * faktor);
        for (int dy = 0; dy < faktor; ++dy)
            for (int dx = 0; dx < faktor; ++dx) {
                EXPECT_EQ(gezeigt.pixel(links_unten + QPoint(dx, dy)), qRgb(255, 255, 0)) << dx << "," << dy;
                EXPECT_EQ(gezeigt.pixel(rechts_unten + QPoint(dx, dy)), qRgb(0, 0, 255)) << dx << "," << dy;
            }
        EXPECT_EQ(gezeigt.pixel(links_unten + QPoint(faktor, 0)), qRgb(0, 0, 0));
        EXPECT_EQ(gezeigt.pixel(links_unten + QPoint(0, -1)), qRgb(0, 0, 0));
    }
}

// Started on a large screen the window first takes a large page; the size the
// user left it at comes back all the same, and a place off every screen is moved
// back onto one.
TEST_F(schirm_test, groesse_und_platz_kommen_wieder_und_bleiben_sichtbar) {
    seite(0x100, 0, "Eine Seite");
    gespeichert(archiv_liste());
    QScreen* gross = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String("fullhd")) gross = s;
    ASSERT_NE(gross, nullptr);
    auto auf_grossem_schirm = [&] {
        haupt = std::make_unique<shell::haupt_fenster>(
            shell::start_ordner{programm_ordner, std::filesystem::path(ORVENDO_FONTS_DIR),
                                als_pfad(tmp.filePath(QStringLiteral("daten/katalog.sqlite"))), {}, {}});
        haupt->winId();
        haupt->windowHandle()->setScreen(gross);
        haupt->starten();
        // The page area's start size gives way to its least once laid out.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    };
    auto beenden = [&] {
        probe.antworten.push_back(antwort::ja);
        haupt->beenden();
        haupt.reset();
    };
    const QRect a = gross->availableGeometry();

    auf_grossem_schirm();
    const QSize start = haupt->size();
    const QSize klein(start.width() * 3 / 4, start.height() * 3 / 4);
    haupt->setGeometry(QRect(a.topLeft() + QPoint(100, 80), klein));
    ASSERT_EQ(haupt->size(), klein);
    beenden();

    auf_grossem_schirm();
    EXPECT_EQ(haupt->size(), klein);
    EXPECT_EQ(haupt->geometry().topLeft(), a.topLeft() + QPoint(100, 80));
    // Moved mostly off the screen's right edge (the screen unplugged, or the
    // resolution lowered since).
    haupt->move(a.right() - 100, a.bottom() - 100);
    beenden();

    auf_grossem_schirm();
    EXPECT_EQ(haupt->size(), klein);
    bool sichtbar = false;
    for (QScreen* s : QGuiApplication::screens()) sichtbar |= s->availableGeometry().contains(haupt->frameGeometry());
    EXPECT_TRUE(sichtbar) << haupt->frameGeometry().x() << "," << haupt->frameGeometry().y();
    for (const auto& m : probe.meldungen) EXPECT_EQ(m.text, shell::beenden_frage) << "only the quit questions";
}

}  // namespace
}  // namespace orvendo::test
