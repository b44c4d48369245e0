// The main window on screens of different sizes and scales: it fits the available
// area, stands in its corner and shows the page pixels as whole blocks of device pixels.
#include <QGuiApplication>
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
        const int faktor = dpr > 1.0 ? f.faktor_125 : f.faktor_1;
        EXPECT_EQ(flaeche->faktor(), faktor);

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

}  // namespace
}  // namespace orvendo::test
