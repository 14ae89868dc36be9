// The report's own small formatting operations and recurring blocks. Text arguments
// are UTF-8 source text; they are converted to Windows-1250 markup here, once.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tesvan {

// Equation pieces (OMML fragments).
std::string MathUnit(std::string_view unitUtf8);
std::string MathEquals();
std::string MathPlus();
std::string MathMinus();
std::string MathDot();
std::string EquationLine(std::initializer_list<std::string> parts);  // a whole paragraph
std::string MathValue(double x, int decimals);
std::string MathValueAuto(double x);
std::string MathSquared(std::string_view e);
std::string MathCubed(std::string_view e);
std::string MathInvR(std::string_view subscriptUtf8);
std::string MathAlphaE();
std::string MathAlphaEMinus1();

// Whole paragraphs, ready for TDocx::AddBody.
std::string Sentence(std::string_view utf8);                           // Paragraph(Run(text))
std::string BoldSentence(std::string_view utf8);                       // Paragraph(RunBold(text))
std::string DataLine(std::string_view labelUtf8, std::string_view math);  // indented label + MathInline
std::string BlankLine();                                               // Paragraph of nothing

// Markup from UTF-8 source text (the one place report text is converted).
std::string Markup(std::string_view utf8);

}  // namespace tesvan
