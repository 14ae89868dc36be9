// Paragraphs, headings and tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tesvan {

std::string Paragraph(std::string_view runs);
std::string ParagraphIndented(std::string_view runs);
std::string ParagraphCentered(std::string_view runs);
std::string Heading1(std::string_view markup);
std::string Heading2(std::string_view markup);
std::string Heading3(std::string_view markup);

// rows: cells separated by "|", the first row is the header; widths in cm.
std::string Table(const std::vector<std::string>& rows, const std::vector<double>& columnWidthsCm);

}  // namespace tesvan
