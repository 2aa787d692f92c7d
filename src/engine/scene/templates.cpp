/*
 * Keeps object builders in a map under lower-case paths, runs them to make copies, and reads files
 * below the host's asset folder. Instantiating by path goes through FindTemplate to the other
 * overload, so an unknown path ends in the same exception as an empty template.
 */
#include "engine/scene/templates.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "engine/core/static.h"
#include "engine/host/host.h"
#include "engine/scene/inspect.h"

namespace zest {
namespace {

Static<std::map<std::string, Template>> registered;

std::string LowerCase(std::string_view path) {
  std::string lower(path);
  // std::tolower is undefined for negative values, which a plain char may hold, hence the cast.
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

}  // namespace

Object& Instantiate(const Template& original, Object& parent) {
  if (!original) throw std::invalid_argument(fmt::format("There is no template \"{}\"", original.name));
  return parent.BuildChild(original.name + "(copy)", original.build);
}

Object& Instantiate(std::string_view path, Object& parent) {
  return Instantiate(Resources::FindTemplate(path), parent);
}

void Resources::Register(std::string_view path, std::function<void(Object&)> build) {
  // "Props/Lamp" is stored under "props/lamp" with the name "Lamp". Without a slash, rfind gives
  // npos, which wraps to 0 when 1 is added, so the whole path is the name.
  registered[LowerCase(path)] = {std::string(path.substr(path.rfind('/') + 1)), std::move(build)};
}

Template Resources::FindTemplate(std::string_view path) {
  const auto found = registered.find(LowerCase(path));
  // The empty template carries the path asked for, which Instantiate puts in its message.
  return found == registered.end() ? Template{std::string(path), nullptr} : found->second;
}

std::vector<std::string> TemplateNames() {
  std::vector<std::string> names;
  for (const auto& [path, original] : registered) names.push_back(original.name);
  return names;
}

std::optional<std::string> Resources::ReadText(std::string_view file) {
  std::ifstream stream(CurrentHost().assetFolder / file, std::ios::binary);
  if (!stream) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::vector<std::string> files;
  std::error_code missing;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(CurrentHost().assetFolder / folder, missing)) {
    if (entry.is_regular_file()) files.push_back(std::filesystem::path(folder) / entry.path().filename());
  }
  // Directory iteration has no set order.
  std::ranges::sort(files);
  return files;
}

}  // namespace zest
