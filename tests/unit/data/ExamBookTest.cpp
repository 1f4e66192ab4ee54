// SPDX-License-Identifier: GPL-3.0-or-later
// The two exam word books against the syllabus lists kept with these tests: every word of a
// book is on its exam's list and beyond the book below it, each once, and together the books
// cover the lists.
#include <gtest/gtest.h>

#include <QStringList>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "ShippedLib.h"
#include "WordLists.h"
#include "common/PlainText.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {

// A book may leave out a few words of its list (British spellings of words it teaches in their
// American form, and the last odd lines that do not fill a round), never more than this share.
constexpr double kMinCoverage = 0.95;
// The 四级 book teaches what junior high school does not.
constexpr double kMaxJuniorHighShareOfFourBook = 0.02;

// A book's lines by word, in lower case as the lists write it (a book writes I, Monday or
// China as English does).
std::map<std::string, QString> BookLines(const QString& name) {
    const std::optional<QStringList> lines = LoadWordLibrary(test::ShippedLibFolder(), name);
    std::map<std::string, QString> byWord;
    if (!lines) return byWord;
    for (const QString& line : *lines) {
        const std::string word = TrimPlain(SplitWordPair(line).word).toLower().toStdString();
        EXPECT_TRUE(byWord.emplace(word, line).second) << "repeated word: " << word;
    }
    return byWord;
}

struct ExamBook {
    const char* name;
    const char* list;       // the exam's syllabus list
    const char* listBelow;  // the list of the exam below, whose words the book leaves out
};

class ExamBookTest : public ::testing::TestWithParam<ExamBook> {
  protected:
    void SetUp() override {
        book_ = BookLines(QString::fromUtf8(GetParam().name));
        ASSERT_FALSE(book_.empty()) << GetParam().name << " is not in the shipped Lib folder";
        syllabus_ = test::LoadWordList(GetParam().list);
        ASSERT_FALSE(syllabus_.empty());
        if (*GetParam().listBelow != '\0') {
            for (const std::string& word : test::LoadWordList(GetParam().listBelow)) {
                syllabus_.erase(word);
            }
        }
    }

    std::map<std::string, QString> book_;
    std::set<std::string> syllabus_;  // the words the book is to teach
};

TEST_P(ExamBookTest, EveryWordIsOnItsSyllabusList) {
    for (const auto& [word, line] : book_) {
        EXPECT_TRUE(syllabus_.contains(word)) << line.toStdString();
    }
}

TEST_P(ExamBookTest, CoversItsSyllabusList) {
    std::string missing;
    for (const std::string& word : syllabus_) {
        if (!book_.contains(word)) missing += " " + word;
    }
    EXPECT_GE(static_cast<double>(book_.size()), kMinCoverage * syllabus_.size())
        << book_.size() << " of " << syllabus_.size() << "; missing:" << missing;
}

INSTANTIATE_TEST_SUITE_P(Books, ExamBookTest,
                         ::testing::Values(ExamBook{"中考词书", "junior-high.txt", ""},
                                           ExamBook{"四级词书", "cet4.txt", "junior-high.txt"}),
                         [](const auto& info) {
                             return info.index == 0 ? "JuniorHigh" : "BandFour";
                         });

TEST(ExamBooks, NoWordStandsInBothBooks) {
    const auto juniorHigh = BookLines(QStringLiteral("中考词书"));
    for (const auto& [word, line] : BookLines(QStringLiteral("四级词书"))) {
        EXPECT_FALSE(juniorHigh.contains(word)) << line.toStdString();
    }
}

TEST(ExamBooks, TheFourBookHoldsHardlyAnyJuniorHighWord) {
    const std::set<std::string> juniorHigh = test::LoadWordList("junior-high.txt");
    const auto book = BookLines(QStringLiteral("四级词书"));
    ASSERT_FALSE(book.empty());
    std::size_t known = 0;
    for (const auto& entry : book) known += juniorHigh.contains(entry.first) ? 1 : 0;
    EXPECT_LT(static_cast<double>(known), kMaxJuniorHighShareOfFourBook * book.size());
}

// A word taught by a 四级 topic set and by a book means the same in both, so that playing one
// never makes a second card for a meaning learnt in the other. A word that two topic sets teach
// in two senses (a verb in one, a noun in the other) is given both by the book.
TEST(ExamBooks, TopicSetsAndBooksAgreeOnTheirSharedWords) {
    std::map<std::string, QString> books = BookLines(QStringLiteral("中考词书"));
    books.merge(BookLines(QStringLiteral("四级词书")));
    std::map<std::string, std::set<QString>> topicLines;
    for (const char* topicSet : {"四级动词180", "四级名词180", "四级形容词180"}) {
        for (const auto& [word, line] : BookLines(QString::fromUtf8(topicSet))) {
            topicLines[word].insert(line);
        }
    }
    ASSERT_FALSE(topicLines.empty());
    for (const auto& [word, lines] : topicLines) {
        const auto inBook = books.find(word);
        if (inBook == books.end() || lines.size() > 1) continue;
        EXPECT_EQ(inBook->second, *lines.begin());
    }
}

}  // namespace
}  // namespace glossimo
