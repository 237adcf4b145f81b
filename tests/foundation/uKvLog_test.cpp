/*
 * Exercises the logger, from the text of a single line up to the rotation of a log file. A message
 * that passes the level is formatted and handed to the outputs, with the time, level and thread in
 * front only for outputs constructed as formatted. The logger owns its outputs, so recording
 * outputs write into vectors that belong to the test and are declared before the logger, which
 * lets them outlive it. File tests work in temporary folders of their own, and those that create a
 * log file let the output go out of scope before they delete the folder.
 */
#include "uKvLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <regex>
#include <stdexcept>
#include <thread>

#include "rtl/Exception.h"

namespace {
struct TRecord {
  String message;
  TKvLogLevel level;
};

// Keeps a reference to the caller's vector rather than records of its own, because the test gives
// the output away to the logger and still has to read what arrived.
class TRecordingOutput : public TKvLogOutput {
 public:
  TRecordingOutput(bool aFormatted, std::vector<TRecord>& aRecords) : TKvLogOutput(aFormatted), fRecords(aRecords) {}
  void Print(const String& aMessage, TKvLogLevel aLevel) override { fRecords.push_back({aMessage, aLevel}); }

 private:
  std::vector<TRecord>& fRecords;
};

class TThrowingOutput : public TKvLogOutput {
 public:
  TThrowingOutput() : TKvLogOutput(true) {}
  void Print(const String&, TKvLogLevel) override { throw std::runtime_error("output failed"); }
};

// Turns a level value into a call of the method for that level, so that a test can loop over
// levels. A value outside the five cases logs nothing.
void WriteAt(TKvLog& aLog, TKvLogLevel aLevel, const String& aMessage) {
  switch (aLevel) {
    case llFatalError: aLog.FatalError(aMessage); break;
    case llError: aLog.Error(aMessage); break;
    case llWarning: aLog.Warning(aMessage); break;
    case llInfo: aLog.Info(aMessage); break;
    case llDebug: aLog.Debug(aMessage); break;
  }
}

std::filesystem::path TestFolder(const char* aName) {
  // Named for this run, so that test programs running side by side never share a folder.
  static const std::string run = std::to_string(std::random_device{}());
  auto folder = std::filesystem::temp_directory_path() / ("ravlo-foundation-" + run + "-" + aName);
  // remove_all accepts a folder that does not exist, so the first use of a name needs no check,
  // and a second use in the same run starts empty again.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Binary mode keeps CR LF as two characters, which the comparisons of line breaks and sizes rely
// on. A file that cannot be opened gives an empty string.
std::string FileText(const std::filesystem::path& aPath) {
  std::ifstream in(aPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

TEST(KvFormatLogLine, TimeLevelThreadAndMessage) {
  const TKvLogTime time{2024, 3, 5, 14, 7, 9};
  // The thread number 0x1A2C is padded to eight upper-case digits, and month 3 becomes 03.
  EXPECT_EQ(KvFormatLogLine(time, llError, 0x1A2C, u"Cannot read the sheet"),
            u"2024-03-05 14:07:09 ERROR[00001A2C]: Cannot read the sheet");
  // Year 999 is padded to four digits, and an empty message still leaves the colon and the space.
  EXPECT_EQ(KvFormatLogLine({999, 12, 31, 0, 0, 0}, llFatalError, 0xFFFFFFFF, u""),
            u"0999-12-31 00:00:00 FATAL ERROR[FFFFFFFF]: ");
}

TEST(KvLogLevelName, NamesOfTheFiveLevels) {
  EXPECT_EQ(KvLogLevelName(llFatalError), u"FATAL ERROR");
  EXPECT_EQ(KvLogLevelName(llError), u"ERROR");
  EXPECT_EQ(KvLogLevelName(llWarning), u"WARNING");
  EXPECT_EQ(KvLogLevelName(llInfo), u"INFO");
  EXPECT_EQ(KvLogLevelName(llDebug), u"DEBUG");
}

TEST(TKvLog, StartsAtWarningWithoutOutputs) {
  TKvLog log;
  EXPECT_EQ(log.LogLevel(), llWarning);
  EXPECT_EQ(log.OutputCount(), 0u);
  log.Error(u"reaches nobody");  // the line is still built
}

TEST(TKvLog, WritesAMessageWhoseLevelComesNoLaterThanTheLoggers) {
  const TKvLogLevel levels[] = {llFatalError, llError, llWarning, llInfo, llDebug};
  for (TKvLogLevel loggerLevel : levels) {
    for (TKvLogLevel messageLevel : levels) {
      std::vector<TRecord> records;
      TKvLog log;
      log.SetLogLevel(loggerLevel);
      log.AddOutput(std::make_unique<TRecordingOutput>(false, records));
      WriteAt(log, messageLevel, u"m");
      // Levels compare by their order in the enumeration: a logger at llWarning records
      // llFatalError, llError and llWarning, but neither llInfo nor llDebug.
      EXPECT_EQ(records.size(), messageLevel <= loggerLevel ? 1u : 0u)
          << "logger " << int(loggerLevel) << " message " << int(messageLevel);
      if (!records.empty()) {
        EXPECT_EQ(records[0].level, messageLevel);
      }
    }
  }
}

TEST(TKvLog, FormattedOutputsGetTheLineOthersTheBareMessage) {
  std::vector<TRecord> lines, messages;
  TKvLog log;
  log.AddOutput(std::make_unique<TRecordingOutput>(true, lines));
  log.AddOutput(std::make_unique<TRecordingOutput>(false, messages));
  log.Warning(u"Disk almost full");
  // ASSERT rather than EXPECT, since the lines below index both vectors.
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, u"Disk almost full");
  const std::string line = StringToUtf8(lines[0].message);
  EXPECT_TRUE(std::regex_match(line, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d WARNING\[[0-9A-F]{8}\]: Disk almost full)")))
      << line;
  // The pattern above accepts any thread number; this checks that it is the calling thread's. Ten
  // characters and the terminator fit into the 16.
  char thread[16];
  std::snprintf(thread, sizeof thread, "[%08X]", static_cast<unsigned>(KvCurrentThreadId()));
  EXPECT_NE(line.find(thread), std::string::npos);
}

TEST(TKvLog, MessagesWithArgumentsAreFormattedForTheLineAndTheBareMessage) {
  std::vector<TRecord> lines, messages;
  TKvLog log;
  log.SetLogLevel(llDebug);
  log.AddOutput(std::make_unique<TRecordingOutput>(true, lines));
  log.AddOutput(std::make_unique<TRecordingOutput>(false, messages));
  log.FatalError(u"%s: %d", {u"fatal", 1});
  log.Error(u"%s: %d", {u"error", 2});
  log.Warning(u"%s: %d", {u"warning", 3});
  log.Info(u"%s: %d", {u"info", 4});
  log.Debug(u"%s: %.2x", {u"debug", 255});
  log.Error(u"100%");  // without arguments the text is no format
  const std::vector<String> expected = {u"fatal: 1", u"error: 2", u"warning: 3", u"info: 4", u"debug: FF", u"100%"};
  const TKvLogLevel levels[] = {llFatalError, llError, llWarning, llInfo, llDebug, llError};
  ASSERT_EQ(messages.size(), expected.size());
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(messages[i].message, expected[i]);
    EXPECT_EQ(messages[i].level, levels[i]);
    const String& line = lines[i].message;
    // Compares the tail, since the time in front varies. The 2 stands for the colon and space:
    // "fatal: 1" has 8 characters, so the last 10 must be ": fatal: 1".
    EXPECT_EQ(line.substr(line.size() - expected[i].size() - 2), u": " + expected[i]);
    EXPECT_NE(line.find(KvLogLevelName(levels[i]) + u"["), String::npos);
  }
}

TEST(TKvLog, AFormatThatDoesNotFitRaisesOnlyWhenTheLevelPasses) {
  std::vector<TRecord> records;
  TKvLog log;
  log.AddOutput(std::make_unique<TRecordingOutput>(false, records));
  log.Debug(u"%d", {u"no number"});  // filtered out before formatting
  EXPECT_THROW(log.Error(u"%d", {u"no number"}), EConvertError);
  // Print applies no level, so llInfo is formatted even though the logger stands at llWarning, and
  // the second %s finds no argument.
  EXPECT_THROW(log.Print(u"%s %s", {u"one"}, llInfo), EConvertError);
  // Formatting fails before an output is called, so not even part of a message gets through.
  EXPECT_TRUE(records.empty());
  log.Print(u"%s=%d", {u"a", 1}, llInfo);  // the logger still works
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].message, u"a=1");
}

TEST(TKvLog, PrintIgnoresTheLevelAndAddsNoPrefix) {
  std::vector<TRecord> records;
  TKvLog log;
  log.SetLogLevel(llFatalError);
  // The output asks for formatted lines, yet text sent through Print must arrive bare.
  log.AddOutput(std::make_unique<TRecordingOutput>(true, records));
  log.Print(u"raw text", llDebug);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].message, u"raw text");
  EXPECT_EQ(records[0].level, llDebug);
}

