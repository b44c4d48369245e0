#pragma once
// A full disk made on purpose, for tests of failed writes: a file size limit
// (RLIMIT_FSIZE) holds for root too, where a read-only folder would not. A write
// past the limit fails with EFBIG instead of ending the process with SIGXFSZ.
// The old limit and signal handling come back when the guard goes out of scope.
#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>

namespace orvendo::test {

class dateigroesse_grenze {
public:
    explicit dateigroesse_grenze(rlim_t hoechstens_bytes) {
        if (::getrlimit(RLIMIT_FSIZE, &vorher_) != 0) return;
        signal_vorher_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit eng = vorher_;
        eng.rlim_cur = hoechstens_bytes;
        gesetzt_ = ::setrlimit(RLIMIT_FSIZE, &eng) == 0;
    }
    ~dateigroesse_grenze() {
        if (signal_vorher_ == SIG_ERR) return;
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_vorher_);
    }
    dateigroesse_grenze(const dateigroesse_grenze&) = delete;
    dateigroesse_grenze& operator=(const dateigroesse_grenze&) = delete;

    // Whether the limit holds; a test checks this before it relies on it.
    bool gesetzt() const { return gesetzt_; }

private:
    rlimit vorher_{};
    void (*signal_vorher_)(int) = SIG_ERR;
    bool gesetzt_ = false;
};

}  // namespace orvendo::test
#endif
