// A stand-in for the overlay child: writes its arguments and its HX_
// environment, one per line, to the file named by HX_TEST_CHILD_OUT, then
// exits with the code in HX_TEST_CHILD_EXIT, or stays until it is killed
// when that is "stay".

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

int main(int argc, char** argv) {
    const char* out = std::getenv("HX_TEST_CHILD_OUT");
    if (out != nullptr) {
        const std::string path(out);
        {
            std::ofstream file(path + ".tmp");
            for (int i = 1; i < argc; ++i) {
                file << "arg " << argv[i] << '\n';
            }
            for (char** e = environ; *e != nullptr; ++e) {
                if (std::strncmp(*e, "HX_", 3) == 0 && std::strncmp(*e, "HX_TEST_", 8) != 0) {
                    file << "env " << *e << '\n';
                }
            }
        }
        // Whole or not at all for the reader.
        std::rename((path + ".tmp").c_str(), path.c_str());
    }
    const char* exit = std::getenv("HX_TEST_CHILD_EXIT");
    if (exit != nullptr && std::string(exit) == "stay") {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    }
    return exit != nullptr ? std::atoi(exit) : 0;
}
