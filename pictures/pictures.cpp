#include "pictures/pictures.h"

#include "pictures/embedded.h"

namespace tesvan {

std::string LoadResourceBytes(std::string_view name) {
  using namespace pictures_detail;
  for (std::size_t i = 0; i < kEmbeddedPictureCount; ++i) {
    const EmbeddedPicture& p = kEmbeddedPictures[i];
    if (name == p.name) return std::string(reinterpret_cast<const char*>(p.data), p.size);
  }
  return {};
}

}  // namespace tesvan
