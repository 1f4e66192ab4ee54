#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/Gbk.h"
#include "library/WordLibrary.h"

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
        lines.push_back(GbkToUnicode(pair.word + "/" + pair.meaning).toStdString());
    }
    return lines;
}

}  // namespace glossimo::test
