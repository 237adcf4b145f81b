#include "Json.h"

#include <vector>

namespace {

// Builds the value from the parser's events. Unlike the library's own builder it adds
// every member, so that a name that comes twice is not silently merged.
class TJSONBuilder : public nlohmann::json_sax<TJSONValue> {
 public:
  TJSONValue& Result() { return fResult; }

  bool null() override { return Add(nullptr); }
  bool boolean(bool aValue) override { return Add(aValue); }
  bool number_integer(number_integer_t aValue) override { return Add(aValue); }
  bool number_unsigned(number_unsigned_t aValue) override { return Add(aValue); }
  bool number_float(number_float_t aValue, const string_t&) override { return Add(aValue); }
  bool string(string_t& aValue) override { return Add(std::move(aValue)); }
  bool binary(binary_t&) override { return false; }  // text never holds binary values
  bool start_object(std::size_t) override { return Open(TJSONValue::object()); }
  bool key(string_t& aName) override {
    fName = std::move(aName);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(TJSONValue::array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  // Places aValue in the container that is open (a member under the last name) and
  // answers where it lies.
  TJSONValue* Place(TJSONValue&& aValue) {
    if (fOpen.empty()) {
      fResult = std::move(aValue);
      return &fResult;
    }
    TJSONValue& container = *fOpen.back();
    if (container.is_array()) {
      auto& items = container.get_ref<TJSONValue::array_t&>();
      items.push_back(std::move(aValue));
      return &items.back();
    }
    auto& members = static_cast<TJSONValue::object_t::Container&>(container.get_ref<TJSONValue::object_t&>());
    members.emplace_back(std::move(fName), std::move(aValue));
    return &members.back().second;
  }
  template <typename T>
  bool Add(T&& aValue) {
    Place(TJSONValue(std::forward<T>(aValue)));
    return true;
  }
  bool Open(TJSONValue&& aContainer) {
    if (fOpen.size() >= MaxJSONDepth) return false;
    fOpen.push_back(Place(std::move(aContainer)));
    return true;
  }
  bool Close() {
    fOpen.pop_back();
    return true;
  }

  TJSONValue fResult;
  // The open containers, outermost first. A container's items never move while it is
  // open: only the innermost open container grows.
  std::vector<TJSONValue*> fOpen;
  std::string fName;
};

}  // namespace

std::unique_ptr<TJSONValue> ParseJSONValue(const String& aText) {
  TJSONBuilder builder;
  if (!TJSONValue::sax_parse(StringToUtf8(aText), &builder)) return nullptr;
  return std::make_unique<TJSONValue>(std::move(builder.Result()));
}

String JSONText(const TJSONValue& aValue) { return Utf8ToString(aValue.dump()); }
