// A program that runs until it is told to end: it writes the file given first once it
// runs and ends when the file given second exists (or after a minute). The update
// test puts a new program in the place of this one while it runs.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    std::ofstream(argv[1]) << "laeuft\n";
    for (int i = 0; i < 600 && !std::filesystem::exists(argv[2]); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
