#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bake/image/geometry.hpp"
#include "bake/pipeline/job.hpp"

namespace wf::bake {

/// An element of an SVG file, as a plain value that can be copied and reworked.
struct Node {
  std::string tag;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Node> children;
  std::string text;  ///< Of `style` and `text` elements.
  std::shared_ptr<const Path> file;
  int line = 0;

  /// Set once the drawing is complete.
  const Node* parent = nullptr;
  Matrix to_page;  ///< From the coordinates inside the element's own transform.
  Box bounds;      ///< On the page; never too small.

  bool has(std::string_view name) const { return attributes.contains(name); }
  /// Empty when absent.
  const std::string& get(std::string_view name) const;
  void set(const std::string& name, std::string value) { attributes[name] = std::move(value); }
  /// Removes an attribute and gives its value.
  std::string take(const std::string& name);

  double number(std::string_view name, double otherwise = 0) const;
  /// Fails unless the attribute holds `count` numbers; 0 allows any count.
  std::vector<double> numbers(std::string_view name, std::size_t count = 0) const;
  std::optional<Point> point(std::string_view name) const;
  /// From "x y width height".
  std::optional<Box> box(std::string_view name) const;
  Matrix transform() const;

  /// A new element that errors blame on this one.
  Node make(std::string new_tag, decltype(attributes) new_attributes = {}) const;
  [[noreturn]] void fail(const std::string& reason) const;

  /// Calls `visit` on this element and then on all below it.
  template <class Visit>
  void each(const Visit& visit) {
    visit(*this);
    for (Node& child : children) child.each(visit);
  }
  template <class Visit>
  void each(const Visit& visit) const {
    visit(*this);
    for (const Node& child : children) child.each(visit);
  }
};

/// The declarations of a `style` attribute become attributes.
Node parse_svg(const Path& file, const std::string& text);

std::vector<std::string> words(std::string_view text);
/// The "name: value" pairs of a CSS block.
std::map<std::string, std::string> parse_declarations(std::string_view text);
/// Takes a number, and the separators before it, off the front of `text`.
std::optional<double> take_number(std::string_view& text);
std::string to_text(double number);
std::string to_text(const Matrix& matrix);

/// The file that `from` means by `reference`: from art/ if it starts with a slash, else from its own folder.
Path resolve_reference(const Path& from, const std::string& reference);

}  // namespace wf::bake
