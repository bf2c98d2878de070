#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <array>
#include "bake/image/geometry.hpp"
#include "bake/pipeline/job.hpp"

namespace wf::bake {

/// A JSON value that remembers its line. Reading it as the wrong type fails with that line.
/// An object keeps its members in order, also where a key comes twice.
struct Value {
  enum class Type { null, boolean, number, text, list, object };

  Type type = Type::null;
  std::string key;  ///< Its name in the object around it.
  std::variant<double, std::string> scalar;
  std::vector<Value> items;
  std::shared_ptr<const Path> file;
  int line = 0;

  bool is(Type wanted) const { return type == wanted; }
  double number() const;
  const std::string& text() const;
  /// A list of just so many numbers. `form` shows it to the author who got it wrong: "[x, y]".
  template <std::size_t count>
  std::array<double, count> numbers(std::string_view form) const {
    expect(is(Type::list) && items.size() == count, form);
    std::array<double, count> values{};
    for (std::size_t index = 0; index < count; ++index) values[index] = items[index].number();
    return values;
  }
  Point point() const;
  /// From [x, y, width, height].
  Box box() const;
  const std::vector<Value>& list() const;
  const std::vector<Value>& members() const;
  /// The items of a list, or else this value alone.
  std::span<const Value> one_or_many() const;

  /// A member, or null. Only objects have any.
  const Value* find(std::string_view name) const;
  const Value& at(std::string_view name) const;
  double number(std::string_view name, double otherwise) const;
  std::string text(std::string_view name, const std::string& otherwise) const;
  bool flag(std::string_view name, bool otherwise = false) const { return number(name, otherwise) != 0; }
  /// `one_or_many` of a member; nothing when it is absent.
  std::span<const Value> each(std::string_view name) const;
  /// Fails at a member with any other name.
  void allow_only(std::initializer_list<std::string_view> names) const;

  [[noreturn]] void fail(const std::string& reason) const;

 private:
  void expect(bool holds, std::string_view what) const;
};

/// Comments are allowed.
Value read_json(Job& job, const Path& file);

}  // namespace wf::bake