TEST(TKvLog, AnOutputThatRaisesPassesTheExceptionOnAndReleasesTheLock) {
  std::vector<TRecord> records;
  TKvLog log;
  log.AddOutput(std::make_unique<TThrowingOutput>());
  EXPECT_THROW(log.Error(u"first"), std::runtime_error);
  // Another thread could not log if the lock had stayed held.
  std::thread other([&] { EXPECT_THROW(log.Error(u"second"), std::runtime_error); });
  // With the lock still held the other thread would block, so a failure here shows as a join that
  // does not return.
  other.join();
}

TEST(TKvLock, AHeldLockRefusesOtherThreadsButNotItsOwner) {
  for (TKvLock::TKind kind : {TKvLock::lkCriticalSection, TKvLock::lkMutex}) {
    TKvLock lock(kind);
    lock.Enter();
    EXPECT_TRUE(lock.TryEnter()) << int(kind);  // the owner may enter again
    // Undoes the inner TryEnter alone; the outer Enter still holds the lock, so the next thread
    // must be refused.
    lock.Leave();
    // -1 is neither of the two answers, so a result that was not stored cannot pass for a refusal.
    std::atomic<int> otherGot{-1};
    std::thread([&] { otherGot = lock.TryEnter() ? 1 : 0; }).join();
    EXPECT_EQ(otherGot, 0) << int(kind);
    lock.Leave();
    std::thread([&] {
      otherGot = lock.TryEnter() ? 1 : 0;
      // Ownership belongs to the thread that entered, so this thread has to leave before it ends.
      if (otherGot == 1) lock.Leave();
    }).join();
    EXPECT_EQ(otherGot, 1) << int(kind);
  }
}

