// qingsuan-cli: the batch calculation runs here, without the toolkit, so that it starts at once;
// every other subcommand is handed to qingsuan-pages beside this program.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "batch/UBatch.h"

int main(int argc, char* argv[])
{
    if (argc > 1 && std::string_view(argv[1]) == "batch") return RunBatch({argv + 2, argv + argc});
    // The folder of this program itself, not of a link to it.
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string pages = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string();
    pages = pages.substr(0, pages.rfind('/') + 1) + "qingsuan-pages";
    execv(pages.c_str(), argv);
    std::fprintf(stderr, "qingsuan-cli: cannot run %s: %s\n", pages.c_str(), std::strerror(errno));
    return 2;
}
