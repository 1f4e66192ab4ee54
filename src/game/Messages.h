#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every text the rules show or speak, GBK bytes, each written in one place.
namespace glossimo {

struct Messages {
    // The message area.
    std::string mismatch;
    std::string selectFirst;
    std::string challengeQuit;
    std::string blockStyleChanged;
    std::string speechFailed;
    std::string firstStartHint;
    // Information boxes.
    std::string challengeComplete;
    std::string newRecord;
    std::string nextLevel;
    std::string settingsCreated;
    // Questions.
    std::string askQuit;
    std::string askSaveRemaining;
    // Error boxes and the plain message.
    std::string libraryNotFound;
    std::string catalogueNotFound;
    std::string temporarySaveFailed;
    std::string scoreFileCreateFailed;
    std::string scoreFileSaveFailed;
    std::string settingsSaveFailed;
    std::string historySaveFailed;
    std::string musicFileFailed;
    std::string speechEngineMissing;
    std::string noSoundDevice;
    // Failures of the formatting tool, thrown to the window.
    std::string formatReadFailed;
    std::string formatWriteFailed;
    std::string caption;
    // Imports and the missed-words library, in the message area.
    std::string importRefused;
    std::string importProgressTitle;
    std::string importCancelled;
    std::string missedWordsSaveFailed;
};

const Messages& Texts();

// Spoken announcements, plain English.
inline constexpr std::string_view kSpeechGreeting = "TTS Working!";
inline constexpr std::string_view kFinalLevelAnnouncement = "Final Level";
inline constexpr std::string_view kNewRecordAnnouncement = "New Record!";
inline constexpr std::string_view kMusicAnnouncement = "Music";
std::string LevelAnnouncement(int level);

// "《library》总词汇量：n个", shown when a challenge starts.
std::string LibrarySizeText(std::string_view library, int size);
// "这个词库只够 n 关不重复", or "这个词库不够 1 关不重复" for a library of fewer than 18 lines.
std::string FreshLevelsText(int freshLevels);
// What a completed challenge measured, for its report.
struct FinalFigures {
    int librarySize = 0;
    int wordsTested = 0;
    int rightFirstTime = 0;
    long long vocabularyEstimate = 0;
};

// The start text followed by ";", a line break, what was tested and the vocabulary estimate,
// named as one.
std::string FinalResultText(std::string_view library, const FinalFigures& figures);

// "bus = 公共汽车；bike = 自行车": the pairs of a mismatch, joined by "；".
std::string JoinedMeanings(const std::vector<std::string>& pairLines);

// "放大 150%，下次启动时生效".
std::string ZoomText(int percent);

// "错词本：新增n对", "错词本：移出n对", or both, joined by "，".
std::string MissedWordsText(int added, int removed);

// The status panels.
std::string LevelPanelText(int level);
std::string RatioPanelText(std::string_view accuracy);
std::string HintsPanelText(int hints);
std::string ScorePanelText(int pairs);
std::string ErrorPanelText(int errors);
std::string TimeUsePanelText(int errors, std::string_view timeText);

}  // namespace glossimo

// The import report's texts, as text (see game/ImportReport).
#include <QString>
#include <QStringList>

namespace glossimo {

struct ImportReportTexts {
    // Why an entry gave no pair, and the note on a line read in the other encoding.
    QString emptyPair;
    QString missingWord;
    QString missingMeaning;
    QString singleField;
    QString undecodableLine;
    QString otherEncoding;
    // Why a file is no word list, in brackets after its name.
    QString archive;
    QString damagedDeck;
    QString binary;
    QString nulBytes;
    QString undecodableFile;
    // How a file lays out its pairs.
    QString libraryLines;
    QString tabSeparated;
    QString commaSeparated;
    QString semicolonSeparated;
    QString otherSeparated;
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
    // What the import is doing now, each followed by the file's name.
    QString reading;
    QString decoding;
    QString writing;
};

const ImportReportTexts& ImportTexts();

// "《library》：导入n对，跳过m行".
QString ImportedText(const QString& library, int pairs, int skipped);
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
// "第n行：note".
QString ImportLineNoteText(int line, const QString& note);
// "（note；note）": the notes on lines, or the system's reason, in brackets after a report.
QString ImportNotesText(const QStringList& notes);

}  // namespace glossimo
