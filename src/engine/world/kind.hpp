#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace wf {

class Instance;

/// A kind may declare the name by which logs and tools know it, in place of its class's own name:
///
///     static constexpr std::string_view known_as = "obj_crate";
///
/// Only a final kind may, so that no kind derived from it is known by its name.
template <class T>
constexpr std::string_view declared_kind_name() {
  if constexpr (requires { std::string_view{T::known_as}; }) {
    static_assert(std::is_final_v<T>, "a kind that declares its name is final");
    return T::known_as;
  } else {
    return {};
  }
}

/// A kind that others derive from may be known by the design's name for the whole family: each kind derived from
/// it answers to that name as well as to its own. Declared once, beside the class:
///
///     inline const KindFamily clip_family{typeid(ClipController), "obj_gbuild_controll"};
struct KindFamily {
  KindFamily(const std::type_info& base, std::string_view name);
};

/// The name of an instance's kind: the one it declares, or else its class's without namespaces: "obj_crate". For
/// logs and tools.
std::string kind_name(const Instance& instance);
/// The name of a class, without its namespaces.
std::string kind_name(const std::type_info& type);
template <class T>
std::string kind_name() {
  constexpr std::string_view declared = declared_kind_name<T>();
  return declared.empty() ? kind_name(typeid(T)) : std::string(declared);
}
/// Whether its kind, or a class that it derives from, has that name, or a family that it belongs to.
bool is_kind_named(const Instance& instance, std::string_view name);

}  // namespace wf
