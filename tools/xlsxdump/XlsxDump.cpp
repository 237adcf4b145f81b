/*
 * Loads a workbook and prints its content as JSON lines that are put together by hand. RunXlsxDump
 * reads the arguments, loads the file, then walks sheets, rows and cells, and WriteCell prints
 * each cell worth showing. Texts pass through WriteJsonText and cell values through NumberText. A
 * TXlsxDumpModule must be alive during the run, since its constructor starts the workbook library.
 * Lines go out as they are made, so a failure midway leaves the earlier ones printed.
 */
#include "XlsxDump.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "ColorText.h"
#include "ExportCellBoolean.h"
#include "ExportCellEmpty.h"
#include "ExportCellString.h"
#include "ExportWorkbook.h"
#include "Export_Vcl.h"
#include "InvariantText.h"

namespace {

// Runs without escapes are converted as a whole. For a"b the quote at index 1 flushes "a", adds
// the escaped quote and moves the run's start to 2; the last flush adds "b". Surrogates are never
// escaped, so a pair stays within one run and converts correctly.
void WriteJsonText(std::ostream& aOut, std::u16string_view aText) {
  std::string out = "\"";
  size_t plain = 0;  // start of the run of characters that need no escape
  auto flush = [&](size_t aEnd) { out += StringToUtf8(aText.substr(plain, aEnd - plain)); };
  for (size_t i = 0; i < aText.size(); ++i) {
    const char16_t c = aText[i];
    if (c >= 0x20 && c != u'"' && c != u'\\') continue;
    flush(i);
    plain = i + 1;
    switch (c) {
      case u'"': out += "\\\""; break;
      case u'\\': out += "\\\\"; break;
      case u'\n': out += "\\n"; break;
      case u'\r': out += "\\r"; break;
      case u'\t': out += "\\t"; break;
      default: {
        // A backslash, "u", four digits and the closing zero take 7 of the 8 places.
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
        out += escape;
      }
    }
  }
  flush(aText.size());
  aOut << out << '"';
}

// The shortest text that reads back to the same double: plain or with an exponent,
// whichever is shorter.
std::string NumberText(double aValue) {
  char text[32];
  // to_chars writes no closing zero, so the returned end pointer bounds the text.
  return std::string(text, std::to_chars(text, text + sizeof text, aValue).ptr);
}

const char* VisibilityName(TExportWorkSheetVisibility aVisibility) {
  switch (aVisibility) {
    case ewvHidden: return "ewvHidden";
    case ewvVeryHidden: return "ewvVeryHidden";
    default: return "ewvVisible";
  }
}

void WriteCell(std::ostream& aOut, int32_t aSheet, int32_t aRow, int32_t aCol, TExportCell& aCell) {
  aOut << "{\"sheet\":" << aSheet << ",\"row\":" << aRow << ",\"col\":" << aCol << ",\"class\":\""
       << StringToUtf8(aCell.ClassName()) << '"';
  // The first class that matches decides the key. A cell of another class gets no value, but its
  // "class" still tells what it is.
  if (auto* text = dynamic_cast<TExportCellString*>(&aCell)) {
    aOut << ",\"text\":";
    WriteJsonText(aOut, text->Text());
  } else if (auto* boolean = dynamic_cast<TExportCellBoolean*>(&aCell)) {
    aOut << ",\"bool\":" << (boolean->BoolValue() ? "true" : "false");
  } else if (auto* number = dynamic_cast<TExportCellCustomNumber*>(&aCell)) {
    aOut << ",\"value\":" << NumberText(number->Value());
  }
  if (aCell.FormulaAssigned()) {
    aOut << ",\"formula\":";
    WriteJsonText(aOut, aCell.Formula());
  }
  const TExportFont& font = aCell.Font_ReadOnly();
  aOut << ",\"font\":{\"name\":";
  WriteJsonText(aOut, font.Name());
  aOut << ",\"size\":" << font.Size() << ",\"bold\":" << (font.Style().Bold() == efsYes ? "true" : "false") << "}";
  aOut << ",\"bg\":";
  // Tested before the mask below, which would turn the "no colour" mark into an ordinary colour.
  if (aCell.BGColor() == clNone)
    aOut << "null";
  else
    WriteJsonText(aOut, ColorToArgbText(aCell.BGColor() & 0xFFFFFF, false));
  if (!aCell.ExcelNumberFormat().empty()) {
    aOut << ",\"numfmt\":";
    WriteJsonText(aOut, aCell.ExcelNumberFormat());
  }
  aOut << "}\n";
}

}  // namespace

