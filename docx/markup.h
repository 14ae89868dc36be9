// Report markup (Windows-1250 text with \name symbols, _{..} subscripts and ^{..}
// superscripts) into WordprocessingML runs. Every result is a UTF-8 XML fragment;
// fragments are only concatenated, never passed through XmlText again.
#pragma once

#include <string>
#include <string_view>

namespace tesvan {

// The UTF-8 text of a symbol name (without the backslash), case-sensitive;
// an unknown name comes back as a backslash and the name.
std::string SymbolText(std::string_view name);

// Markup to XML character data: symbols expanded ("\le{}" and "\le" alike), the XML
// special characters escaped, Windows-1250 converted to UTF-8, and the control bytes
// XML 1.0 forbids (below 0x20 except tab, line feed, carriage return) dropped.
// The only place any text is escaped.
std::string XmlText(std::string_view markup);

// Windows-1250 text, taken literally (no symbols), to XML character data: escaped,
// converted and with forbidden control bytes dropped as in XmlText. For a user's own words.
std::string PlainXmlText(std::string_view text);

// One run of XmlText(markup); the run-properties XML is inserted unchanged, and an
// empty one gives a run without w:rPr.
std::string RunXml(std::string_view markup, std::string_view properties);

// One plain run of the markup followed by `text` taken literally (PlainXmlText).
std::string RunWithText(std::string_view markup, std::string_view text);

// One plain, bold or italic run; groups like _{..} come out literally.
std::string Run(std::string_view markup);
std::string RunBold(std::string_view markup);
std::string RunItalic(std::string_view markup);

// One bold run in the colour RRGGBB (inserted unchanged, not validated).
std::string RunBoldColor(std::string_view markup, std::string_view colorRrggbb);

// Plain runs with _{..} groups as subscript and ^{..} groups as superscript runs;
// empty markup gives an empty fragment.
std::string Runs(std::string_view markup);

}  // namespace tesvan
