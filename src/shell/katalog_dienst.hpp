#pragma once
// The catalogue upkeep in the background: a thread of its own walks the folders and
// reads new and changed page files while the window goes on showing pages. It
// reports its progress and its end as signals on the window's thread.
#include <QObject>
#include <QString>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orvendo::shell {

class katalog_dienst : public QObject {
    Q_OBJECT
public:
    explicit katalog_dienst(std::filesystem::path datei, QObject* eltern = nullptr);
    ~katalog_dienst() override;

    // Brings the catalogue up to date for these folders; a run already going ends
    // its work and then runs once more with the newest list.
    void nachfuehren(std::vector<std::string> quellen, std::filesystem::path schriften);
    const std::filesystem::path& datei() const { return datei_; }
    bool laeuft() const;

signals:
    void fortschritt(qulonglong erledigt, qulonglong zu_lesen);
    // Another Orvendo keeps the catalogue up to date just now; this one waits.
    void wartet(qulonglong erledigt, qulonglong zu_lesen);
    // meldung is empty when all went well; seiten is the number of catalogued files;
    // ordner names the listed folders that were missing or unreadable (their
    // entries stay), empty when there were none.
    void fertig(QString meldung, qlonglong seiten, QString ordner);
    // The run wrote something: results found before may be out of date.
    void geaendert();
    // Links to folders outside the folder list that the walk did not follow.
    void links_uebersprungen(qulonglong anzahl);

private:
    void arbeiten(std::vector<std::string> quellen);
    std::filesystem::path schriften_;
    std::filesystem::path datei_;
    std::thread faden_;
    std::atomic<bool> abbrechen_{false};
    mutable std::mutex sperre_;
    bool laeuft_ = false;
    std::optional<std::vector<std::string>> wartend_;
};

}  // namespace orvendo::shell
