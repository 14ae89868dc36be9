// A full disk for the tests: a small tmpfs, where the system lets the tests mount one.
#pragma once

#include <cstddef>
#include <filesystem>

#include "tests/support/test_files.h"

namespace tesvan::test {

// A tmpfs of `bytes` bytes mounted on a fresh folder, unmounted when the object goes.
// Mounting needs root; without it Mounted() is false and the test takes another way
// (a file size limit).
class TSmallFileSystem {
public:
    explicit TSmallFileSystem(std::size_t bytes);
    ~TSmallFileSystem();
    TSmallFileSystem(const TSmallFileSystem&) = delete;
    TSmallFileSystem& operator=(const TSmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    const std::filesystem::path& Path() const { return dir_.Path(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return dir_ / name; }

private:
    TTempDir dir_;
    bool mounted_ = false;
};

}  // namespace tesvan::test
