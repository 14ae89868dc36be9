#include <cstddef>

#include "base/concat.h"
#include "docx/parts.h"

namespace tesvan {

namespace {

constexpr std::string_view RelationshipsStart =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
constexpr std::string_view kOfficeRelationship = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string Relationship(std::string_view id, std::string_view type, std::string_view target) {
    return Concat("<Relationship Id=\"", id, "\" Type=\"", type, "\" Target=\"", target, "\"/>");
}

std::string OfficeRelationship(std::string_view id, std::string_view type, std::string_view target) {
    return Relationship(id, Concat(kOfficeRelationship, type), target);
}

}  // namespace

std::string PackageRelationshipsXml() {
    return Concat(
        XmlDeclaration, RelationshipsStart, OfficeRelationship("rId1", "officeDocument", "word/document.xml"),
        Relationship("rId2", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
                     "docProps/core.xml"),
        "</Relationships>");
}

std::string DocumentRelationshipsXml(const std::vector<std::string>& mediaNames, int charts) {
    std::string out = Concat(XmlDeclaration, RelationshipsStart, OfficeRelationship("rIdSty", "styles", "styles.xml"),
                             OfficeRelationship("rIdHdr", "header", "header1.xml"),
                             OfficeRelationship("rIdFtr", "footer", "footer1.xml"));
    for (std::size_t i = 0; i < mediaNames.size(); ++i)
        out += OfficeRelationship(Concat("rIdImg", std::to_string(i + 1)), "image", Concat("media/", mediaNames[i]));
    for (int n = 1; n <= charts; ++n)
        out += OfficeRelationship(Concat("rIdChart", std::to_string(n)), "chart",
                                  Concat("charts/chart", std::to_string(n), ".xml"));
    return Concat(out, "</Relationships>");
}

}  // namespace tesvan
