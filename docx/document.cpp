#include "docx/document.h"

#include <cstddef>
#include <cstdint>

#include "docx/concat.h"
#include "docx/parts.h"
#include "docx/rounding.h"
#include "docx/zip.h"

namespace tesvan {

namespace {

constexpr double kEmuPerCm = 360000;
constexpr std::uint32_t kLargestPngSize = 0x7FFFFFFF;

std::uint32_t BigEndian32(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

std::string DocumentStart()
{
    return Concat(kXmlDeclaration, "<w:document xmlns:w=\"", kNsWordprocessing, "\" xmlns:r=\"", kNsRelationshipRefs,
                  "\" xmlns:m=\"", kNsMath, "\" xmlns:wp=\"", kNsWordDrawing, "\" xmlns:a=\"", kNsDrawing,
                  "\" xmlns:pic=\"", kNsPicture, "\"><w:body>");
}

constexpr std::string_view kSectionProperties =
    "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdHdr\"/>"
    "<w:footerReference w:type=\"default\" r:id=\"rIdFtr\"/><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
    "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1418\" w:header=\"567\" "
    "w:footer=\"567\" w:gutter=\"0\"/></w:sectPr>";

}  // namespace

TPngSize PngSize(std::string_view png)
{
    if (png.size() < 25 || png.substr(1, 3) != "PNG") return {};
    const std::uint32_t width = BigEndian32(png, 16);
    const std::uint32_t height = BigEndian32(png, 20);
    // A zero width would divide by zero in the picture's height.
    if (width == 0 || height == 0 || width > kLargestPngSize || height > kLargestPngSize) return {};
    return {true, static_cast<int>(width), static_cast<int>(height)};
}

void TDocx::AddBody(std::string_view fragment) { Body += fragment; }

std::string TDocx::AddPicture(std::string_view png, double widthCm)
{
    const TPngSize size = PngSize(png);
    if (!size.ok) return {};
    const int n = NextPicture++;
    MediaNames.push_back(Concat("slika", std::to_string(n), ".png"));
    MediaData.emplace_back(png);
    const double cx = widthCm * kEmuPerCm;
    return PictureRun(n, MediaNames.back(), static_cast<long long>(RoundHalfEven(cx)),
                      static_cast<long long>(RoundHalfEven(cx * size.height / size.width)));
}

std::string TDocx::DocumentXml() const
{
    return Concat(DocumentStart(), Body, kSectionProperties, "</w:body></w:document>");
}

void TDocx::SaveToFile(const std::string& fileName) const
{
    std::vector<std::string> names = {
        "[Content_Types].xml", "_rels/.rels",       "docProps/core.xml", "word/document.xml",
        "word/_rels/document.xml.rels", "word/styles.xml", "word/header1.xml",  "word/footer1.xml",
    };
    std::vector<std::string> contents = {
        ContentTypesXml(), PackageRelationshipsXml(), CorePropertiesXml(Title), DocumentXml(),
        DocumentRelationshipsXml(MediaNames), StylesXml(), HeaderXml(Title), FooterXml(),
    };
    for (std::size_t i = 0; i < MediaNames.size(); ++i) {
        names.push_back(Concat("word/media/", MediaNames[i]));
        contents.push_back(MediaData[i]);
    }
    WriteZip(fileName, names, contents);
}

}  // namespace tesvan
