// Captures read in from the window: each one gets a folder of its own below the
// captures' folder, whatever its name, and the same capture twice is read once.
#include <QDirIterator>
#include <QFile>
#include <QStatusBar>
#include <set>

#include "fenster_hilfe.hpp"
#include "render/seitentext.hpp"
#include "shell/aufnahme_ablage.hpp"
#include "tools/import_hilfe.hpp"

namespace orvendo::test {
namespace {

struct aufnahme : fenster_test {
    QString daten, aufnahmen;

    void SetUp() override {
        fenster_test::SetUp();
        daten = tmp.filePath(QStringLiteral("daten"));
        aufnahmen = QDir(daten).filePath(QStringLiteral("Aufnahmen"));
        seite(0x100, 0, "Archiv");
        gespeichert(archiv_liste());
    }
    void starten_mit_ablage() {
        haupt = std::make_unique<shell::haupt_fenster>(shell::start_ordner{
            programm_ordner, std::filesystem::path(ORVENDO_FONTS_DIR), als_pfad(QDir(daten).filePath(QStringLiteral("katalog.sqlite"))),
            {}, als_pfad(aufnahmen)});
        haupt->starten();
    }
    // A t42 capture of one page whose row 1 reads text.
    QString aufnahme_schreiben(const QString& datei, int nummer, const std::string& text) {
        QDir().mkpath(QFileInfo(datei).absolutePath());
        bauer::kopf k = kopf(nummer);
        k.text = "ORVENDO  Mo 01 Jan 12:00/00";
        bauer::seitendatei d(k);
        d.zeile(1, text);
        const auto bytes = als_t42(als_pakete(d));
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return datei;
    }
    // Every file below a folder, relative to the data folder, with its bytes.
    std::map<QString, QByteArray> alles_unter(const QString& wurzel) const {
        std::map<QString, QByteArray> r;
        QDirIterator it(wurzel, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString d = it.next();
            QFile f(d);
            if (f.open(QIODevice::ReadOnly)) r[QDir(daten).relativeFilePath(d)] = f.readAll();
        }
        return r;
    }
    std::set<QString> ordner_der_aufnahmen() const {
        const QStringList l = QDir(aufnahmen).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        return {l.begin(), l.end()};
    }
    std::string zeile1() const {
        const std::string text = render::als_text(render::seitentext_lesen(haupt->prog().zeichen_ebene));
        const auto von = text.find('\n') + 1;
        return text.substr(von, text.find('\n', von) - von);
    }
};

TEST(aufnahme_name, bleibt_im_ordner_der_aufnahmen) {
    const struct {
        const char* datei;
        const char* name;
    } faelle[] = {
        {"/x/rec.t42", "rec"},
        {"/x/rec.2024-01-01.ts", "rec.2024-01-01"},
        {"/x/...t42", "Aufnahme"},      // ".." once the extension is off
        {"/x/..t42", "Aufnahme"},       // "."
        {"/x/.t42", "Aufnahme"},        // empty
        {"/x/. . .tti", "Aufnahme"},    // dots and blanks, which Windows drops
        {"/x/rec. .t42", "rec"},
        {"/x/..versteckt.t42", "..versteckt"},
        {"/x/a\nb\tc.t42", "a_b_c"},
#ifdef _WIN32
        {"/x/a:b\\c.t42", "c"},  // a backslash separates folders there
#else
        {"/x/a:b\\c.t42", "a_b_c"},
#endif
        {"/x/ohne_endung", "ohne_endung"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        EXPECT_EQ(shell::aufnahme_name(QString::fromUtf8(f.datei)), QString::fromUtf8(f.name));
    }
    // A long name is cut so that name and hash stay a valid file name.
    EXPECT_EQ(shell::aufnahme_name(QString(300, QChar(0x00FC)) + QStringLiteral(".t42")).size(), 60);
}

TEST_F(aufnahme, gleiche_namen_bekommen_je_einen_ordner_und_dieselbe_aufnahme_wird_erkannt) {
    starten_mit_ablage();
    const QString a = aufnahme_schreiben(tmp.filePath(QStringLiteral("a/rec.t42")), 0x300, "Aufnahme A");
    const QString b = aufnahme_schreiben(tmp.filePath(QStringLiteral("b/rec.t42")), 0x300, "Aufnahme B");
    const QString c = aufnahme_schreiben(tmp.filePath(QStringLiteral("c/rec.t42")), 0x300, "Aufnahme C");

    ASSERT_TRUE(haupt->oeffnen(a));
    EXPECT_EQ(zeile1(), "Aufnahme A");
    const auto nach_a = alles_unter(aufnahmen);
    ASSERT_EQ(ordner_der_aufnahmen().size(), 1u);

    ASSERT_TRUE(haupt->oeffnen(b));
    EXPECT_EQ(zeile1(), "Aufnahme B");
    ASSERT_TRUE(haupt->oeffnen(c));
    EXPECT_EQ(zeile1(), "Aufnahme C");
    EXPECT_EQ(ordner_der_aufnahmen().size(), 3u);
    // b and c came beside a: a's pages are there as they were, and b's page is no
    // subpage in a's folder.
    const auto nach_c = alles_unter(aufnahmen);
    for (const auto& [datei, bytes] : nach_a) {
        SCOPED_TRACE(datei.toStdString());
        ASSERT_EQ(nach_c.count(datei), 1u);
        EXPECT_EQ(nach_c.at(datei), bytes);
    }
    for (const QString& o : ordner_der_aufnahmen())
        EXPECT_EQ(QDir(aufnahmen + QLatin1Char('/') + o).entryList({QStringLiteral("*.htt")}, QDir::Files).size(), 1)
            << o.toStdString();

    // The very same capture again (another copy of it elsewhere, too) is not read
    // again: its folder is opened and the window says so.
    QDir().mkpath(tmp.filePath(QStringLiteral("d")));
    ASSERT_TRUE(QFile::copy(a, tmp.filePath(QStringLiteral("d/rec.t42"))));
    for (const QString& wieder : {a, tmp.filePath(QStringLiteral("d/rec.t42"))}) {
        SCOPED_TRACE(wieder.toStdString());
        ASSERT_TRUE(haupt->oeffnen(wieder));
        EXPECT_EQ(zeile1(), "Aufnahme A");
        EXPECT_EQ(alles_unter(aufnahmen), nach_c);
        EXPECT_TRUE(haupt->statusBar()->currentMessage().contains(QStringLiteral("schon eingelesen")));
    }
    EXPECT_TRUE(probe.meldungen.empty());
}

TEST_F(aufnahme, ausgedachte_namen_schreiben_nur_in_einen_eigenen_ordner) {
    starten_mit_ablage();
    int n = 0;
    for (const char* name : {"...t42", ".t42", "..t42", ". .t42"}) {
        SCOPED_TRACE(name);
        const QString datei = aufnahme_schreiben(tmp.filePath(QStringLiteral("quelle%1/").arg(n)) + QString::fromLatin1(name),
                                                 0x400 + n, "Ausgedacht");
        ++n;
        ASSERT_TRUE(haupt->oeffnen(datei));
        EXPECT_EQ(zeile1(), "Ausgedacht");
        // Every page file lies exactly one folder below the captures' folder, none
        // beside the catalogue and none in the captures' folder itself.
        for (const auto& [rel, bytes] : alles_unter(daten)) {
            if (!rel.endsWith(QLatin1String(".htt"))) continue;
            const QStringList teile = rel.split(QLatin1Char('/'));
            ASSERT_EQ(teile.size(), 3) << rel.toStdString();
            EXPECT_EQ(teile[0], QStringLiteral("Aufnahmen"));
            EXPECT_TRUE(teile[1].startsWith(QStringLiteral("Aufnahme-"))) << rel.toStdString();
        }
    }
    EXPECT_EQ(ordner_der_aufnahmen().size(), 4u);
}

}  // namespace
}  // namespace orvendo::test