TEST(TKvFileLogOutput, OldFileNameInsertsOldBeforeTheExtension) {
  EXPECT_EQ(TKvFileLogOutput::OldFileName(u"C:\\Data\\Log.txt"), u"C:\\Data\\Log.old.txt");
  EXPECT_EQ(TKvFileLogOutput::OldFileName(u"C:\\Data\\Log"), u"C:\\Data\\Log.old");
  // The dot in "my.data" belongs to the folder and starts no extension, so ".old" goes to the very
  // end.
  EXPECT_EQ(TKvFileLogOutput::OldFileName(u"C:\\my.data\\Log"), u"C:\\my.data\\Log.old");
  EXPECT_EQ(TKvFileLogOutput::OldFileName(u"/tmp/a.b.log"), u"/tmp/a.b.old.log");
}

TEST(TKvFileLogOutput, AppendsWholeLinesWithLineBreaks) {
  const auto folder = TestFolder("append");
  const auto file = folder / "Log.txt";
  {
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // log output opens it.
    std::ofstream(file, std::ios::binary) << "earlier\r\n";
    TKvLog log;
    log.AddOutput(std::make_unique<TKvFileLogOutput>(file.u16string()));
    log.Error(u"first");
    log.Warning(u"second");
    log.Info(u"filtered");
  }
  const std::string text = FileText(file);
  EXPECT_EQ(text.rfind("earlier\r\n", 0), 0u);
  // Nineteen characters are the length of a time such as 2024-03-05 14:07:09. The match covers the
  // whole text, so a line from the filtered Info call would break it.
  EXPECT_TRUE(std::regex_match(text, std::regex("earlier\r\n.{19} ERROR\\[[0-9A-F]{8}\\]: first\r\n"
                                                ".{19} WARNING\\[[0-9A-F]{8}\\]: second\r\n")))
      << text;
  std::filesystem::remove_all(folder);
}

TEST(TKvFileLogOutput, RotatesAfterTheLineThatPassesFourMebibytes) {
  const auto folder = TestFolder("rotate");
  const auto file = folder / "Log.txt";
  const auto old = folder / "Log.old.txt";
  std::ofstream(old, std::ios::binary) << "an older rotation";
  const String block(64 * 1024, u'x');
  {
  TKvFileLogOutput output(file.u16string());
  int lines = 0;
  // The old file exists from the start, so its content, not its presence, tells when the rotation
  // has replaced it.
  while (!std::filesystem::exists(old) || FileText(old) == "an older rotation") {
    output.Print(block, llError);
    ++lines;
    // Ends the test if no rotation comes: 100 blocks are over 6 MiB.
    ASSERT_LT(lines, 100);
  }
  // 64 lines of 64 KiB + CR LF pass 4 MiB with the 64th.
  EXPECT_EQ(lines, 64);
  // Rotation leaves no current file behind; the next Print creates it.
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::file_size(old), 64u * (64 * 1024 + 2));
  const std::string rotated = FileText(old);
  EXPECT_EQ(rotated.substr(rotated.size() - 4), "xx\r\n");
  output.Print(u"fresh", llError);
  EXPECT_EQ(FileText(file), "fresh\r\n");
  }  // the output keeps its file open until it goes
  std::filesystem::remove_all(folder);
}

TEST(TKvFileLogOutput, AFileThatCannotBeCreatedRaisesThroughTheLogger) {
  const auto folder = TestFolder("nofile");
  TKvLog log;
  // The folder "missing" is not created, so the file cannot be either. Construction stands outside
  // the try because the file is opened with the first message, not here.
  log.AddOutput(std::make_unique<TKvFileLogOutput>((folder / "missing" / "Log.txt").u16string()));
  try {
    log.Error(u"x");
    FAIL() << "no exception";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(StringToUtf8(e.Message()).rfind("Failed to create file \"", 0), 0u);
  }
  std::filesystem::remove_all(folder);
}
