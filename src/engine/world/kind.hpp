#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace wf {

class Instance;

/// The name of an instance's class, without its namespaces: "obj_crate". For logs and tools.
std::string kind_name(const Instance& instance);
std::string kind_name(const std::type_info& type);
/// Whether its class, or one that it derives from, has that name.
bool is_kind_named(const Instance& instance, std::string_view name);

}  // namespace wf
