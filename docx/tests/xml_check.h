// Checks that a text is a well-formed XML document.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace tesvan::test {

// Parses with pugixml and, since pugixml lets them through, also rejects malformed
// UTF-8 and characters XML 1.0 forbids. The root element's name must be `root`.
::testing::AssertionResult IsWellFormedXml(const std::string& text, const std::string& root);

// The root element of an XML entry of the package, by entry name.
std::string PartRoot(const std::string& entryName);

}  // namespace tesvan::test
