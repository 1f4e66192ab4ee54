// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "library/WordLibrary.h"
#include "library/import/WordImport.h"

namespace glossimo::test {

inline std::filesystem::path ImportFixture(const char* name) {
    return std::filesystem::path(GLOSSIMO_IMPORT_FIXTURES) / name;
}

inline std::string ReadFixture(const char* name) {
    std::ifstream in(ImportFixture(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Pairs as "word/meaning" lines in UTF-8, for readable expectations.
inline std::vector<std::string> Utf8Lines(const std::vector<WordPair>& pairs) {
    std::vector<std::string> lines;
    for (const WordPair& pair : pairs) {
        lines.push_back((pair.word + u'/' + pair.meaning).toStdString());
    }
    return lines;
}

// A file that reads well: the pairs it gives, the layout named in the report, its header lines
// and the lines it skips.
struct ReadableCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;  // UTF-8
    SourceLayout layout;
    int headerLines = 0;
    std::vector<SkippedLine> skipped = {};
};

inline void ExpectReadAs(const ReadableCase& expected) {
    const ImportedWords words = ImportWords(expected.bytes);
    EXPECT_FALSE(words.refusal.has_value());
    EXPECT_EQ(Utf8Lines(words.pairs), expected.lines);
    EXPECT_EQ(words.layout, expected.layout);
    EXPECT_EQ(words.headerLines, expected.headerLines);
    EXPECT_EQ(words.skipped, expected.skipped);
}

}  // namespace glossimo::test
