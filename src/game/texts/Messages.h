// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Every text the rules show or speak, each written in one place.
namespace glossimo {

struct Messages {
    // The message area.
    QString mismatch;
    QString selectFirst;
    QString challengeQuit;
    QString blockStyleChanged;
    QString speechFailed;
    QString firstStartHint;
    // Information boxes.
    QString challengeComplete;
    QString newRecord;
    QString nextLevel;
    QString settingsCreated;
    // Questions.
    QString askQuit;
    QString askSaveRemaining;
    // Error boxes and the plain message.
    QString libraryNotFound;
    QString catalogueNotFound;
    QString temporarySaveFailed;
    QString scoreFileCreateFailed;
    QString scoreFileSaveFailed;
    QString settingsSaveFailed;
    QString historySaveFailed;
    QString musicFileFailed;
    QString speechEngineMissing;
    QString noSoundDevice;
    // Failures of the formatting tool, thrown to the window.
    QString formatReadFailed;
    QString formatWriteFailed;
    QString caption;
    // Imports and the missed-words library, in the message area.
    QString importRefused;
    QString importProgressTitle;
    QString importCancelled;
    QString missedWordsSaveFailed;
    QString catalogueSaveFailed;  // %1: the library that could not join the list
};

const Messages& Texts();

// Spoken announcements, plain English, as the speech engine takes them.
inline constexpr QLatin1String kSpeechGreeting("TTS Working!");
// Said in a voice the player has just chosen, so that it is heard at once.
inline constexpr QLatin1String kVoiceSample("welcome");
inline constexpr QLatin1String kFinalLevelAnnouncement("Final Level");
inline constexpr QLatin1String kNewRecordAnnouncement("New Record!");
inline constexpr QLatin1String kMusicAnnouncement("Music");
QString LevelAnnouncement(int level);

// "《library》总词汇量：n个", shown when a challenge starts.
QString LibrarySizeText(const QString& library, int size);
// "这个词库只够 n 关不重复", or "这个词库不够 1 关不重复" for a library of fewer than 18 lines.
QString FreshLevelsText(int freshLevels);
// The pair a hint points to: "提示：word = meaning".
QString HintedPairText(const QString& word, const QString& meaning);
// What a completed challenge measured, for its report.
struct FinalFigures {
    int librarySize = 0;
    int wordsTested = 0;
    int rightFirstTime = 0;
    long long vocabularyEstimate = 0;
};

// The start text followed by ";", a line break, what was tested and the vocabulary estimate,
// named as one.
QString FinalResultText(const QString& library, const FinalFigures& figures);

// "bus = 公共汽车；bike = 自行车": the pairs of a mismatch, joined by "；".
QString JoinedMeanings(const QStringList& pairLines);

// "窗口放大到 150%".
QString ZoomText(int percent);

// "错词本：新增n对", "错词本：移出n对", or both, joined by "，".
QString MissedWordsText(int added, int removed);

// The status panels.
QString LevelPanelText(int level);
QString RatioPanelText(const QString& accuracy);
QString HintsPanelText(int hints);
QString ScorePanelText(int pairs);
QString ErrorPanelText(int errors);
QString TimeUsePanelText(int errors, const QString& timeText);

// The import report's texts (see game/ImportReport).
struct ImportReportTexts {
    // Why an entry gave no pair, and the note on a line read in the other encoding.
    QString emptyPair;
    QString missingWord;
    QString missingMeaning;
    QString singleField;
    QString undecodableLine;
    QString missingText;
    QString otherEncoding;
    // Why a file is no word list, in brackets after its name.
    QString archive;
    QString damagedDeck;
    QString binary;
    QString nulBytes;
    QString undecodableFile;
    QString stopped;
    // How a file lays out its pairs.
    QString libraryLines;
    QString tabSeparated;
    QString commaSeparated;
    QString semicolonSeparated;
    QString otherSeparated;
    QString spaceSeparated;
    QString kvtml;
    QString xlsx;
    QString ods;
    QString deck;
    // A file that gave no library, each followed by the file's name.
    QString unreadable;
    QString noPairs;
    QString writeFailed;
    QString refused;
    QString nameFailed;
    // A file that gave no pair because no layout splits its lines: how to write them, in
    // brackets after its name.
    QString layoutNotFound;
    // What the import is doing now, each followed by the file's name.
    QString reading;
    QString decoding;
    QString writing;
};

const ImportReportTexts& ImportTexts();

// "《library》：导入n对，跳过m行".
QString ImportedText(const QString& library, int pairs, int skipped);
// "与《library》相同，没有重复导入：".
QString AlreadyThereText(const QString& library);
// "，表头n行".
QString ImportHeaderLinesText(int lines);
// "，另一编码n行".
QString ImportOtherEncodingLinesText(int lines);
// "，格式：layout".
QString ImportFormatText(const QString& layout);
// "（文件超过n MB的上限）".
QString ImportTooLargeText(long long megabytes);
// "（词对超过n对的上限）".
QString ImportTooManyPairsText(long long pairs);
// "（重复的行或列超出工作表的上限：r行，c列）".
QString ImportSheetTooLargeText(long long rows, long long columns);
// "（解压后超过n MB的上限，或压缩比异常）".
QString ImportUnpackedTooLargeText(long long megabytes);
// "第n行：note".
QString ImportLineNoteText(int line, const QString& note);
// "（note；note）": the notes on lines, or the system's reason, in brackets after a report.
QString ImportNotesText(const QStringList& notes);

}  // namespace glossimo
