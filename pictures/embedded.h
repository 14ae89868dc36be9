// The table that the build generates from the picture files.
#pragma once

#include <cstddef>

namespace tesvan::pictures_detail {

struct EmbeddedPicture {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

extern const EmbeddedPicture EmbeddedPictures[];
extern const std::size_t EmbeddedPictureCount;

}  // namespace tesvan::pictures_detail
