// One report being collected: body fragments, pictures, title; saved as a .docx package.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tesvan {

struct TPngSize {
    bool ok = false;
    int width = 0;   // pixels
    int height = 0;  // pixels
};
TPngSize PngSize(std::string_view png);

std::string StylesXml();

class TDocx {
public:
    std::string Title;  // report markup (Windows-1250): page header and document title

    void AddBody(std::string_view fragment);
    // One run holding the picture inline, width in cm; empty (nothing registered) when
    // the bytes are not a PNG.
    std::string AddPicture(std::string_view png, double widthCm);
    std::string DocumentXml() const;
    // Writes the package; throws std::runtime_error with the user-facing message.
    void SaveToFile(const std::string& fileName) const;

private:
    std::string Body;
    std::vector<std::string> MediaNames;
    std::vector<std::string> MediaData;
    int NextPicture = 1;
};

}  // namespace tesvan
