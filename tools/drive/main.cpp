/*
 * Runs a script against a driver that can render, reading standard input when no file is named,
 * and turns the script's success into 0 and its failure into 1.
 */
#include <fstream>
#include <iostream>

#include "app/options.hpp"
#include "drive/script.hpp"

namespace {

int drive(const wf::Options& options) {
  wf::Driver game(options.launch, wf::Rendering::on_demand);
  std::ifstream file(options.script);
  if (!options.script.empty() && !file) throw std::runtime_error("cannot read " + options.script);
  return wf::run_script(game, options.script.empty() ? std::cin : file, std::cout) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) { return wf::run_program(wf::Program::driver, {argv, argv + argc}, drive); }
