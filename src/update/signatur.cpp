/*
 * Checks a detached Ed25519 signature with libsodium: the key is decoded from hex, the signature's
 * length is checked, and only then are the bytes verified.
 */
#include "update/signatur.hpp"

#include <sodium.h>

#include <array>

namespace orvendo::update {

std::string signatur_pruefen(std::string_view datei, std::string_view signatur,
                             std::string_view schluessel_hex) {
    if (sodium_init() < 0) return "libsodium nicht verfügbar";

    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> schluessel{};
    std::size_t gelesen = 0;
    const char* ende = nullptr;
    // With an end pointer given, sodium_hex2bin stops quietly at a character that is no hex digit,
    // so ende must be compared. The count catches short keys: 62 digits give 31 bytes, not 32.
    if (sodium_hex2bin(schluessel.data(), schluessel.size(), schluessel_hex.data(),
                       schluessel_hex.size(), nullptr, &gelesen, &ende) != 0 ||
        gelesen != schluessel.size() || ende != schluessel_hex.data() + schluessel_hex.size())
        return "ungültiger öffentlicher Schlüssel";

    // The verify call takes no signature length and reads 64 bytes, so a shorter one must not
    // reach it.
    if (signatur.size() != crypto_sign_BYTES) return "Signatur fehlt oder ist beschädigt";
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signatur.data()),
                                    reinterpret_cast<const unsigned char*>(datei.data()),
                                    datei.size(), schluessel.data()) != 0)
        return "Signatur ungültig";
    return {};
}

}  // namespace orvendo::update
