// SPDX-License-Identifier: MIT
// The window suites as one program for the page, so that it is linked once: the build renames
// each suite's main, and the first argument names the suite to run; the rest are its own.
#include <cstdio>
#include <cstring>

#define ZARNOV_SUITE(name) int zarnovSuite_##name(int argc, char** argv);
ZARNOV_WEB_SUITES
#undef ZARNOV_SUITE

namespace {

struct Suite {
    const char* name;
    int (*run)(int argc, char** argv);
};

#define ZARNOV_SUITE(name) { #name, zarnovSuite_##name },
const Suite suites[] = { ZARNOV_WEB_SUITES };
#undef ZARNOV_SUITE

} // namespace

int main(int argc, char** argv)
{
    for (const Suite& suite : suites) {
        if (argc >= 2 && std::strcmp(argv[1], suite.name) == 0) {
            argv[1] = argv[0];
            return suite.run(argc - 1, argv + 1);
        }
    }
    std::fprintf(stderr, "usage: zarnovsuites SUITE [Qt Test's options]; SUITE one of:\n");
    for (const Suite& suite : suites)
        std::fprintf(stderr, "  %s\n", suite.name);
    return 2;
}
