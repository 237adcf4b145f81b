/*
 * String functions that normalise a package path, resolve a relative one, and cut out the file
 * name or extension. They keep no state. PathDelimiters and the name functions accept both
 * slashes, while JoinPath splits at aDelimiter alone, so mixed paths go through PathDelimiters
 * first.
 */
#include "PartPaths.h"

#include <vector>

namespace {

bool IsDelimiter(char16_t c) { return c == u'/' || c == u'\\'; }

size_t NameStart(const String& aPath) {
  size_t at = aPath.find_last_of(u"/\\");
  return at == String::npos ? 0 : at + 1;
}

}  // namespace

String PathDelimiters(const String& aPath, bool aKeepTrailing, char16_t aDelimiter) {
  if (aPath.empty()) return aPath;
  String result = aPath;
  bool trailing = IsDelimiter(result.back());
  if (aKeepTrailing && !trailing) result += aDelimiter;
  // Removes one delimiter only: "a//" becomes "a/".
  if (!aKeepTrailing && trailing) result.pop_back();
  for (auto& c : result)
    if (IsDelimiter(c)) c = aDelimiter;
  return result;
}

String JoinPath(const String& aBase, const String& aRelative, char16_t aDelimiter) {
  if (!aRelative.empty() && aRelative[0] == aDelimiter) return aRelative.substr(1);
  std::vector<String> segments;
  // Empty segments are dropped, so doubled or trailing delimiters vanish. With '/', base
  // "xl/worksheets" and "../media/a.png" give "xl/media/a.png"; a ".." with no segment left is
  // ignored.
  auto split = [&](const String& aPath, bool aResolve) {
    size_t start = 0;
    while (start <= aPath.size()) {
      size_t end = aPath.find(aDelimiter, start);
      if (end == String::npos) end = aPath.size();
      String segment = aPath.substr(start, end - start);
      if (aResolve && segment == u"..") {
        if (!segments.empty()) segments.pop_back();
      } else if (!segment.empty() && !(aResolve && segment == u".")) {
        segments.push_back(segment);
      }
      start = end + 1;
    }
  };
  split(aBase, false);
  split(aRelative, true);
  String result;
  for (size_t i = 0; i < segments.size(); ++i) {
    if (i > 0) result += aDelimiter;
    result += segments[i];
  }
  return result;
}

String FileNameWithoutExtension(const String& aPath) {
  String name = aPath.substr(NameStart(aPath));
  // Searching the last segment alone keeps a dot in a folder name from counting; "a.b.xml" gives
  // "a.b".
  size_t dot = name.rfind(u'.');
  return dot == String::npos ? name : name.substr(0, dot);
}

String ExtensionWithoutDot(const String& aPath) {
  String name = aPath.substr(NameStart(aPath));
  size_t dot = name.rfind(u'.');
  return dot == String::npos ? String() : name.substr(dot + 1);
}
