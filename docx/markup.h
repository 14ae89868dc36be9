// Report markup (Windows-1250 text with \name symbols, _{..} subscripts and ^{..}
// superscripts) into WordprocessingML runs. Every result is a UTF-8 XML fragment.
#pragma once

#include <string>
#include <string_view>

namespace tesvan {

std::string SymbolText(std::string_view name);
std::string XmlText(std::string_view markup);
std::string RunXml(std::string_view markup, std::string_view properties);
std::string Run(std::string_view markup);
std::string RunBold(std::string_view markup);
std::string RunItalic(std::string_view markup);
std::string RunBoldColor(std::string_view markup, std::string_view colorRrggbb);
std::string Runs(std::string_view markup);

}  // namespace tesvan
