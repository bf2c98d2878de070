// What libFuzzer calls. Random bytes are seldom JSON, so half of the mutations change one value of a document instead.

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "fuzz/fuzz.hpp"
#include "platform/files/parse_json.hpp"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t most);

namespace {

using Json = nlohmann::json;

// The root has depth 0, so values down to depth 16 are gathered and anything deeper is left alone,
// which bounds the recursion.
constexpr int deepest = 16;

void gather(Json& json, std::vector<Json*>& values, int depth = 0) {
  values.push_back(&json);
  if (!json.is_structured() || depth == deepest) return;
  for (Json& child : json) gather(child, values, depth + 1);
}

// The gathered pointers lead into the document and hold only until it is changed, so one call
// makes one change.
void change_one_value(Json& document, std::minstd_rand& random) {
  static const Json awkward = Json::parse(R"([0, 1, -1, 2, 3, -4, 0.5, 1e-7, 1e-300, 255, 36000, 9999999, -9999999,
      2147483647, -2147483648, 4294967296, 1e19, 1e300, -1e300, 1.7e308, "", "..", "{}", null, true, false, [], {}])");
  std::vector<Json*> values;
  gather(document, values);
  const auto any = [&]() -> Json& { return *values[random() % values.size()]; };
  Json& value = any();
  // One time in three the new value is copied from elsewhere in the same document. Assignment
  // takes its argument by value, so copying a parent into its own child, or a value onto itself,
  // works.
  value = random() % 3 == 0 ? any() : awkward[random() % awkward.size()];
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t most, unsigned seed) {
  std::minstd_rand random(seed);
  Json document = wf::parse_json(std::string_view(reinterpret_cast<const char*>(data), size), false);
  // Input that does not parse to an object or array goes to libFuzzer's own mutator.
  if (!document.is_structured() || random() % 2 == 0) return LLVMFuzzerMutate(data, size, most);
  change_one_value(document, random);
  const std::string text = document.dump();
  // The buffer holds at most this many bytes; a longer text is dropped, and the old size returned
  // with the data untouched.
  if (text.size() > most) return size;
  std::copy(text.begin(), text.end(), data);
  return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wf::fuzz::try_input({reinterpret_cast<const char*>(data), size});
  return 0;
}
