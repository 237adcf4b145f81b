#pragma once
// Failures of the workbook model and its readers.
#include "rtl/Exception.h"

class EExportException : public Exception { using Exception::Exception; };
// A file that a reader cannot read.
class EExportFileException : public EExportException { using EExportException::EExportException; };
// A file name that no reader serves.
class EExportFileNameException : public EExportFileException { using EExportFileException::EExportFileException; };
