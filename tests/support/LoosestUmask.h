#pragma once
// Files made under the loosest umask: every permission bit the program asks for is kept, so
// what it makes is owner-only only because it asks for no more.
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

namespace td::test {

class LoosestUmask {
public:
    LoosestUmask() : saved_(::umask(0)) {}
    ~LoosestUmask() { ::umask(saved_); }
    LoosestUmask(const LoosestUmask&) = delete;
    LoosestUmask& operator=(const LoosestUmask&) = delete;

private:
    mode_t saved_;
};

// The permission bits of `p`.
inline unsigned modeOf(const std::filesystem::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

}  // namespace td::test
