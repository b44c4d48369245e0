#pragma once
// TTI, the text format of teletext editors and inserters: one command per line,
// "PN,mppss" opens a subpage, "SC" gives its subcode, "PS" the page status
// (control bits), "RE" the character set region, "CT" the cycle time, "PF" the
// page function and coding, "OL,n,text" the rows and packets, "FL" the six
// FastText links. Everything else (DE, DS, SP, MS, ...) is editor data.
//
// Row text: control codes 0x00..0x1F are written as ESC followed by the code
// plus 0x40, or as the code plus 0x80, or as themselves; some files are UTF-8,
// and some were turned into UTF-8 from Windows-1252, so that a code plus 0x80
// shows up as the Windows-1252 character of that byte. Files put together from
// pieces mix UTF-8 lines with raw ones, so each line is judged on its own. Packets 26..29 carry six
// bits per character: the designation, then each triplet as three characters,
// low bits first.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/seiten_kopie.hpp"

namespace orvendo::einlesen {

struct tti_bilanz {
    int unterseiten = 0;          // PN blocks turned into pages
    int abgelehnt = 0;            // lines or blocks rejected with a message
};

// Text of one OL line after the escapes, as character codes 0..127 (packets
// 26..29: the six-bit values). Exposed for the tests of the escape rules.
std::vector<int> tti_text_dekodieren(std::span<const std::uint8_t> roh, bool utf8);

// The byte that ends a line, told from the start of the file: LF (with or without
// CR), or CR in a file whose start holds no LF at all.
std::uint8_t tti_zeilenende(std::span<const std::uint8_t> anfang);

// A UTF-8 byte order mark at the start is no text.
std::span<const std::uint8_t> ohne_bom(std::span<const std::uint8_t> d);

// Lines longer than this are rejected (a TTI line is at most a few hundred bytes);
// the reader's memory stays bounded whatever the input.
inline constexpr std::size_t tti_zeile_hoechstens = 64 * 1024;

struct tti_leser;

// Reads TTI bytes in chunks of any size. kopfzeile: the header text (columns 8-39)
// of pages without a row 0 of their own, decoded like a row. platzhalter: the
// inserter placeholders of the header become the viewer's own (kopf_platzhalter.hpp);
// false keeps the header as written.
class tti_zerleger {
public:
    tti_zerleger(const std::string& name, std::uint8_t zeilenende, std::function<void(seiten_kopie&&)> kopie,
                 std::function<void(const std::string&)> meldung, std::string_view kopfzeile = {},
                 bool platzhalter = true);
    ~tti_zerleger();
    tti_zerleger(const tti_zerleger&) = delete;
    tti_zerleger& operator=(const tti_zerleger&) = delete;

    void fuettern(std::span<const std::uint8_t> bytes);
    tti_bilanz ende();   // the last line and the last subpage
    std::size_t gepuffert() const { return zeile_.size(); }   // bytes of the line not yet ended

private:
    void zeile_fertig();

    std::unique_ptr<tti_leser> leser_;
    std::uint8_t trenner_;
    std::vector<std::uint8_t> zeile_;
    bool zu_lang_ = false;
    bool erste_ = true;
    int nr_ = 0;
};

// A whole file in memory, for the tests.
tti_bilanz tti_lesen(std::span<const std::uint8_t> inhalt, const std::string& name,
                     const std::function<void(seiten_kopie&&)>& kopie,
                     const std::function<void(const std::string&)>& meldung, std::string_view kopfzeile = {},
                     bool platzhalter = true);

}  // namespace orvendo::einlesen
