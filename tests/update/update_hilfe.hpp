/*
 * Gives a test its own folder on disk and its own signing key, each living as long as the object
 * that holds it. Files are written and read in binary mode, so NUL bytes and line ends survive for
 * exact comparison. The key pair signs the exact bytes passed in, and hex() yields the public half
 * as text for the settings.
 */
#pragma once
// Small helpers of the update tests: a temporary program folder that removes itself,
// whole-file reading and writing, and a fresh Ed25519 key pair.
#include <sodium.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvendo::test {

namespace fs = std::filesystem;

struct temp_ordner {
    fs::path pfad;
    temp_ordner() {
        std::random_device zufall;
        pfad = fs::temp_directory_path() / ("orvendo_update_" + std::to_string(zufall()) + std::to_string(zufall()));
        fs::create_directories(pfad);
    }
    ~temp_ordner() {
        std::error_code egal;
        // A test may have taken away the write permission, without which the entries could not be
        // deleted. Both calls report through an error code because an exception leaving a
        // destructor would end the process.
        fs::permissions(pfad, fs::perms::owner_all, fs::perm_options::add, egal);
        fs::remove_all(pfad, egal);
    }
    temp_ordner(const temp_ordner&) = delete;
    temp_ordner& operator=(const temp_ordner&) = delete;
};

inline void datei_schreiben(const fs::path& p, std::string_view inhalt) {
    std::ofstream aus(p, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

inline std::string datei_lesen(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

struct schluesselpaar {
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> oeffentlich{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> geheim{};

    schluesselpaar() {
        // sodium_init returns 1 when the library is already initialised, so only a negative result
        // is a failure.
        if (sodium_init() < 0) throw std::runtime_error("sodium_init");
        crypto_sign_keypair(oeffentlich.data(), geheim.data());
    }
    std::string hex() const {
        // Two digits for each byte and a closing NUL: 65 characters for a key of 32 bytes.
        std::array<char, 2 * crypto_sign_PUBLICKEYBYTES + 1> text{};
        sodium_bin2hex(text.data(), text.size(), oeffentlich.data(), oeffentlich.size());
        return text.data();
    }
    std::string signieren(std::string_view daten) const {
        // A detached signature has a fixed length and is raw binary, stored without the signed
        // data.
        std::string sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(daten.data()), daten.size(),
                             geheim.data());
        return sig;
    }
};

}  // namespace orvendo::test
