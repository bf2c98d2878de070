/*
 * Works out the name an instance's kind goes by, and tests whether a name fits its class, one of
 * its bases or a family. The test climbs the run-time type information recursively, one class at a
 * time, and compares the text at each. Family names come from a shared table that KindFamily
 * objects fill as they are constructed.
 */
#include "engine/world/kind.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <span>
#include <typeindex>

#include "engine/world/instance.hpp"
#include "platform/owned.hpp"

namespace wf {
namespace {

bool is_or_derives_from(const std::type_info& type, std::string_view name);

// The table is a local static, so it exists even when a KindFamily in another source file is
// constructed before this file's own globals. It holds views, so the text of a name must outlive
// it.
std::map<std::type_index, std::string_view>& family_names() {
  static std::map<std::type_index, std::string_view> names;
  return names;
}

bool names_family(const std::type_info& type, std::string_view name) {
  const auto& names = family_names();
  const auto found = names.find(type);
  return found != names.end() && found->second == name;
}

// The ABI keeps each class's bases in its type_info, so that kinds need not be registered anywhere.
bool derives_from(const std::type_info& type, std::string_view name) {
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return is_or_derives_from(*single->__base_type, name);
  }
  // A class without bases passes neither cast, and so ends the climb with false.
  const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  return several != nullptr &&
         std::ranges::any_of(std::span(&several->__base_info[0], several->__base_count),
                             [&](const auto& base) { return is_or_derives_from(*base.__base_type, name); });
}

bool is_or_derives_from(const std::type_info& type, std::string_view name) {
  return kind_name(type) == name || names_family(type, name) || derives_from(type, name);
}

}  // namespace

KindFamily::KindFamily(const std::type_info& base, std::string_view name) { family_names().emplace(base, name); }

std::string kind_name(const std::type_info& type) {
  const Owned<char, std::free> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
  std::string_view name = demangled ? demangled.get() : type.name();
  // Template arguments go first, since they may hold colons of their own: "wf::Box<wf::Lid>"
  // becomes "wf::Box", then "Box". With no colon, npos + 1 wraps to 0 and the whole name stays.
  name = name.substr(0, name.find('<'));
  return std::string(name.substr(name.rfind(':') + 1));
}

std::string kind_name(const Instance& instance) {
  const std::string_view declared = instance.declared_kind_name();
  return declared.empty() ? kind_name(typeid(instance)) : std::string(declared);
}

bool is_kind_named(const Instance& instance, std::string_view name) {
  return kind_name(instance) == name || names_family(typeid(instance), name) || derives_from(typeid(instance), name);
}

}  // namespace wf
