/*
 * A command line tool that writes one level, a whole bucket or the game's resources. Run binds the
 * arguments to local strings and each subcommand to a callback, which CLI11 calls while parsing,
 * once the strings are filled. What the work throws passes through Run to main, which prints it
 * and exits with 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "studio/bucket.h"
#include "studio/output_file.h"
#include "studio/publish.h"
#include "studio/resources.h"

namespace lookwell::studio {
namespace {

void WriteLevel(const std::string& key, const std::string& file) {
  // A key that names nothing as it stands is tried as an Android one, so content/beach/beach_24
  // will do.
  const auto bytes = MakeObject(HasObject(key) ? key : "Android/" + key);
  if (!bytes) {
    throw std::runtime_error("The key \"" + key +
                             "\" names no theme, day or month. Keys look like "
                             "Android/content/beach/beach_24, Android/daily/2026-3/14_1, "
                             "Android/bonus/2026_3 and Android/bonus/2026_3_75.");
  }
  WriteOutputFile(file, *bytes);
}

Month ParseMonth(const std::string& text) {
  KeyReader reader(text);
  const auto month = Month::Read(reader, "-");
  // Text left over after the month is refused too, as in 2026-3x.
  if (!month || !reader.Rest().empty()) {
    throw std::runtime_error("\"" + text + "\" is not a month. Write March 2026 as 2026-3.");
  }
  return *month;
}

void WriteBucket(const std::string& folder, Month first, Month last) {
  if (last < first) throw std::runtime_error("The month of --to comes before that of --from.");
  const std::vector<std::string> keys = BucketKeys(first, last);
  // The carriage return lets each count overwrite the last one, and the line ends only with the
  // final object.
  Publish(keys, folder, [&](size_t written) {
    std::fprintf(stderr, "\r%zu of %zu objects%s", written, keys.size(),
                 written == keys.size() ? "\n" : " ");
  });
}

int Run(int argc, char** argv) {
  CLI::App app("Paints Lookwell's levels and icons, and synthesises its sounds.");
  // Exactly one subcommand runs, which is why level, publish and resources can share `path`.
  app.require_subcommand(1);
  std::string key, path, from, to;

  CLI::App* level = app.add_subcommand("level", "Paint the bundle of one object key");
  level->add_option("KEY", key, "Such as Android/content/beach/beach_24")->required();
  level->add_option("FILE", path, "The zip file to write")->required();
  level->callback([&] { WriteLevel(key, path); });

  CLI::App* publish = app.add_subcommand("publish", "Write a whole bucket, ready to upload");
  publish->add_option("DIR", path, "The folder to write")->required();
  publish->add_option("--from", from, "The first month, such as 2026-1")->required();
  publish->add_option("--to", to, "The last month")->required();
  // Captures by reference, as the strings are still empty here, and reads the months only when the
  // callback runs.
  publish->callback([&] { WriteBucket(path, ParseMonth(from), ParseMonth(to)); });

  CLI::App* resources = app.add_subcommand("resources", "Write what ships with the game");
  resources->add_option("DIR", path, "The resource folder")->required();
  resources->callback([&] { WriteResources(path); });

  // On a wrong argument or a call for help the macro returns from Run with CLI11's exit code. Past
  // it, the chosen callback has already done its work.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace lookwell::studio

int main(int argc, char** argv) {
  try {
    return lookwell::studio::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lookwell-content: %s\n", error.what());
    return 1;
  }
}
