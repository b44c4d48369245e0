#include "import/t42_leser.hpp"

#include <algorithm>

namespace orvendo::einlesen {

void t42_zerleger::fuettern(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const std::size_t n = std::min(bytes.size(), puffer_.size() - belegt_);
        std::copy_n(bytes.begin(), n, puffer_.begin() + static_cast<std::ptrdiff_t>(belegt_));
        belegt_ += n;
        bytes = bytes.subspan(n);
        if (belegt_ == puffer_.size()) {
            senke_(puffer_);
            belegt_ = 0;
        }
    }
}

}  // namespace orvendo::einlesen
