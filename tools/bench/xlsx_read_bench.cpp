// Reads a generated 100000-row x 10-column workbook three ways and prints the times:
// only inflating its parts, a full read, and a read as recognition does it (ten rows,
// nothing after the sheet data); beside them the walk of the sheet part with the
// sequential parser alone (each row's start tag, each cell as a small tree, no model),
// which tells the parsing from the model's share of a full read; and last the
// recognition's read of workbooks of 10000 and of 100000 empty sheets, whose ratio shows
// how a load grows with its sheet count. With an argument (inflate, walk, full, recognise
// or sheets) only that read runs, so that the peak memory printed belongs to it alone.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "BestSeconds.h"
#include "ExportWorkbook.h"
#include "Export_Vcl.h"
#include "XlsxPackageGenerator.h"
#include "XmlPSeq.h"
#include "Zip.h"

namespace {


double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A memory stream that counts the bytes read from it.
class TCountingStream : public TMemoryStream {
 public:
  int32_t Read(void* aBuffer, int32_t aCount) override {
    const int32_t got = TMemoryStream::Read(aBuffer, aCount);
    fRead += got;
    return got;
  }
  int64_t BytesRead() const { return fRead; }
  void ResetCount() { fRead = 0; }

 private:
  int64_t fRead = 0;
};

struct TReadResult {
  int32_t Rows = 0;
  int64_t PackageBytesRead = 0;
};

TReadResult ReadWorkbook(TCountingStream& aPackage, int32_t aMaxRows, bool aIgnoreOtherData) {
  aPackage.SetPosition(0);
  aPackage.ResetCount();
  TExportWorkbook workbook;
  workbook.SetMaxRows(aMaxRows);
  workbook.SetIgnoreOtherData(aIgnoreOtherData);
  TExporterXLSX reader;
  workbook.LoadFromStream(aPackage, reader);
  return {workbook.WorkSheets().GetWS(0)->Rows().Count(), aPackage.BytesRead()};
}

int64_t InflateParts(TCountingStream& aPackage, const TBenchPackage& aParts) {
  aPackage.SetPosition(0);
  TZipArchive archive;
  archive.OpenStream(aPackage, zmRead);
  std::vector<char> buffer(1 << 16);
  int64_t total = 0;
  for (const std::string& name : aParts.Parts) {
    std::unique_ptr<TCustomZipStream> part;
    uint32_t size = 0;
    if (!archive.ReadDecompressionStream(Utf8ToString(name), part, size)) continue;
    for (int32_t got; (got = part->Read(buffer.data(), static_cast<int32_t>(buffer.size()))) > 0;) total += got;
  }
  return total;
}

// The cells of the sheet part, walked as the sheet reader walks them.
int64_t WalkSheet(TCountingStream& aPackage) {
  aPackage.SetPosition(0);
  TZipArchive archive;
  archive.OpenStream(aPackage, zmRead);
  std::unique_ptr<TCustomZipStream> part;
  uint32_t size = 0;
  if (!archive.ReadDecompressionStream(String(u"xl/worksheets/sheet1.xml"), part, size)) return 0;
  TXMLSeqParser parser;
  parser.InitStream(*part);
  bool open = false;
  String name;
  if (!parser.GoToPath(u"/worksheet/sheetData") || !parser.SkipNextChildElementHeader(open)) return 0;
  int64_t cells = 0;
  while (parser.GoToNextChildElement(name)) {
    parser.SetWhiteSpaceHandling(wsAutoTag);
    PXMLNode node = nullptr;
    if (!parser.ReadNextChildElementHeader(node, open) || !open) continue;
    while (parser.ReadNextChildNode(node)) ++cells;
  }
  return cells;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  InitializeExportWorkbook();
  InitializeExportVcl();
  ExportDateFormat = u"%sysdate%";
  ExportTimeFormat = u"%systime%";

  const TBenchPackage package = GenerateXlsxPackage(100000);
  TCountingStream stream;
  stream.WriteBuffer(package.Bytes.data(), static_cast<int32_t>(package.Bytes.size()));
  std::printf("package: %.1f MB compressed\n", static_cast<double>(package.Bytes.size()) / (1024 * 1024));
  const double base = PeakMegabytes();

  double inflate = 0, full = 0;
  if (only.empty() || only == "inflate") {
    int64_t bytes = 0;
    inflate = BestSeconds(3, [&] { bytes = InflateParts(stream, package); });
    std::printf("inflate only:   %8.3f s  (%.1f MB of XML)  peak %.0f MB\n", inflate,
                static_cast<double>(bytes) / (1024 * 1024), PeakMegabytes());
  }
  if (only.empty() || only == "walk") {
    int64_t cells = 0;
    const double seconds = BestSeconds(3, [&] { cells = WalkSheet(stream); });
    std::printf("sheet walk:     %8.3f s  (%lld cells, sequential parser only)  peak %.0f MB\n", seconds,
                static_cast<long long>(cells), PeakMegabytes());
  }
  if (only.empty() || only == "recognise") {
    TReadResult result;
    const double seconds = BestSeconds(5, [&] { result = ReadWorkbook(stream, 10, true); });
    std::printf("recognition:    %8.3f s  (%d rows, %.2f of %.1f MB of the package read)  peak %.0f MB\n", seconds,
                result.Rows, static_cast<double>(result.PackageBytesRead) / (1024 * 1024),
                static_cast<double>(package.Bytes.size()) / (1024 * 1024), PeakMegabytes());
  }
  if (only.empty() || only == "full") {
    TReadResult result;
    full = BestSeconds(3, [&] { result = ReadWorkbook(stream, 0, false); });
    std::printf("full read:      %8.3f s  (%d rows)  peak %.0f MB\n", full, result.Rows, PeakMegabytes());
  }
  if (inflate > 0 && full > 0) std::printf("full read / inflate only: %.2f\n", full / inflate);
  if (only.empty() || only == "sheets") {
    double tenThousand = 0;
    for (const int sheets : {10000, 100000}) {
      const TBenchPackage many = GenerateSheetsPackage(sheets);
      TCountingStream manyStream;
      manyStream.WriteBuffer(many.Bytes.data(), static_cast<int32_t>(many.Bytes.size()));
      const double seconds = BestSeconds(3, [&] { ReadWorkbook(manyStream, 10, true); });
      if (sheets == 10000) tenThousand = seconds;
      std::printf("%6d sheets:  %8.3f s  (%.1f MB compressed, %.1f times the time of 10000)  peak %.0f MB\n", sheets,
                  seconds, static_cast<double>(many.Bytes.size()) / (1024 * 1024), seconds / tenThousand,
                  PeakMegabytes());
    }
  }
  std::printf("(memory before the reads: %.0f MB)\n", base);

  FinalizeExportVcl();
  FinalizeExportWorkbook();
  return 0;
}
