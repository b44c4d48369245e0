#pragma once
// The archive tree "Sender und Tage": every service of the catalogue, its years,
// its days, and a day's pages with the number of versions the service has of
// each. Choosing a day lists its pages in the page list (its folders are browsed
// for this run, as a folder given to the program is), so that the list and the
// keypad work on that day; choosing a page shows it. The usual tree keys move
// through it; Enter chooses.
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orvendo::shell {

class archiv_baum : public QTreeWidget {
    Q_OBJECT
public:
    archiv_baum(std::filesystem::path katalog, QWidget* eltern);

    // Reads the services and days of the catalogue again.
    void fuellen();

    // A day was chosen: its folders (bytes); then perhaps a file of a page.
    std::function<void(const std::vector<std::string>& ordner)> tag_gewaehlt;
    std::function<void(const std::string& pfad)> seite_gewaehlt;

    // The item of a day, for the tests: service name and YYYYMMDD.
    QTreeWidgetItem* tag_eintrag(const QString& dienst, int tag) const;

private:
    void tag_aufklappen(QTreeWidgetItem* tag);
    void waehlen(QTreeWidgetItem* item);
    std::filesystem::path katalog;
    QTreeWidgetItem* gewaehlter_tag = nullptr;  // the day whose pages the list shows
};

}  // namespace orvendo::shell
