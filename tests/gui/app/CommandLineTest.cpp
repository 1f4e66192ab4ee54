// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "RowName.h"

namespace glossimo {
namespace {

using Action = CommandLine::Action;

// Tests ReadCommandLine, which turns the program's arguments into an optional command, and
// PrintCommandLineText, which writes help, version or error text and returns the exit code. Each
// row lists the arguments that follow the program name. An empty `action` means no command, so the
// game starts as usual. Relative import files are resolved against this fixed starting folder, so
// expected paths are written as kStart / name.
const std::filesystem::path kStart = "/home/learner/Downloads";

struct CommandLineCase {
    const char* name;
    QStringList arguments;  // after the program's name
    std::optional<Action> action;
    std::vector<std::filesystem::path> files = {};
    // It is converted with QString::fromStdString for the comparison, which reads the bytes as
    // UTF-8, so a Chinese name such as 单元一 compares correctly.
    std::string wishedName = {};  // UTF-8
    std::string text = {};        // the start of the text
};

class ReadCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ReadCommandLineTest, ReadsTheArguments) {
    const auto command = ReadCommandLine(QStringList{"glossimo"} + GetParam().arguments, kStart);
    // ASSERT ends the test when only one side has a command, because dereferencing an empty
    // expected action is undefined.
    ASSERT_EQ(command.has_value(), GetParam().action.has_value());
    if (!command) return;
    EXPECT_EQ(command->action, *GetParam().action);
    EXPECT_EQ(command->import.files, GetParam().files);
    EXPECT_EQ(command->import.name, QString::fromStdString(GetParam().wishedName));
    // Only a prefix is checked, so the version row passes whatever version follows "glossimo ",
    // and rows with empty `text` pass whatever the text is.
    EXPECT_TRUE(command->text.starts_with(GetParam().text)) << command->text;
}

// Paths are joined without normalising, so "../b.txt" stays as written in the expected path. Qt's
// own options such as -platform produce no command, and --name may come before or after --import.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ReadCommandLineTest,
    ::testing::Values(
        CommandLineCase{"NoneStartsTheGame", {}, std::nullopt},
        CommandLineCase{"QtOptionsStartTheGame", {"-platform", "offscreen"}, std::nullopt},
        CommandLineCase{"RelativeFilesReadFromTheStartingFolder",
                        {"--import", "a.csv", "../b.txt"},
                        Action::Import,
                        {kStart / "a.csv", kStart / "../b.txt"}},
        CommandLineCase{
            "AbsoluteFileKept", {"--import", "/tmp/a.csv"}, Action::Import, {"/tmp/a.csv"}},
        CommandLineCase{"NameAfterFiles",
                        {"--import", "a.csv", "--name", "单元一"},
                        Action::Import,
                        {kStart / "a.csv"},
                        "单元一"},
        CommandLineCase{"NameBeforeImport",
                        {"--name", "x", "--import", "a.csv"},
                        Action::Import,
                        {kStart / "a.csv"},
                        "x"},
        CommandLineCase{"NoFile", {"--import"}, Action::Wrong, {}, "", "no file to import"},
        CommandLineCase{"NameWithoutValue",
                        {"--import", "a.csv", "--name"},
                        Action::Wrong,
                        {},
                        "",
                        "Missing value"},
        CommandLineCase{"UnknownOption",
                        {"--import", "--force", "a.csv"},
                        Action::Wrong,
                        {},
                        "",
                        "Unknown option"},
        CommandLineCase{"Help", {"--help"}, Action::ShowHelp},
        CommandLineCase{"Version", {"--version"}, Action::ShowVersion, {}, "", "glossimo "}),
    test::RowName());

TEST(PrintCommandLineTextTest, WrongArgumentsPrintTheUsageAndFail) {
    std::ostringstream out;
    std::ostringstream err;
    // Wrong arguments give exit code 2. The message goes to `err` first, then the usage line, and
    // nothing goes to `out`.
    EXPECT_EQ(PrintCommandLineText({Action::Wrong, {}, "no file to import"}, out, err), 2);
    EXPECT_EQ(err.str(), "no file to import\nusage: glossimo --import FILE... [--name NAME]\n");
    EXPECT_EQ(out.str(), "");
}

TEST(PrintCommandLineTextTest, HelpGoesToTheStandardOutputAndNamesEveryOption) {
    std::ostringstream out;
    std::ostringstream err;
    // Help returns 0 and writes only to `out`. Each listed option must appear somewhere in that
    // text.
    EXPECT_EQ(PrintCommandLineText({Action::ShowHelp}, out, err), 0);
    EXPECT_TRUE(out.str().starts_with("Usage: ")) << out.str();
    for (const char* option : {"--help", "--version", "--import", "--name <NAME>"}) {
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
    }
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace glossimo
