// tesvan-cli --json: one object per case, every field in declaration order, exact numbers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "core/case_file.h"
#include "cli/case_json.h"
#include "run_cli.h"
#include "tests/support/test_files.h"

namespace tesvan {
namespace {

using nlohmann::ordered_json;

// The field names of a record, read from the engine's header in declaration order.
std::vector<std::string> DeclaredFields(const std::string& record) {
    const std::string text = test::ReadFileBytes(TESVAN_ENGINE_HEADER);
    const std::size_t start = text.find("struct " + record + " {");
    const std::size_t end = text.find("\n};", start);
    const std::string body = text.substr(start, end - start);
    const std::regex field(R"(\n +[\w:]+ +(\w+)(?: *=[^;]*)?;)");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), field); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

std::vector<std::string> Keys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

std::vector<ordered_json> Lines(const std::string& out) {
    std::vector<ordered_json> objects;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) objects.push_back(ordered_json::parse(line));
    return objects;
}

// Every number and flag of `actual` equals the one of `expected` exactly.
void ExpectSameValues(const ordered_json& actual, const ordered_json& expected, const std::string& path) {
    ASSERT_EQ(Keys(actual), Keys(expected)) << path;
    for (const auto& item : expected.items()) {
        const ordered_json& value = actual.at(item.key());
        if (item.value().is_object())
            ExpectSameValues(value, item.value(), path + "." + item.key());
        else if (item.value().is_number())
            EXPECT_EQ(value.get<double>(), item.value().get<double>()) << path << "." << item.key();
        else
            EXPECT_EQ(value, item.value()) << path << "." << item.key();
    }
}

TEST(TesvanCliJson, HasEveryFieldInDeclarationOrder) {
    const TCliRun run = RunCli({"--json", "--default"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<ordered_json> objects = Lines(run.Out);
    ASSERT_EQ(objects.size(), 1u);
    const ordered_json& j = objects[0];
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"datoteka", "ulaz", "rezultat", "upozorenja"}));
    EXPECT_EQ(j["upozorenja"], ordered_json::array());
    EXPECT_TRUE(j["datoteka"].is_null());
    EXPECT_EQ(Keys(j["ulaz"]), DeclaredFields("TUlaz"));
    EXPECT_EQ(Keys(j["rezultat"]), DeclaredFields("TRezultat"));
    EXPECT_EQ(Keys(j["rezultat"]["Puz"]), DeclaredFields("TPuzanjeSkupljanje"));
    EXPECT_EQ(DeclaredFields("TUlaz").size(), 34u);
    EXPECT_EQ(DeclaredFields("TPuzanjeSkupljanje").size(), 25u);
    EXPECT_TRUE(j["rezultat"]["Ok"].is_boolean());
    EXPECT_TRUE(j["ulaz"]["Presjek"].is_boolean());
}

TEST(TesvanCliJson, WritesOneLinePerCaseWithExactNumbers) {
    const std::vector<std::string> files{Fixture("default.tvn"), Fixture("not_satisfied.tvn"),
                                         Fixture("refused.tvn")};
    const TCliRun run = RunCli({"--json", files[0], files[1], files[2]});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err, "tesvan-cli: " + files[2] + ": Dimenzije presjeka moraju biti vece od nule.\n");
    const std::vector<ordered_json> objects = Lines(run.Out);
    ASSERT_EQ(objects.size(), 3u);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TLoadedCase loaded = ReadInputFile(files[i]);
        TRezultat R;
        Calculate(loaded.Case, R);
        EXPECT_EQ(objects[i]["datoteka"], files[i]);
        ExpectSameValues(objects[i], CaseJson(files[i], loaded.Case, R, loaded.Fallbacks), files[i]);
    }
    EXPECT_EQ(objects[1]["ulaz"]["Naslov"], "Plo\xC4\x8D" "a POZ 201");  // UTF-8
    EXPECT_EQ(objects[1]["rezultat"]["Zadovoljava"], false);
    EXPECT_EQ(objects[2]["rezultat"]["Ok"], false);
}

TEST(TesvanCliJson, PrintsNumbersThatReadBackExactly) {
    TUlaz U;
    SetDefaults(U);
    U.bw = 0.1 + 0.2;
    U.epscs = 1.0 / 3.0;
    U.L = 5e-324;
    U.G = 1.7976931348623157e308;
    TRezultat R;
    const std::string text = CaseJson(std::nullopt, U, R, {}).dump();
    const ordered_json back = ordered_json::parse(text);
    for (const char* key : {"bw", "epscs", "L", "G", "Q"})
        EXPECT_EQ(back["ulaz"][key].get<double>(), CaseJson(std::nullopt, U, R, {})["ulaz"][key].get<double>()) << key;
    EXPECT_EQ(back["ulaz"]["bw"].get<double>(), 0.1 + 0.2);
    EXPECT_EQ(back["ulaz"]["L"].get<double>(), 5e-324);
}

}  // namespace
}  // namespace tesvan
