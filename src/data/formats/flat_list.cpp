/*
 * Reads a property list by cutting the text after each opening tag and sorting the pieces by the
 * closing tag they contain. A key piece opens a key, and the next value piece fills and closes it.
 * Any break in that alternation rejects the whole list.
 */
#include "data/formats/flat_list.h"

#include <vector>

#include "data/text.h"

namespace zest {
namespace {

// The opening tags themselves are dropped, and the first piece is whatever precedes the first tag.
// "<key>a</key><string>1</string>" gives an empty piece, "a</key>" and "1</string>".
std::vector<std::string_view> CutAtOpeningTags(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (auto at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    for (const std::string_view tag : {"<key>", "<string>", "<integer>"}) {
      if (!text.substr(at).starts_with(tag)) continue;
      pieces.push_back(text.substr(start, at - start));
      start = at + tag.size();
    }
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string Without(std::string_view piece, std::string_view tag) {
  std::string rest;
  for (auto at = piece.find(tag); at != std::string_view::npos; at = piece.find(tag)) {
    rest += piece.substr(0, at);
    piece.remove_prefix(at + tag.size());
  }
  rest += piece;
  return std::string(Trim(rest));
}

// Gives nothing for a piece without a closing value tag, such as a key or the document's head.
// "1</string></dict>" gives "1".
std::optional<std::string> ValueIn(std::string_view piece, const std::string& previousValue) {
  const std::string_view closingTag = Contains(piece, "</string>") ? "</string>" : "</integer>";
  if (!Contains(piece, closingTag)) return std::nullopt;
  if (!Contains(piece, "</dict>")) return Without(piece, closingTag);

  // The last value drags the end of the document along. Left empty, it repeats the one before it.
  const auto end = piece.find("</");
  return end == 0 ? previousValue : std::string(Trim(piece.substr(0, end)));
}

}  // namespace

std::optional<FlatList> ReadFlatList(std::string_view text) {
  FlatList list;
  std::optional<std::string> openKey;
  std::string previousValue;
  // Two keys in a row, a value without a key and a key left open at the end all give nothing. A
  // repeated key keeps its later value, and a text without tags gives an empty list.
  for (const std::string_view piece : CutAtOpeningTags(text)) {
    if (Contains(piece, "</key>")) {
      if (openKey) return std::nullopt;
      openKey = Without(piece, "</key>");
    }
    if (auto value = ValueIn(piece, previousValue)) {
      if (!openKey) return std::nullopt;
      list[*openKey] = previousValue = std::move(*value);
      openKey.reset();
    }
  }
  if (openKey) return std::nullopt;
  return list;
}

std::string ValueOr(const FlatList& list, std::string_view key, std::string_view fallback) {
  const auto found = list.find(key);
  return found == list.end() ? std::string(fallback) : found->second;
}

}  // namespace zest
