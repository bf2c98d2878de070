/*
 * Turns JSON text into a tree of values that know their line, and reads that tree with checks. The
 * parser calls Builder for each token, which fills a stack of open containers. The typed accessors
 * then go through expect and fail, so a wrong type ends as a SourceError with file and line.
 */
#include "bake/pipeline/value.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/files/json_depth.hpp"

namespace wf::bake {
namespace {

using Json = nlohmann::json;
using enum Value::Type;

// open_ holds the containers not yet closed, above a nameless root that receives the top value. A
// scalar joins the container on top, and closing a container moves it into the one below. For [1,
// [2]] the stack grows to three and returns to one.
class Builder final : public Json::json_sax_t {
 public:
  Builder(const Path& file, std::string text) : file_(std::make_shared<const Path>(file)), text_(std::move(text)) {}

  Value build() {
    Json::sax_parse(stream_, this, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(open_.front().items.front());
  }

  bool null() override { return add(Value::Type::null); }
  bool boolean(bool value) override { return add(Value::Type::boolean, double(value)); }
  bool number_integer(number_integer_t value) override { return add(number, double(value)); }
  bool number_unsigned(number_unsigned_t value) override { return add(number, double(value)); }
  bool number_float(double value, const std::string&) override { return add(number, value); }
  bool string(std::string& value) override { return add(text, value); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(object); }
  bool start_array(std::size_t) override { return open(list); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(std::string& name) override {
    key_ = name;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    // The library's text begins with its own code and position, up to the first ": "; only the
    // reason after it is kept.
    const std::string message = error.what();
    throw SourceError(*file_, line(), message.substr(message.find(": ") + 2));
  }

 private:
  /// The parser may have looked one character ahead, which is not counted.
  int line() {
    const std::streamoff position = stream_.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    // Counting resumes where it stopped, so the text is walked only once. At position 5 the
    // characters 0 to 3 are counted and the last one taken is not.
    for (; counted_ + 1 < position; ++counted_) line_ += text_[counted_] == '\n';
    return line_;
  }

  Value make(Value::Type type, decltype(Value::scalar) scalar = {}) {
    // Taking the key also clears it, so the items of a list do not inherit the list's name.
    return {type, std::exchange(key_, ""), std::move(scalar), {}, file_, line()};
  }
  bool add(Value::Type type, decltype(Value::scalar) scalar = {}) {
    open_.back().items.push_back(make(type, std::move(scalar)));
    return true;
  }
  // The root is in the count, so the size before the push equals the level being opened, and
  // exactly deepest_json levels pass.
  bool open(Value::Type type) {
    // The values below are destroyed one call deeper for each level.
    if (std::ssize(open_) > deepest_json) throw SourceError(*file_, line(), too_deep_reason());
    open_.push_back(make(type));
    return true;
  }
  bool close() {
    open_[open_.size() - 2].items.push_back(std::move(open_.back()));
    open_.pop_back();
    return true;
  }

  std::shared_ptr<const Path> file_;
  std::string text_;
  // Built from text_, so it must be declared after it.
  std::istringstream stream_{text_};
  std::vector<Value> open_{1};
  std::string key_;
  std::streamoff counted_ = 0;
  int line_ = 1;
};

}  // namespace

double Value::number() const {
  // Booleans are stored as 1 or 0, and flag relies on reading them here.
  expect(is(Type::number) || is(boolean), "a number");
  return std::get<double>(scalar);
}

const std::string& Value::text() const {
  expect(is(Type::text), "a text");
  return std::get<std::string>(scalar);
}

Point Value::point() const {
  const auto [x, y] = numbers<2>("[x, y]");
  return {x, y};
}

Box Value::box() const {
  const auto [x, y, width, height] = numbers<4>("[x, y, width, height]");
  return Box::at(x, y, width, height);
}

const std::vector<Value>& Value::list() const {
  expect(is(Type::list), "a list");
  return items;
}

const std::vector<Value>& Value::members() const {
  expect(is(object), "{...}");
  return items;
}

// A lone value is seen as a span over itself, so it must outlive that span.
std::span<const Value> Value::one_or_many() const { return is(Type::list) ? std::span(items) : std::span(this, 1); }

const Value* Value::find(std::string_view name) const {
  // Where a key comes twice, the first member is found.
  const auto found = std::ranges::find(items, name, &Value::key);
  return found == items.end() ? nullptr : &*found;
}

const Value& Value::at(std::string_view name) const {
  if (!find(name)) fail(fmt::format("\"{}\" is missing", name));
  return *find(name);
}

double Value::number(std::string_view name, double otherwise) const {
  // The fallback serves only an absent member; one that is present with the wrong type, null
  // included, still fails.
  return find(name) ? at(name).number() : otherwise;
}

std::string Value::text(std::string_view name, const std::string& otherwise) const {
  return find(name) ? at(name).text() : otherwise;
}

std::span<const Value> Value::each(std::string_view name) const {
  return find(name) ? at(name).one_or_many() : std::span<const Value>();
}

void Value::allow_only(std::initializer_list<std::string_view> names) const {
  for (const Value& member : members()) {
    if (std::ranges::count(names, member.key) == 0) {
      member.fail(fmt::format("unknown \"{}\"; there are: {}", member.key, fmt::join(names, ", ")));
    }
  }
}

void Value::expect(bool holds, std::string_view what) const {
  if (!holds) fail(fmt::format("expected {}{}", what, key.empty() ? "" : " for \"" + key + '"'));
}

void Value::fail(const std::string& reason) const { throw SourceError(*file, line, reason); }

// Reading through the job also notes the file as one of its inputs.
Value read_json(Job& job, const Path& file) { return Builder(file, job.read(file)).build(); }

}  // namespace wf::bake
