#include "platform/drawing/text_layout.h"

#include <algorithm>
#include <bit>
#include <ranges>

namespace zest {
namespace {

/// Words are measured once at this size; their widths at other sizes are in proportion.
constexpr float kMeasuringSize = 200;
constexpr float kSmallestSize = 6;
constexpr float kShrinkStep = 0.96f;
/// The air above the first line and below the last, in ems, which may stick out of the box.
constexpr float kSpareLeading = 0.15f;

struct Word {
  std::string text;
  float ems;
  bool followsSpace = true;
};

/// A text taken apart: the words of each of its paragraphs.
struct Words {
  std::vector<std::vector<Word>> paragraphs;
  float spaceEms;
};

/// Takes the first UTF-8 character off `text`. A stray byte reads as the replacement character.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  char32_t character = lead & 0x7f >> length;
  int taken = 1;
  for (; taken < length && !text.empty() && (text.front() & 0xc0) == 0x80; ++taken) {
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return taken == length && length > 1 ? character : U'\ufffd';
}

std::string DrawablePart(TTF_Font* font, std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    const char* start = text.data();
    const char32_t character = TakeCharacter(text);
    if (character > ' ' && TTF_GlyphIsProvided32(font, character)) kept.append(start, text.data());
  }
  return kept;
}

float EmsOf(TTF_Font* font, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  return static_cast<float>(width) / kMeasuringSize;
}

/// A long list without spaces may break after any of its commas.
void AddWord(std::vector<Word>& row, TTF_Font* font, std::string_view word) {
  constexpr std::size_t kLongestUnbroken = 32;
  const bool isList = word.size() > kLongestUnbroken;
  for (bool isFirst = true; isFirst || !word.empty(); isFirst = false) {
    const std::size_t comma = isList ? word.find(',') : word.npos;
    const std::string piece(comma == word.npos ? word : word.substr(0, comma + 1));
    row.push_back({piece, EmsOf(font, piece), isFirst});
    word.remove_prefix(piece.size());
  }
}

Words WordsOf(Fonts& fonts, std::string_view text, Font typeface) {
  TTF_Font* font = fonts.Open(typeface, kMeasuringSize);
  Words words{.spaceEms = EmsOf(font, " ")};
  for (const auto paragraph : std::views::split(text, '\n')) {
    std::vector<Word>& row = words.paragraphs.emplace_back();
    for (const auto written : std::views::split(paragraph, ' ')) {
      const std::string word = DrawablePart(font, std::string_view(written.begin(), written.end()));
      // An emoji takes its space with it; two spaces in a row are meant.
      if (!word.empty() || written.empty()) AddWord(row, font, word);
    }
    while (!row.empty() && row.back().text.empty()) row.pop_back();
  }
  return words;
}

TextLayout Wrap(const Words& words, const TextStyle& style, float size, float width) {
  const float outlines = 2 * style.outline * size / style.size;
  const bool wraps = style.wraps && width > 0;
  TextLayout layout{.size = size};
  for (const std::vector<Word>& paragraph : words.paragraphs) {
    layout.lines.emplace_back();
    float ems = 0;
    for (const Word& word : paragraph) {
      const float longer = ems + (word.followsSpace ? words.spaceEms : 0) + word.ems;
      const bool isFirst = &word == paragraph.data();
      if (isFirst || (wraps && longer * size + outlines > width)) {
        if (!isFirst) layout.lines.emplace_back();
        layout.lines.back() = word.text;
        ems = word.ems;
      } else {
        layout.lines.back() += word.followsSpace ? ' ' + word.text : word.text;
        ems = longer;
      }
      layout.width = std::max(layout.width, ems * size + outlines);
    }
  }
  return layout;
}

bool Fits(const TextLayout& layout, Vec2 box) {
  return (box.x <= 0 || layout.width <= box.x) &&
         (box.y <= 0 || layout.Height() - kSpareLeading * layout.size <= box.y);
}

}  // namespace

TextLayout WrapText(Fonts& fonts, std::string_view text, const TextStyle& style, float width) {
  return Wrap(WordsOf(fonts, text, style.font), style, style.size, width);
}

TextLayout FitText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
  const Words words = WordsOf(fonts, text, style.font);
  TextLayout layout = Wrap(words, style, style.size, box.x);
  while (!Fits(layout, box) && layout.size > kSmallestSize) {
    layout = Wrap(words, style, layout.size * kShrinkStep, box.x);
  }
  return layout;
}

}  // namespace zest
