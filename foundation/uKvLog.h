#pragma once
// The logger: a level filter, a lock and an owned list of outputs. A message that passes
// the filter becomes one line (local time, level name, thread identifier, message) and
// goes to every output, which takes either that line or the bare message.
#include <cstdint>
#include <memory>
#include <vector>

#include "rtl/Format.h"
#include "rtl/RtlString.h"
#include "rtl/Stream.h"

enum TKvLogLevel : uint8_t { llFatalError, llError, llWarning, llInfo, llDebug };

String KvLogLevelName(TKvLogLevel aLevel);

// A local date and time as the line shows it.
struct TKvLogTime {
  int Year, Month, Day, Hour, Minute, Second;
};
TKvLogTime KvLocalTime();
uint32_t KvCurrentThreadId();
// "2024-03-05 14:07:09 ERROR[00001A2C]: message"
String KvFormatLogLine(const TKvLogTime& aTime, TKvLogLevel aLevel, uint32_t aThreadId, const String& aMessage);

// A lock that the owning thread may enter again: a critical section, or on the old
// systems that lack it an unnamed mutex.
class TKvLock {
 public:
  enum TKind : uint8_t { lkCriticalSection, lkMutex };
  TKvLock();  // the kind the running system asks for
  explicit TKvLock(TKind aKind);
  TKvLock(const TKvLock&) = delete;
  TKvLock& operator=(const TKvLock&) = delete;
  ~TKvLock();
  void Enter();
  void Leave();
  bool TryEnter();

 private:
  struct TImpl;
  std::unique_ptr<TImpl> fImpl;
};

class TKvLogOutput {
 public:
  explicit TKvLogOutput(bool aExpectsFormattedMessages) : theExpectsFormattedMessages(aExpectsFormattedMessages) {}
  virtual ~TKvLogOutput() = default;
  bool ExpectsFormattedMessages() const { return theExpectsFormattedMessages; }
  virtual void Print(const String& aMessage, TKvLogLevel aLevel) = 0;

 private:
  bool theExpectsFormattedMessages;
};

// Values of the operating system's create-file call, passed to TKvFileStream unchanged.
constexpr uint32_t kvGenericRead = 0x80000000u;
constexpr uint32_t kvGenericWrite = 0x40000000u;
constexpr uint32_t kvFileShareRead = 0x00000001u;
constexpr uint32_t kvCreateNew = 1, kvCreateAlways = 2, kvOpenExisting = 3, kvOpenAlways = 4;
constexpr uint32_t kvFileAttributeNormal = 0x00000080u;

// A file opened with the create-file call; raises EFOpenError "Failed to create file "%s"!".
class TKvFileStream : public TStream {
 public:
  TKvFileStream(const String& aFileName, uint32_t aAccess, uint32_t aShareMode, uint32_t aDisposition, uint32_t aFlags);
  ~TKvFileStream() override;
  int32_t Read(void* aBuffer, int32_t aCount) override;
  int32_t Write(const void* aBuffer, int32_t aCount) override;
  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override;
  void Flush();  // to the disk

 private:
  intptr_t fHandle;
};

// Appends lines to a text file in the system's ANSI code page; above 4 MiB the file is
// renamed to its ".old" name and the next line starts a new one.
class TKvFileLogOutput : public TKvLogOutput {
 public:
  static constexpr int64_t kvRotateSize = 0x400000;
  explicit TKvFileLogOutput(const String& aFileName);
  void Print(const String& aMessage, TKvLogLevel aLevel) override;
  // "Log.txt" rotates to "Log.old.txt"; a name without extension gets ".old" appended.
  static String OldFileName(const String& aFileName);

 private:
  String theFileName;
  std::unique_ptr<TKvFileStream> theFile;
};

// Sends the bare message to the debugger channel.
class TKvDebugLogOutput : public TKvLogOutput {
 public:
  TKvDebugLogOutput() : TKvLogOutput(false) {}
  void Print(const String& aMessage, TKvLogLevel aLevel) override;
};

void KvDebugOutput(const String& aText);

class TKvLog {
 public:
  TKvLog() = default;
  TKvLog(const TKvLog&) = delete;
  TKvLog& operator=(const TKvLog&) = delete;

  TKvLogLevel LogLevel() const { return theLogLevel; }
  void SetLogLevel(TKvLogLevel aLevel) { theLogLevel = aLevel; }

  // The forms with arguments format the message with them (the run-time library's
  // Format) once it passes the level test; a format that does not fit its arguments
  // raises EConvertError.
  void Debug(const String& aMessage) { WriteLogLine(llDebug, aMessage, nullptr); }
  void Debug(const String& aMessage, std::initializer_list<TVarRec> aArgs) { WriteLogLine(llDebug, aMessage, &aArgs); }
  void Info(const String& aMessage) { WriteLogLine(llInfo, aMessage, nullptr); }
  void Info(const String& aMessage, std::initializer_list<TVarRec> aArgs) { WriteLogLine(llInfo, aMessage, &aArgs); }
  void Warning(const String& aMessage) { WriteLogLine(llWarning, aMessage, nullptr); }
  void Warning(const String& aMessage, std::initializer_list<TVarRec> aArgs) {
    WriteLogLine(llWarning, aMessage, &aArgs);
  }
  void Error(const String& aMessage) { WriteLogLine(llError, aMessage, nullptr); }
  void Error(const String& aMessage, std::initializer_list<TVarRec> aArgs) { WriteLogLine(llError, aMessage, &aArgs); }
  void FatalError(const String& aMessage) { WriteLogLine(llFatalError, aMessage, nullptr); }
  void FatalError(const String& aMessage, std::initializer_list<TVarRec> aArgs) {
    WriteLogLine(llFatalError, aMessage, &aArgs);
  }
  // Hands the message to every output as it is: no level test, no line prefix.
  void Print(const String& aMessage, TKvLogLevel aLevel) { PrintMessage(aMessage, nullptr, aLevel); }
  void Print(const String& aMessage, std::initializer_list<TVarRec> aArgs, TKvLogLevel aLevel) {
    PrintMessage(aMessage, &aArgs, aLevel);
  }

  void AddOutput(std::unique_ptr<TKvLogOutput> aOutput);
  size_t OutputCount() const { return theOutputs.size(); }

 private:
  // Without arguments (nullptr) the message is taken as it stands.
  void WriteLogLine(TKvLogLevel aLevel, const String& aMessage, const std::initializer_list<TVarRec>* aArgs);
  void PrintMessage(const String& aMessage, const std::initializer_list<TVarRec>* aArgs, TKvLogLevel aLevel);

  std::vector<std::unique_ptr<TKvLogOutput>> theOutputs;
  TKvLogLevel theLogLevel = llWarning;
  TKvLock theLock;
};
