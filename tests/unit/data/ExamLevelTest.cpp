// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ShippedLib.h"
#include "WordLists.h"
#include "common/FileIo.h"
#include "common/LineList.h"
#include "common/PlainText.h"
#include "library/Catalogue.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {

// A library that promises a level must teach that level: at most this share of a 四级 library
// may be words a learner has already met in junior high school.
constexpr double kMaxJuniorHighShare = 0.05;

// Words of the Band 6 syllabus that once sat in the Band 4 libraries.
const std::vector<std::string> kBandSixWords = {"advocate", "enhance", "eventual", "insight",
                                                "priority"};

struct ExamLibrary {
    std::string name;  // readable
    std::vector<std::string> words;
};

// The word lists of the two exams, and the shipped libraries that carry the 四级 name.
class ExamLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        juniorHigh_ = test::LoadWordList("junior-high.txt");
        cetFour_ = test::LoadWordList("cet4.txt");
        Catalogue catalogue(test::ShippedLibFolder());
        ASSERT_TRUE(catalogue.Reload());
        for (const QString& name : catalogue.Names()) {
            if (!TrimPlain(name).startsWith(QStringLiteral("四级"))) continue;
            const std::optional<QStringList> lines =
                LoadWordLibrary(test::ShippedLibFolder(), name);
            ASSERT_TRUE(lines.has_value()) << name.toStdString();
            ExamLibrary library{name.toStdString(), {}};
            for (const QString& line : *lines) {
                library.words.push_back(TrimPlain(SplitWordPair(line).word).toStdString());
            }
            libraries_.push_back(library);
        }
        ASSERT_FALSE(libraries_.empty()) << "no 四级 library in the catalogue";
    }

    std::set<std::string> juniorHigh_;
    std::set<std::string> cetFour_;
    std::vector<ExamLibrary> libraries_;
};

// The checks below are only as good as the lists: both loaded, in the form the checks compare
// (lower-case letters and hyphens), and the Band 4 list builds on the junior-high one.
TEST_F(ExamLevelTest, WordListsAreLowerCaseAndBandFourHoldsJuniorHigh) {
    ASSERT_FALSE(juniorHigh_.empty());
    ASSERT_GT(cetFour_.size(), juniorHigh_.size());
    for (const std::set<std::string>* list : {&juniorHigh_, &cetFour_}) {
        for (const std::string& word : *list) {
            EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](unsigned char c) {
                return std::islower(c) || c == '-';
            })) << word;
        }
    }
    for (const std::string& word : juniorHigh_) EXPECT_TRUE(cetFour_.contains(word)) << word;
}

TEST_F(ExamLevelTest, AtMostOneWordInTwentyOfABandFourLibraryIsJuniorHigh) {
    for (const ExamLibrary& library : libraries_) {
        std::string known;
        size_t count = 0;
        for (const std::string& word : library.words) {
            if (!juniorHigh_.contains(word)) continue;
            ++count;
            known += " " + word;
        }
        EXPECT_LE(count, library.words.size() * kMaxJuniorHighShare)
            << library.name << ": " << count << " of " << library.words.size()
            << " junior-high words:" << known;
    }
}

// Every word a Band 4 library teaches is on the Band 4 list: no Band 6 word, no word of no
// syllabus at all.
TEST_F(ExamLevelTest, EveryWordOfABandFourLibraryIsOnTheBandFourList) {
    for (const ExamLibrary& library : libraries_) {
        for (const std::string& word : library.words) {
            EXPECT_TRUE(cetFour_.contains(word)) << library.name << ": " << word;
        }
    }
}

TEST_F(ExamLevelTest, BandSixWordsAreNeitherListedNorTaughtAtBandFour) {
    for (const std::string& word : kBandSixWords) {
        EXPECT_FALSE(cetFour_.contains(word)) << word << " is on the Band 4 list";
        for (const ExamLibrary& library : libraries_) {
            EXPECT_EQ(std::count(library.words.begin(), library.words.end(), word), 0)
                << library.name << " teaches " << word;
        }
    }
}

}  // namespace
}  // namespace glossimo
