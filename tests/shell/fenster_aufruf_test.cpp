// The window's command line: what starts the window with which path, and what is
// answered without a window.
#include <gtest/gtest.h>

#include <QDir>

#include "shell/fenster_aufruf.hpp"

namespace {

using orvendo::shell::fenster_aufruf;
using orvendo::shell::fenster_aufruf_lesen;
using art = fenster_aufruf::art;

TEST(fenster_aufruf, liest_pfad_und_optionen) {
    const QString hier = QDir::currentPath() + QLatin1Char('/');
    const struct {
        const char* name;
        QStringList argumente;
        art was;
        QString pfad;
        QString meldung;
    } faelle[] = {
        {"ohne alles", {"orvendo"}, art::starten, "", ""},
        {"ein Pfad, relativ genannt", {"orvendo", "a/P10000000000.htt"}, art::starten, hier + "a/P10000000000.htt", ""},
        {"ein Name mit Minus nach --", {"orvendo", "--", "-seltsam.t42"}, art::starten, hier + "-seltsam.t42", ""},
        {"Hilfe vor allem anderen", {"orvendo", "x.htt", "--help"}, art::hilfe, "", ""},
        {"Hilfe kurz", {"orvendo", "-h"}, art::hilfe, "", ""},
        {"Version", {"orvendo", "--version"}, art::version, "", ""},
        {"Ordner", {"orvendo", "--ordner"}, art::ordner, "", ""},
        {"unbekannt lang", {"orvendo", "--ordnr"}, art::fehler, "", "unbekannte Option --ordnr"},
        {"unbekannt kurz", {"orvendo", "-v"}, art::fehler, "", "unbekannte Option -v"},
        {"unbekannt mit Wert", {"orvendo", "--stufe=2.5"}, art::fehler, "", "unbekannte Option --stufe"},
        {"zwei Pfade", {"orvendo", "a.htt", "b.htt"}, art::fehler, "", "überzähliges Argument b.htt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const fenster_aufruf a = fenster_aufruf_lesen(f.argumente);
        EXPECT_EQ(a.was, f.was);
        EXPECT_EQ(a.pfad.toStdString(), f.pfad.toStdString());
        EXPECT_EQ(a.meldung.toStdString(), f.meldung.toStdString());
    }
}

}  // namespace
