// Bakes one sheet of art: every <symbol> of an SVG file becomes a PNG at twice its design size.
//
//   zestwick-bake SHEET.svg FOLDER
//
// FOLDER also gets index.txt (a line for each picture: name, width, height and the four slice borders, in
// design pixels) and index.d, which tells the build what other sheets this one borrows from. All but the
// small pictures are in FOLDER/half as well, at half the size, which is four times as quick to load in a
// small window.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

namespace {

namespace fs = std::filesystem;

constexpr double kBakeScale = 2;
/// In design pixels.
constexpr double kLeastHalvedArea = 160 * 160;

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Pen = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

/// A sheet together with the pieces that it borrows through references such as "common.svg#coin".
class Sheet {
 public:
  explicit Sheet(const fs::path& file) : folder(file.parent_path()) { Import(file.stem().string(), ""); }

  const std::vector<pugi::xml_node>& pictures() const { return symbols; }
  const std::set<fs::path>& files() const { return imported; }

  /// A whole SVG document that shows just this picture.
  std::string DocumentFor(pugi::xml_node symbol) const {
    std::ostringstream text;
    text << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox=")"
         << symbol.attribute("viewBox").value() << '"' << inherited << "><defs>";
    definitions.print(text, "", pugi::format_raw);
    text << "</defs>";
    pugi::xml_document body;
    pugi::xml_node group = body.append_copy(symbol);
    group.set_name("g");
    group.remove_attribute("id");
    group.print(text, "", pugi::format_raw);
    text << "</svg>";
    return text.str();
  }

  /// A misspelt reference would otherwise draw nothing, silently.
  void CheckReferences() const {
    for (const std::string& id : referenced) {
      if (!defined.contains(id)) throw std::runtime_error("nothing has the id \"" + id + "\"");
    }
  }

 private:
  /// Borrowed ids get their sheet's name as a prefix, so that sheets cannot collide.
  void Import(const std::string& name, const std::string& prefix) {
    const fs::path file = folder / (name + ".svg");
    if (!imported.insert(file).second) return;
    pugi::xml_document document;
    if (const auto result = document.load_file(file.c_str()); !result) {
      throw std::runtime_error(file.string() + ": " + result.description() + " at byte " +
                               std::to_string(result.offset));
    }
    Relink(document.document_element(), prefix);
    if (prefix.empty()) Inherit(document.document_element());
    for (pugi::xml_node child : document.document_element().children()) {
      const pugi::xml_node copy = definitions.append_copy(child);
      if (prefix.empty() && std::string_view(child.name()) == "symbol") symbols.push_back(copy);
    }
  }

  /// Line joins and letters are set once, on the sheet's root, for all of its pictures.
  void Inherit(pugi::xml_node root) {
    for (const pugi::xml_attribute attribute : root.attributes()) {
      const std::string name = attribute.name();
      if (name.starts_with("stroke") || name.starts_with("font")) {
        inherited += " " + name + "=\"" + attribute.value() + '"';
      }
    }
  }

  void Relink(pugi::xml_node node, const std::string& prefix) {
    for (pugi::xml_attribute attribute : node.attributes()) {
      const std::string name = attribute.name();
      if (name == "id") {
        attribute = (prefix + attribute.value()).c_str();
        if (!defined.insert(attribute.value()).second) {
          throw std::runtime_error(std::string("two things have the id \"") + attribute.value() + "\"");
        }
      } else if (name.ends_with("href") || std::string_view(attribute.value()).starts_with("url(")) {
        attribute = Relinked(attribute.value(), prefix).c_str();
      }
    }
    for (pugi::xml_node child : node.children()) Relink(child, prefix);
  }

  std::string Relinked(const std::string& reference, const std::string& prefix) {
    static const std::regex kReference(R"((url\()?(?:(\w+)\.svg)?#([\w.-]+)(.*))");
    std::smatch parts;
    if (!std::regex_match(reference, parts, kReference)) return reference;
    const std::string owner = parts[2].matched ? parts[2].str() + "--" : prefix;
    if (parts[2].matched) Import(parts[2], owner);
    referenced.insert(owner + parts[3].str());
    return parts[1].str() + "#" + owner + parts[3].str() + parts[4].str();
  }

  fs::path folder;
  std::string inherited;
  pugi::xml_document definitions;
  std::vector<pugi::xml_node> symbols;
  std::set<fs::path> imported;
  std::set<std::string> defined;
  std::set<std::string> referenced;
};

Surface NewSurface(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Surface Render(const std::string& svg, double width, double height) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) throw std::runtime_error(error->message);

  const RsvgRectangle area{0, 0, std::round(width * kBakeScale), std::round(height * kBakeScale)};
  Surface surface = NewSurface(static_cast<int>(area.width), static_cast<int>(area.height));
  const Pen pen(cairo_create(surface.get()), cairo_destroy);
  if (!rsvg_handle_render_document(handle.get(), pen.get(), &area, &error)) {
    throw std::runtime_error(error->message);
  }
  return surface;
}

Surface Halved(const Surface& whole) {
  Surface half = NewSurface((cairo_image_surface_get_width(whole.get()) + 1) / 2,
                            (cairo_image_surface_get_height(whole.get()) + 1) / 2);
  const Pen pen(cairo_create(half.get()), cairo_destroy);
  cairo_scale(pen.get(), 0.5, 0.5);
  cairo_set_source_surface(pen.get(), whole.get(), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
  cairo_paint(pen.get());
  return half;
}

void Save(const Surface& surface, const fs::path& png) {
  fs::create_directories(png.parent_path());
  if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + png.string());
  }
}

void Bake(const fs::path& file, const fs::path& folder) {
  const Sheet sheet(file);
  sheet.CheckReferences();
  fs::remove_all(folder);
  fs::create_directories(folder);

  std::ostringstream index;
  for (const pugi::xml_node symbol : sheet.pictures()) {
    const std::string name = symbol.attribute("id").value();
    double left = 0, top = 0, width = 0, height = 0;
    std::istringstream(symbol.attribute("viewBox").value()) >> left >> top >> width >> height;
    if (width <= 0 || height <= 0) throw std::runtime_error("\"" + name + "\" needs a viewBox");
    const Surface picture = Render(sheet.DocumentFor(symbol), width, height);
    Save(picture, folder / (name + ".png"));
    if (width * height >= kLeastHalvedArea) Save(Halved(picture), folder / "half" / (name + ".png"));
    index << name << ' ' << width << ' ' << height << ' '
          << symbol.attribute("data-slice").as_string("0 0 0 0") << '\n';
  }
  std::ofstream(folder / "index.txt") << index.str();

  std::ofstream dependencies(folder / "index.d");
  dependencies << (folder / "index.txt").string() << ':';
  for (const fs::path& used : sheet.files()) dependencies << ' ' << used.string();
  dependencies << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zestwick-bake SHEET.svg FOLDER\n";
    return 2;
  }
  try {
    Bake(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
