/*
 * Appends each event to a file as one line of JSON, and moves a full file aside first.
 */
#include "platform/analytics_file.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace zest {

void AnalyticsFile::LogAppEvent(std::string_view name, float valueToSum,
                                const std::vector<Parameter>& parameters) {
  using Json = nlohmann::ordered_json;
  Json event = {{"event", name}, {"value", valueToSum}, {"parameters", Json::object()}};
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { event["parameters"][std::string(parameter.name)] = value; },
               parameter.value);
  }
  // Invalid UTF-8 is replaced instead of making dump throw.
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  // An event that cannot be written is dropped: it is not worth troubling the player for.
  std::error_code error;
  // Fails while there is no file yet; the append below then creates it.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size + line.size() > maxBytes) {
    std::filesystem::rename(path, std::filesystem::path(path).replace_extension(".old.jsonl"), error);
    // Without the move the event is dropped, so the file cannot outgrow its limit.
    if (error) return;
  }
  std::ofstream(path, std::ios::app) << line;
}

}  // namespace zest
