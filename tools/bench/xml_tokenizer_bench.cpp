// Tokenizes a generated 50 MB worksheet part and prints the throughput beside a baseline
// that only scans the same bytes for "<".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "BestSeconds.h"
#include "WideSupp.h"
#include "WorksheetGenerator.h"
#include "XmlReadWrite.h"


int main() {
  const double target = 50.0 * 1024 * 1024;
  int rows = 100000;
  std::string xml = GenerateWorksheet(rows, 12);
  // The first text is only a sample that tells how many bytes a row takes. If 100000 rows made 40
  // MB, this would give 100000 * 50 / 40 = 125000 rows. The second text comes near the target
  // rather than hitting it, so its size is measured again for the throughput.
  rows = static_cast<int>(rows * target / static_cast<double>(xml.size()));
  xml = GenerateWorksheet(rows, 12);
  double megabytes = static_cast<double>(xml.size()) / (1024 * 1024);

  size_t markers = 0;
  double scan = BestSeconds(5, [&] {
    markers = 0;
    // Each hit moves p one past the marker, and the length shrinks with it.
    for (const char* p = xml.data(); (p = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(xml.data() + xml.size() - p)))); ++p)
      ++markers;
  });

  size_t tokens = 0;
  double tokenize = BestSeconds(3, [&] {
    // Filling the stream and setting up the reader count towards the tokenizer's time.
    TVirtualMemoryStream stream;
    stream.SetString_UTF8(xml);
    TXMLReader reader;
    reader.InitStream(stream, nullptr);
    PXMLReaderToken token;
    tokens = 0;
    while (reader.ReadNextToken(token)) ++tokens;
    if (reader.ParseError()) std::printf("parse error: %s\n", StringToUtf8(reader.ParseError()->Reason()).c_str());
  });

  std::printf("document: %.1f MB, %d rows, %zu \"<\", %zu tokens\n", megabytes, rows, markers, tokens);
  std::printf("baseline (scan for \"<\"): %8.3f s  %8.1f MB/s\n", scan, megabytes / scan);
  std::printf("tokenizer:                %8.3f s  %8.1f MB/s\n", tokenize, megabytes / tokenize);
  return 0;
}
