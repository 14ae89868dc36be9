#include "scratch_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace tesvan {

TScratchDir::TScratchDir() {
    static int made = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = "tesvan-" + std::to_string(getpid()) + "-" + std::to_string(made++) + "-" +
                       test->test_suite_name() + "-" + test->name();
    std::replace(leaf.begin(), leaf.end(), '/', '_');  // parameterised test names
    path_ = std::filesystem::path(::testing::TempDir()) / leaf;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TScratchDir::~TScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tesvan