TXlsxDumpModule::TXlsxDumpModule() {
  InitializeExportWorkbook();
  InitializeExportVcl();
  ExportDateFormat = u"%sysdate%";
  ExportTimeFormat = u"%systime%";
}

TXlsxDumpModule::~TXlsxDumpModule() {
  // Shut down in the reverse order of the start-up.
  FinalizeExportVcl();
  FinalizeExportWorkbook();
}

int RunXlsxDump(const std::vector<String>& aArguments, std::ostream& aOut, std::ostream& aErr) {
  int32_t maxRows = 0;
  bool ignoreOtherData = false, quiet = false;
  String fileName;
  for (size_t i = 0; i < aArguments.size(); ++i) {
    const String& argument = aArguments[i];
    // As the last argument, without a number after it, this option falls through to the final
    // branch and gives the usage text.
    if (argument == u"--max-rows" && i + 1 < aArguments.size()) {
      maxRows = InvariantStrToInt(aArguments[++i], -1);
      // maxRows stays negative, so the check after the loop refuses the call even when a file name
      // follows, unless a later --max-rows replaces it.
      if (maxRows < 0) fileName.clear();
    } else if (argument == u"--ignore-other-data") {
      ignoreOtherData = true;
    } else if (argument == u"--quiet") {
      quiet = true;
    } else if (fileName.empty() && !argument.starts_with(u"--")) {
      fileName = argument;
    } else {
      // An unknown option or a second file name ends here. Without the break, the third of three
      // file names would find fileName empty again and be accepted.
      fileName.clear();
      break;
    }
  }
  if (fileName.empty() || maxRows < 0) {
    aErr << "usage: xlsxdump [--max-rows N] [--ignore-other-data] [--quiet] FILE\n";
    return 2;
  }
  try {
    TExportWorkbook workbook;
    // Both settings are made before loading, so that they are in place while the file is read.
    workbook.SetMaxRows(maxRows);
    workbook.SetIgnoreOtherData(ignoreOtherData);
    workbook.LoadFromFile(fileName);
    TExportWorkSheets& sheets = workbook.WorkSheets();
    aOut << "{\"workbook\":{\"sheets\":" << sheets.Count()
         << ",\"use1904\":" << (workbook.Use1904DateSystem() ? "true" : "false") << "}}\n";
    // The file has been loaded by now, so a quiet run still reports a file that cannot be read.
    if (quiet) return 0;
    for (int32_t s = 0; s < sheets.Count(); ++s) {
      TExportWorkSheet& sheet = *sheets.GetWS(s);
      aOut << "{\"sheet\":" << s << ",\"title\":";
      WriteJsonText(aOut, sheet.Title());
      aOut << ",\"rows\":" << sheet.Rows().Count() << ",\"visibility\":\"" << VisibilityName(sheet.Visibility())
           << "\"}\n";
      for (int32_t r = 0; r < sheet.Rows().Count(); ++r) {
        TExportCells& cells = sheet.Rows().GetER(r)->Cells();
        for (int32_t c = 0; c < cells.Count(); ++c) {
          TExportCell& cell = *cells.GetC(c);
          // Only cells of exactly the empty class are left out, and even those are printed when
          // they carry a formula.
          if (!IsExactly<TExportCellEmpty>(&cell) || cell.FormulaAssigned()) WriteCell(aOut, s, r, c, cell);
        }
      }
    }
    return 0;
  } catch (const Exception& e) {
    aErr << StringToUtf8(e.Message()) << "\n";
    return 1;
  } catch (const std::exception& e) {
    aErr << e.what() << "\n";
    return 1;
  }
}
