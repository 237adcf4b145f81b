#include <windows.h>

#include "rtl/OSError.h"
#include "uKvError.h"

String KvSystemErrorMessage(uint32_t aErrCode) { return SysErrorMessage(aErrCode); }

uint32_t KvLastSystemError() { return GetLastError(); }
