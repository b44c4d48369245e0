#pragma once
// Fields of the catalogue's text output (one record per line, fields separated by
// tabs). A field holds bytes as they come: a file name may hold a line break or a
// tab, and a name that is no UTF-8. One reversible rule keeps every record on one
// line: a backslash escapes
//   \t \n \r    tab, line feed, carriage return
//   \\          the backslash itself
//   \xHH        every other control byte (00-1F, 7F, and the C1 controls U+0080 to
//               U+009F), and every byte that is no part of valid UTF-8
// Everything else stands as it is.
#include <cstddef>
#include <string>
#include <string_view>

namespace orvendo::katalog {

std::string feld_maskiert(std::string_view bytes);

// The length of the valid UTF-8 sequence at bytes[i], 0 when the byte there
// starts none (overlong forms, surrogates and values past U+10FFFF are no UTF-8).
std::size_t utf8_folge(std::string_view bytes, std::size_t i);

}  // namespace orvendo::katalog
