// SPDX-License-Identifier: MIT
// A table-driven test runner for the code that links no Qt: each test walks its own table of
// named rows, a failed check names the test, the row and the line, and the run ends with one
// "N passed, N failed" line and a non-zero exit on any failure.
#pragma once

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace minitest {

struct State {
    std::string test;
    std::string row;
    bool failed = false;
};

inline State& state()
{
    static State s;
    return s;
}

template <typename T> std::string show(const T& value)
{
    std::ostringstream out;
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, const char*>)
        out << '"' << value << '"';
    else
        out << value;
    return out.str();
}

template <typename A, typename B>
bool compare(const A& actual, const B& expected, const char* expression, int line)
{
    if (actual == expected)
        return true;
    State& s = state();
    s.failed = true;
    std::fprintf(stderr, "FAIL %s [%s] line %d: %s\n  actual:   %s\n  expected: %s\n",
        s.test.c_str(), s.row.c_str(), line, expression, show(actual).c_str(),
        show(expected).c_str());
    return false;
}

inline bool verify(bool condition, const char* expression, int line)
{
    return compare(condition, true, expression, line);
}

// Names the row that the following checks belong to.
inline void row(std::string name) { state().row = std::move(name); }

inline int run(const std::vector<std::pair<const char*, std::function<void()>>>& tests)
{
    int passed = 0;
    int failed = 0;
    for (const auto& [name, test] : tests) {
        State& s = state();
        s = State { name, {}, false };
        test();
        (s.failed ? failed : passed)++;
        std::printf("%s %s\n", s.failed ? "FAIL" : "PASS", name);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

} // namespace minitest

#define MT_COMPARE(actual, expected)                                                               \
    minitest::compare((actual), (expected), #actual " == " #expected, __LINE__)
#define MT_VERIFY(condition) minitest::verify((condition), #condition, __LINE__)
