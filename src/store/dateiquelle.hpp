#pragma once
// Opening a page file for reading. Page files are outside input: a FIFO or a
// device put in the place of one must neither block the open nor deliver bytes
// without end, and a file far longer than any page is not read through.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace orvendo::store {

// The most records any step reads from one page file. A page has 32 rows and four
// kinds of service packets with 16 designation codes each; a file with many times
// that many records can only repeat them, and whatever follows is not read.
inline constexpr std::size_t saetze_hoechstens = 1024;

// Which file a name led to and in what state, from one look at it: the file itself
// (device and file number), its size, its last write and its last status change. A
// file written, replaced or touched since gives another one, unless all of that
// happened within one tick of the file system's clock. Windows gives no file number
// and its times in seconds, the creation time in place of the status change: there
// a rewrite that puts the write time back goes unseen.
struct datei_kennung {
    std::uint64_t geraet = 0, nummer = 0;
    std::int64_t groesse = 0;
    std::chrono::system_clock::time_point geaendert{}, status_geaendert{};
    bool operator==(const datei_kennung&) const = default;
};

class dateiquelle {
public:
    // Opens without waiting for a writer and keeps the file only when the opened
    // object is a regular file. At most `hoechstens` bytes are ever read from it.
    dateiquelle(const std::filesystem::path& datei, std::size_t hoechstens);
    ~dateiquelle();
    dateiquelle(const dateiquelle&) = delete;
    dateiquelle& operator=(const dateiquelle&) = delete;

    bool offen() const { return fd_ >= 0; }
    // The file's last-write time, from the same look at the opened file that found
    // it regular: no second look at the name.
    std::chrono::system_clock::time_point geaendert() const { return kennung_.geaendert; }
    // The same look at the opened file: which file it is and in what state.
    const datei_kennung& kennung() const { return kennung_; }
    // Fills `ziel` as far as the file and the limit allow; the number of bytes read.
    // Fewer than asked for means the end (or a failure, see fehler()). The end is the
    // size the open found: what a writer appends after the open is not read.
    std::size_t lesen(std::span<std::uint8_t> ziel);
    bool fehler() const { return fehler_; }

private:
    int fd_ = -1;
    datei_kennung kennung_;
    std::size_t rest_ = 0;
    std::size_t ungelesen_ = 0;  // bytes of the file as the open found it, not yet read
    bool fehler_ = false;
};

// The last-write time of the regular file at `datei` (links followed), by one look
// at the name; nothing when there is no regular file.
std::optional<std::chrono::system_clock::time_point> regulaere_datei_zeit(const std::filesystem::path& datei);
// Which regular file is at `datei` (links followed), by one look at the name.
std::optional<datei_kennung> regulaere_datei_kennung(const std::filesystem::path& datei);

}  // namespace orvendo::store
