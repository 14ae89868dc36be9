// OMML equation builders. Arguments are OMML fragments unless named markup.
#pragma once

#include <string>
#include <string_view>

namespace tesvan {

std::string MathInline(std::string_view content);
std::string MathParagraph(std::string_view content);
std::string MathVar(std::string_view markup);
std::string MathText(std::string_view markup);
std::string MathFrac(std::string_view numerator, std::string_view denominator);
std::string MathFracLinear(std::string_view numerator, std::string_view denominator);
std::string MathSub(std::string_view base, std::string_view subscript);
std::string MathSup(std::string_view base, std::string_view superscript);
std::string MathSqrt(std::string_view radicand);
std::string MathRoot(std::string_view degree, std::string_view radicand);
std::string MathParen(std::string_view content);
std::string MathBrackets(std::string_view content);
std::string MathVarSub(std::string_view baseMarkup, std::string_view subscriptMarkup);

}  // namespace tesvan
