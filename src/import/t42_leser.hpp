#pragma once
// t42 input: a plain sequence of 42-byte packets in transmission order. Bytes
// arrive in chunks of any size; a partial packet at the end is counted.
#include <cstdint>
#include <functional>
#include <span>

#include "import/paket.hpp"

namespace orvendo::einlesen {

class t42_zerleger {
public:
    using senke = std::function<void(const paket&)>;
    explicit t42_zerleger(senke s) : senke_(std::move(s)) {}
    void fuettern(std::span<const std::uint8_t> bytes);
    // True when the input ended inside a packet.
    bool rest_uebrig() const { return belegt_ != 0; }

private:
    senke senke_;
    paket puffer_{};
    std::size_t belegt_ = 0;
};

}  // namespace orvendo::einlesen
