/*
 * Holds the message texts as constant UTF-16 views of string literals, so using one allocates
 * nothing and it stays valid for the whole run. Texts with a %s are templates for FormatText,
 * which replaces just the first one; a text here can therefore carry one argument.
 */
#pragma once
// The texts of the spreadsheet pack.
#include <string_view>

#include "rtl/RtlString.h"

inline constexpr std::u16string_view sWorksheet = u"Worksheet";
// The quotes around %s belong to the text, so the argument is passed without them.
inline constexpr std::u16string_view sFileCouldNotBeProcessed =
    u"The file \"%s\" could not be processed.\r\n\r\nThe file extension is not assigned to any exporter.";
inline constexpr std::u16string_view sNoExtension = u"Filename does not contain any extension.";
inline constexpr std::u16string_view sDrawingNotImage = u"Drawing is not an image";
inline constexpr std::u16string_view sInvalidXLS = u"The file is not a valid XLS (Excel 97-2003) file.";
// The literals are joined without a separator; the blank that ends the first one keeps "Excel" and
// "and" apart.
inline constexpr std::u16string_view sOldXLSFormat =
    u"The file can't be opened because it has an old XLS format (Excel 5.0/95).\r\n\r\nPlease open the file in Excel "
    u"and resave it as XLS for Excel 97-XP or XLSX for Excel 2007-2010.";
inline constexpr std::u16string_view sInvalidXLSX = u"The file is not a valid XLSX (Excel 2007) file.";
inline constexpr std::u16string_view sInvalidODS = u"The file is not a valid ODS (OpenOffice Calc) file.";
inline constexpr std::u16string_view sInvalidZIP = u"The file is not a valid ZIP file.";
inline constexpr std::u16string_view sNoImportableFile =
    u"The zipped file does not contain any valid file that could be imported.";
inline constexpr std::u16string_view sInvalidPasswordChars =
    u"The password \"%s\" has invalid characters.\r\n\r\nPlease do not use any international characters.";
// These labels have no placeholder, so FormatText would return them as they are.
inline constexpr std::u16string_view sExport = u"Export";
inline constexpr std::u16string_view sImport = u"Import";
inline constexpr std::u16string_view sSharedStrings = u"Shared strings";
inline constexpr std::u16string_view sSaving = u"Saving";
inline constexpr std::u16string_view sLoading = u"Loading";
inline constexpr std::u16string_view sCompressing = u"Compressing";
inline constexpr std::u16string_view sDrawings = u"Drawings";
// The argument is a String, so a count has to be turned into text first: "250" gives "Exported
// rows: 250".
inline constexpr std::u16string_view sExportedRows = u"Exported rows: %s";
inline constexpr std::u16string_view sFilterXLSX = u"Excel 2007";
inline constexpr std::u16string_view sFilterODS = u"Open Office Calc";
inline constexpr std::u16string_view sFilterXLS = u"Excel 97, 2000, XP";
inline constexpr std::u16string_view sFilterCSV = u"CSV comma-separated text";
inline constexpr std::u16string_view sFilterZipCSV = u"Zipped CSV";
