/*
 * Turns the text of an XML property list into an ordered dictionary of typed values. Load lets
 * pugixml build the element tree, and then Parse, ParseArray and ParseValue call each other down
 * that tree, passing the depth along. Set keeps the entries in document order and a map from key
 * to position beside them, which Find uses. Bad input throws, and as Load clears the old content
 * first, the reader is then left empty.
 */
#include "data/formats/plist_reader.h"

#include <optional>
#include <stdexcept>

#include <pugixml.hpp>

#include "data/text.h"

namespace zest {
namespace {

using Elements = std::vector<pugi::xml_node>;

PlistValue ParseValue(pugi::xml_node element, int depth);

// Keeps elements only, so that text or comments between them cannot shift the pairing of keys and
// values.
Elements ChildElements(pugi::xml_node parent) {
  Elements elements;
  for (const pugi::xml_node child : parent.children()) {
    if (child.type() == pugi::node_element) elements.push_back(child);
  }
  return elements;
}

/// Comments and CDATA sections cut an element's text into several nodes.
std::string TextOf(pugi::xml_node element) {
  std::string text;
  for (const pugi::xml_node child : element.children()) text += child.value();
  return text;
}

template <typename Number>
Number Required(std::optional<Number> number) {
  if (!number) throw std::invalid_argument("A number in the property list does not parse");
  return *number;
}

PlistReader Parse(const Elements& elements, int depth) {
  // Keys and values are paired by position, elements 0 and 1, then 2 and 3, so an odd count means
  // that a value is missing.
  if (elements.size() % 2 != 0) throw std::invalid_argument("A key in the property list has no value");
  PlistReader dictionary;
  for (std::size_t i = 0; i < elements.size(); i += 2) {
    dictionary.Set(TextOf(elements[i]), ParseValue(elements[i + 1], depth));
  }
  return dictionary;
}

PlistArray ParseArray(const Elements& elements, int depth) {
  PlistArray values;
  for (const pugi::xml_node element : elements) values.push_back(ParseValue(element, depth));
  return values;
}

PlistValue ParseValue(pugi::xml_node element, int depth) {
  // Bounds the recursion, and with it the stack. Values directly in the top dictionary have depth
  // 1, and each dict or array around them adds one, so depth 32 parses and 33 throws.
  if (depth > PlistReader::kMaxDepth) throw std::invalid_argument("The property list is nested too deeply");
  const std::string_view kind = element.name();
  if (kind == "string") return {TextOf(element)};
  if (kind == "integer") return {Required(ParseInt(TextOf(element)))};
  if (kind == "real") return {Required(ParseFloat(TextOf(element)))};
  if (kind == "true") return {true};
  if (kind == "false") return {false};
  if (kind == "dict") return {Parse(ChildElements(element), depth + 1)};
  if (kind == "array") return {ParseArray(ChildElements(element), depth + 1)};
  throw std::invalid_argument("Unsupported");
}

}  // namespace

PlistReader::PlistReader(std::string_view file) { Load(file); }

void PlistReader::Load(std::string_view file) {
  *this = PlistReader();
  pugi::xml_document document;
  const auto parsed = document.load_buffer(file.data(), file.size());
  if (!parsed) throw std::invalid_argument(parsed.description());
  // In pugixml a child of a missing node is again an empty node, so this one check covers a
  // missing plist and a missing dict.
  const pugi::xml_node top = document.child("plist").child("dict");
  if (!top) throw std::invalid_argument("The property list has no dictionary");
  *this = Parse(ChildElements(top), 1);
}

void PlistReader::Set(const std::string& key, PlistValue value) {
  // For a new key the stored position is the end of the list, where the next line puts the entry;
  // for a known key try_emplace changes nothing. Setting a, b, a leaves the order a, b with the
  // last value for a.
  const auto [place, isNew] = places.try_emplace(key, ordered.size());
  if (isNew) ordered.push_back({key, {}});
  ordered[place->second].value = std::move(value);
}

// The pointer goes stale once Set adds a key or Load replaces the content.
const PlistValue* PlistReader::Find(std::string_view key) const {
  const auto place = places.find(key);
  return place == places.end() ? nullptr : &ordered[place->second].value;
}

}  // namespace zest
