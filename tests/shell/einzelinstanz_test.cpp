// One Orvendo per user: a second start is refused and brings the first to the front.
#include <QSignalSpy>
#include <QUuid>

#include "fenster_hilfe.hpp"
#include "shell/einzelinstanz.hpp"

namespace orvendo::test {
namespace {

using einzelinstanz_test = fenster_test;

QString eigener_name() { return QStringLiteral("orvendo-test-") + QUuid::createUuid().toString(QUuid::Id128); }

TEST_F(einzelinstanz_test, zweiter_start_wird_abgewiesen_und_weckt_den_ersten) {
    const QString name = eigener_name();
    shell::einzelinstanz erste(name);
    ASSERT_TRUE(erste.erste());
    EXPECT_FALSE(shell::zweiten_start_abweisen(erste));  // the holder itself is not refused
    EXPECT_TRUE(probe.meldungen.empty());

    shell::haupt_fenster& h = starten();
    QObject::connect(&erste, &shell::einzelinstanz::geweckt, &h, &shell::haupt_fenster::zeigen);
    h.verbergen();
    ASSERT_FALSE(h.fenster_sichtbar());

    shell::einzelinstanz zweite(name);
    EXPECT_TRUE(shell::zweiten_start_abweisen(zweite));
    ASSERT_EQ(probe.meldungen.size(), 1u);
    EXPECT_EQ(probe.meldungen[0].text, "Orvendo läuft bereits! Sie können es nicht ein zweites Mal starten.");
    EXPECT_EQ(probe.meldungen[0].titel, "Achtung!");
    EXPECT_EQ(probe.meldungen[0].s, symbol::stopp);
    QTRY_VERIFY(h.fenster_sichtbar());
}

TEST_F(einzelinstanz_test, nach_dem_ende_des_ersten_startet_der_naechste) {
    const QString name = eigener_name();
    {
        shell::einzelinstanz erste(name);
        ASSERT_TRUE(erste.erste());
    }
    shell::einzelinstanz naechste(name);
    EXPECT_TRUE(naechste.erste());
    QSignalSpy geweckt(&naechste, &shell::einzelinstanz::geweckt);
    shell::einzelinstanz klopfer(name);
    EXPECT_TRUE(klopfer.andere_wecken());
    EXPECT_TRUE(geweckt.wait(2000));
}

}  // namespace
}  // namespace orvendo::test
