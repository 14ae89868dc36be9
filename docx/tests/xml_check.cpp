#include "docx/tests/xml_check.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <map>

namespace tesvan::test {

namespace {

// The code point at i, moving i past it; -1 for malformed UTF-8.
long NextCodePoint(const std::string& s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || lead > 0xF4 || i + extra > s.size()) return -1;
    long cp = lead & (0x3F >> extra);
    for (std::size_t k = 0; k < extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i++]);
        if ((c & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (c & 0x3F);
    }
    const long smallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    return cp;
}

bool IsXmlChar(long cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
           (cp >= 0x10000 && cp <= 0x10FFFF);
}

}  // namespace

::testing::AssertionResult IsWellFormedXml(const std::string& text, const std::string& root) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const long cp = NextCodePoint(text, i);
        if (cp < 0) return ::testing::AssertionFailure() << "malformed UTF-8 at byte " << at;
        if (!IsXmlChar(cp))
            return ::testing::AssertionFailure() << "character U+" << std::hex << cp << " at byte " << at;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    if (!result) return ::testing::AssertionFailure() << result.description() << " at byte " << result.offset;
    if (root != doc.document_element().name())
        return ::testing::AssertionFailure() << "root is " << doc.document_element().name();
    return ::testing::AssertionSuccess();
}

std::string PartRoot(const std::string& entryName) {
    static const std::map<std::string, std::string> roots = {
        {"[Content_Types].xml", "Types"},
        {"_rels/.rels", "Relationships"},
        {"docProps/core.xml", "cp:coreProperties"},
        {"word/document.xml", "w:document"},
        {"word/_rels/document.xml.rels", "Relationships"},
        {"word/styles.xml", "w:styles"},
        {"word/header1.xml", "w:hdr"},
        {"word/footer1.xml", "w:ftr"},
    };
    if (entryName.starts_with("word/charts/chart")) return "c:chartSpace";
    return roots.at(entryName);
}

}  // namespace tesvan::test
