#include <gtest/gtest.h>

#include <string>

#include "ShippedLib.h"
#include "common/Gbk.h"
#include "common/LineList.h"
#include "library/LibraryFormatter.h"
#include "library/WordLibrary.h"

namespace glossimo {
namespace {

// The sample raw list, "word [pronunciation] meaning" per line, which the formatting tool
// turns into a library.
class SampleRawListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::optional<LineList> lines =
            LoadWordLibrary(test::ShippedLibFolder(), Utf8ToGbk("音标原始词表"));
        ASSERT_TRUE(lines.has_value());
        ASSERT_FALSE(lines->empty());
        lines_ = *lines;
    }

    LineList lines_;
};

TEST_F(SampleRawListTest, EveryLineIsCleanGbkWithABracketedPronunciation) {
    for (size_t i = 0; i < lines_.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + test::Readable(lines_[i]));
        EXPECT_TRUE(IsCleanGbk(lines_[i]));
        const size_t open = lines_[i].find('[');
        ASSERT_NE(open, std::string::npos);
        EXPECT_NE(lines_[i].find(']', open), std::string::npos);
    }
}

TEST_F(SampleRawListTest, FormatsIntoOnePairPerLineWithThePronunciationGone) {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string formatted = FormatLibraryLine(lines_[i]);
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + test::Readable(formatted));
        EXPECT_TRUE(test::HoldsOnePair(formatted));
        EXPECT_EQ(formatted.find_first_of("[]"), std::string::npos);
    }
}

}  // namespace
}  // namespace glossimo
