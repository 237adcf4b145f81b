// Walks a generated 100 000-row worksheet part with the sequential parser as the worksheet
// reader does (each row's start tag, then each cell as a small tree) and prints the time
// beside the tokenizer-only time of the same bytes.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "BestSeconds.h"
#include "WideSupp.h"
#include "WorksheetGenerator.h"
#include "XmlPSeq.h"


int main() {
  const int rows = 100000;
  const std::string xml = GenerateWorksheet(rows, 12);
  double megabytes = static_cast<double>(xml.size()) / (1024 * 1024);

  size_t tokens = 0;
  double tokenize = BestSeconds(3, [&] {
    TVirtualMemoryStream stream;
    stream.SetString_UTF8(xml);
    TXMLReader reader;
    reader.InitStream(stream, nullptr);
    PXMLReaderToken token;
    tokens = 0;
    while (reader.ReadNextToken(token)) ++tokens;
  });

  size_t rowsRead = 0, cells = 0, textLength = 0;
  auto walkRows = [&](const std::string& aXML) {
    TVirtualMemoryStream stream;
    stream.SetString_UTF8(aXML);
    TXMLSeqParser parser;
    parser.SetWhiteSpaceHandling(wsAutoTag);
    parser.InitStream(stream);
    rowsRead = cells = textLength = 0;
    if (!parser.GoToPath(u"/worksheet/sheetData")) return;
    bool open;
    parser.SkipNextChildElementHeader(open);
    String name;
    while (parser.GoToNextChildElement(name)) {
      PXMLNode row, cell;
      bool rowOpen;
      if (!parser.ReadNextChildElementHeader(row, rowOpen)) break;
      ++rowsRead;
      while (rowOpen && parser.ReadNextChildNode(cell)) {
        ++cells;
        textLength += cell->GetAttribute(u"r").size() + cell->Text().size();
      }
    }
    if (parser.ParseError()) std::printf("parse error: %s\n", StringToUtf8(parser.ParseError()->Reason()).c_str());
  };
  double walk = BestSeconds(3, [&] { walkRows(xml); });
  std::printf("document: %.1f MB, %zu rows, %zu cells, %zu tokens (%zu characters read back)\n", megabytes, rowsRead, cells, tokens,
              textLength);

  // The same rows behind one cell whose inline string has 200 000 distinct runs: the small
  // document grows once, and the rows after it must cost what they cost before.
  std::string big = "<row r=\"0\"><c r=\"A0\" t=\"inlineStr\"><is>";
  for (int i = 0; i < 200000; ++i) big += "<r><t>run" + std::to_string(i) + "</t></r>";
  big += "</is></c></row>";
  std::string widened = xml;
  widened.insert(xml.find("<row "), big);
  double wideWalk = BestSeconds(1, [&] { walkRows(widened); });

  std::printf("tokenizer only:    %8.3f s  %8.1f MB/s\n", tokenize, megabytes / tokenize);
  std::printf("sequential parser: %8.3f s  %8.1f MB/s  (%.0f rows/s)\n", walk, megabytes / walk, rows / walk);
  std::printf("the same behind one cell of 200 000 runs: %8.3f s\n", wideWalk);
  return 0;
}
