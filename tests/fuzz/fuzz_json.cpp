// Parses the input as JSON text (read as UTF-8), and when it is a value writes it out and
// parses that again: the output must read back as the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rtl/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const String text = Utf8ToString(std::string_view(reinterpret_cast<const char*>(aData), aSize));
  std::unique_ptr<TJSONValue> value = ParseJSONValue(text);
  if (value == nullptr) return 0;
  std::unique_ptr<TJSONValue> again = ParseJSONValue(JSONText(*value));
  if (again == nullptr || !(*again == *value)) std::abort();
  return 0;
}
