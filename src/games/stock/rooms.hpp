#pragma once

namespace wf {

class World;

void add_stock_rooms(World& world);

}  // namespace wf
