#include "tests/support/small_file_system.h"

#include <sys/mount.h>

#include <string>

namespace tesvan::test {

TSmallFileSystem::TSmallFileSystem(std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    mounted_ = ::mount("tesvan-test", dir_.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

TSmallFileSystem::~TSmallFileSystem() {
    if (mounted_) ::umount2(dir_.Path().c_str(), MNT_DETACH);
}

}  // namespace tesvan::test
