#include "uKvLog.h"


#include "uKvCodePage.h"

// Platform pieces defined beside the lock.
bool KvFileExists(const String& aFileName);
bool KvDeleteFile(const String& aFileName);
bool KvRenameFile(const String& aOldName, const String& aNewName);

namespace {
class TKvLockGuard {
 public:
  explicit TKvLockGuard(TKvLock& aLock) : fLock(aLock) { fLock.Enter(); }
  ~TKvLockGuard() { fLock.Leave(); }
  TKvLockGuard(const TKvLockGuard&) = delete;
  TKvLockGuard& operator=(const TKvLockGuard&) = delete;

 private:
  TKvLock& fLock;
};

String MessageText(const String& aMessage, const std::initializer_list<TVarRec>* aArgs) {
  return aArgs ? Format(aMessage, *aArgs) : aMessage;
}
}  // namespace

String KvLogLevelName(TKvLogLevel aLevel) {
  switch (aLevel) {
    case llFatalError: return u"FATAL ERROR";
    case llError: return u"ERROR";
    case llWarning: return u"WARNING";
    case llInfo: return u"INFO";
    case llDebug: return u"DEBUG";
  }
  return String();
}

String KvFormatLogLine(const TKvLogTime& aTime, TKvLogLevel aLevel, uint32_t aThreadId, const String& aMessage) {
  return Format(u"%.4d-%.2d-%.2d %.2d:%.2d:%.2d %s[%0.8x]: %s",
                {aTime.Year % 10000, aTime.Month, aTime.Day, aTime.Hour, aTime.Minute, aTime.Second,
                 KvLogLevelName(aLevel), aThreadId, aMessage});
}

void TKvLog::AddOutput(std::unique_ptr<TKvLogOutput> aOutput) {
  if (aOutput) theOutputs.push_back(std::move(aOutput));
}

void TKvLog::PrintMessage(const String& aMessage, const std::initializer_list<TVarRec>* aArgs, TKvLogLevel aLevel) {
  TKvLockGuard guard(theLock);
  const String text = MessageText(aMessage, aArgs);
  for (auto& output : theOutputs) output->Print(text, aLevel);
}

void TKvLog::WriteLogLine(TKvLogLevel aLevel, const String& aMessage, const std::initializer_list<TVarRec>* aArgs) {
  if (theLogLevel < aLevel) return;
  // The line is built under the lock even when no output takes it, so lines of
  // different threads never interleave.
  TKvLockGuard guard(theLock);
  const String text = MessageText(aMessage, aArgs);
  const String line = KvFormatLogLine(KvLocalTime(), aLevel, KvCurrentThreadId(), text);
  for (auto& output : theOutputs) output->Print(output->ExpectsFormattedMessages() ? line : text, aLevel);
}

TKvFileLogOutput::TKvFileLogOutput(const String& aFileName) : TKvLogOutput(true), theFileName(aFileName) {}

String TKvFileLogOutput::OldFileName(const String& aFileName) {
  const size_t delimiter = aFileName.find_last_of(u"\\/:");
  const size_t dot = aFileName.rfind(u'.');
  if (dot == String::npos || (delimiter != String::npos && dot < delimiter)) return aFileName + u".old";
  return aFileName.substr(0, dot) + u".old" + aFileName.substr(dot);
}

void TKvFileLogOutput::Print(const String& aMessage, TKvLogLevel) {
  if (!theFile) {
    theFile = std::make_unique<TKvFileStream>(theFileName, kvGenericWrite, kvFileShareRead, kvOpenAlways,
                                              kvFileAttributeNormal);
    theFile->Seek(0, soEnd);
  }
  const std::string bytes = TKvCodePage::WideStringToCodePage(aMessage, 0) + "\r\n";
  theFile->WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
  theFile->Flush();
  if (theFile->Position() <= kvRotateSize) return;
  theFile.reset();
  const String oldName = OldFileName(theFileName);
  if (KvFileExists(oldName) && !KvDeleteFile(oldName)) {
    KvDebugOutput(u"Failed to delete old log file " + oldName + u"!\r\n");
  } else if (!KvRenameFile(theFileName, oldName)) {
    KvDebugOutput(u"Failed to rename log file from " + theFileName + u" to " + oldName + u"!\r\n");
  }
}

void TKvDebugLogOutput::Print(const String& aMessage, TKvLogLevel) { KvDebugOutput(aMessage + u"\r\n"); }
