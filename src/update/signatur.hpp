#pragma once
// Authenticity of a downloaded program file: an Ed25519 signature over the whole file,
// published beside it, checked against the maker's public key.
#include <string>
#include <string_view>

namespace orvendo::update {

// The maker's public key as 64 hexadecimal digits; used when no other key is set.
inline constexpr std::string_view standard_schluessel =
    "1fcd707c862a52a91f208a94ffa55e92197d6105b7138e4ef80067af5107f6ef";

// Empty when `signatur` (64 bytes, detached) signs `datei` under `schluessel_hex`;
// otherwise the reason, for the download error message.
std::string signatur_pruefen(std::string_view datei, std::string_view signatur,
                             std::string_view schluessel_hex);

}  // namespace orvendo::update
