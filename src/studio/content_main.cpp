#include <CLI/CLI.hpp>
#include <cstdio>

#include "studio/resources.h"

int main(int argc, char** argv) {
  using namespace lookwell::studio;
  CLI::App app("Paints Lookwell's levels and icons, and synthesises its sounds.");
  app.require_subcommand(1);
  std::string path;

  CLI::App* resources = app.add_subcommand("resources", "Write what ships with the game");
  resources->add_option("DIR", path, "The resource folder")->required();
  resources->callback([&] { WriteResources(path); });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lookwell-content: %s\n", error.what());
    return 1;
  }
}
