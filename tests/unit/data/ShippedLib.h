// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glossimo::test {

// The folder "Lib" as it ships with the game, before any player has touched it.
std::filesystem::path ShippedLibFolder();

// The sample raw list in that folder: "word [IPA] meaning" per line, the one shipped file in
// UTF-8 (IPA signs are not in GBK); the others are GBK.
std::filesystem::path ShippedRawListFile();

// True when the line splits into a non-blank word and a non-blank meaning at its only "/":
// a line the game can deal and the player can match.
bool HoldsOnePair(const QString& line);

// The senses of a meaning: its parts between "；" and ";", trimmed, blank parts left out. Two
// meanings that share one of them are hard to tell apart on a board.
std::vector<QString> MeaningSegments(const QString& meaning);

// The word books: long libraries of an exam's whole vocabulary, in learning order. Their
// synonyms are not curated away; the deal keeps look-alike meanings off one board instead.
inline const QStringList kWordBooks = {QStringLiteral("中考词书"), QStringLiteral("四级词书")};

// GBK bytes as UTF-8, for failure messages a reader can understand.
std::string Readable(std::string_view gbk);

}  // namespace glossimo::test
