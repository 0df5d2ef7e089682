#pragma once
// A case of a table of `twentydays --check` runs on faulty scene data: one text replaced in
// one shipped scene file, and the fault the check must report for it.
#include <gtest/gtest.h>

#include <string>

#include "support/Process.h"
#include "support/ShippedDataWith.h"
#include "support/TempDir.h"

namespace td::test {

struct SceneFault {
    const char* what;
    const char* scene;
    const char* from;
    const char* to;
    const char* says;
};

// The check refuses the changed data and names the fault.
inline void expectCheckFinds(const SceneFault& c) {
    TempDir dir;
    const std::string data = dataWith(dir, c.scene, c.from, c.to);
    ASSERT_FALSE(data.empty()) << c.what << ": the shipped " << c.scene << " no longer has the text to replace";
    const ProcessResult r = runBinary({"--check", "--data", data});
    EXPECT_EQ(r.status, 2) << c.what << "\n" << r.out << r.err;
    EXPECT_NE((r.out + r.err).find(c.says), std::string::npos) << c.what << "\n" << r.out << r.err;
}

}  // namespace td::test
