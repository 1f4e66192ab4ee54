#include "app/ImportCommand.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/Gbk.h"

namespace glossimo {
namespace {

struct ParseCase {
    const char* name;
    std::vector<std::string> arguments;  // after the program's name
    bool asked;
    std::vector<std::string> files = {};
    std::string wishedName = {};  // UTF-8
    std::string error = {};
};

class ParseImportCommandTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseImportCommandTest, ReadsTheArguments) {
    std::vector<char*> argv = {const_cast<char*>("glossimo")};
    std::vector<std::string> arguments = GetParam().arguments;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    const auto command = ParseImportCommand(static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(command.has_value(), GetParam().asked);
    if (!command) return;
    EXPECT_EQ(command->files,
              std::vector<std::filesystem::path>(GetParam().files.begin(), GetParam().files.end()));
    EXPECT_EQ(GbkToUnicode(command->name).toStdString(), GetParam().wishedName);
    EXPECT_EQ(command->error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ParseImportCommandTest,
    ::testing::Values(
        ParseCase{"NoneStartsTheGame", {}, false},
        ParseCase{"OtherArgumentsStartTheGame", {"-platform", "offscreen"}, false},
        ParseCase{"Files", {"--import", "a.csv", "b.txt"}, true, {"a.csv", "b.txt"}},
        ParseCase{
            "NameAfterFiles", {"--import", "a.csv", "--name", "单元一"}, true, {"a.csv"}, "单元一"},
        ParseCase{"NameBeforeImport", {"--name", "x", "--import", "a.csv"}, true, {"a.csv"}, "x"},
        ParseCase{"NoFile", {"--import"}, true, {}, "", "no file to import"},
        ParseCase{"NameWithoutValue",
                  {"--import", "a.csv", "--name"},
                  true,
                  {"a.csv"},
                  "",
                  "wrong option: --name"},
        ParseCase{"UnknownOption",
                  {"--import", "--force", "a.csv"},
                  true,
                  {},
                  "",
                  "wrong option: --force"}),
    [](const auto& info) { return info.param.name; });

class RunImportCommandTest : public ::testing::Test {
  protected:
    std::filesystem::path Root() const { return folder_.path().toStdString(); }

    std::filesystem::path Source(const char* name, const std::string& bytes) const {
        std::ofstream(Root() / name, std::ios::binary) << bytes;
        return Root() / name;
    }

    int Run(const ImportCommand& command) { return RunImportCommand(command, Root(), out, err); }

    std::ostringstream out;
    std::ostringstream err;

  private:
    QTemporaryDir folder_;
};

TEST_F(RunImportCommandTest, PrintsOneLinePerFileAndSucceedsWhenAllAreImported) {
    const ImportCommand command{{Source("a.txt", "x/甲\n\ny\n"), Source("b.csv", "z,乙\n")}};
    EXPECT_EQ(Run(command), 0);
    EXPECT_EQ(out.str(), "《a》：导入1对，跳过1行（第3行：没有分隔符）\n《b》：导入1对，跳过0行\n");
    EXPECT_EQ(err.str(), "");
    std::ifstream catalogue(Root() / "Lib" / "词库列表.ini", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(catalogue), {}), "a\r\nb\r\n");
}

TEST_F(RunImportCommandTest, FailsWhenAFileGivesNoLibrary) {
    const ImportCommand command{
        {Source("empty.txt", "\n"), Root() / "missing.txt", Source("ok.txt", "x/甲\n")}};
    EXPECT_EQ(Run(command), 1);
    EXPECT_EQ(err.str(), "文件中没有词对：empty.txt\n无法读取文件：missing.txt\n");
    EXPECT_EQ(out.str(), "《ok》：导入1对，跳过0行\n");
}

TEST_F(RunImportCommandTest, WrongArgumentsPrintTheUsage) {
    EXPECT_EQ(Run(ImportCommand{{}, {}, "no file to import"}), 2);
    EXPECT_EQ(err.str(), "no file to import\nusage: glossimo --import FILE... [--name NAME]\n");
}

}  // namespace
}  // namespace glossimo
