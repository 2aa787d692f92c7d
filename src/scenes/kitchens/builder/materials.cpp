// Which picture of a kitchen's sheet each of its materials is.
#include "stations/common/materials.h"

#include "scenes/kitchens/builder/kitchen_builder.h"

namespace zest {
namespace {

// Ties one picture of the sheet to the name that each restaurant has for it. In the "main_cooked"
// row, restaurant 1 finds "TMC" and restaurant 8 "DonutCooked".
struct MaterialRow {
  std::string_view picture;
  // The index is the restaurant's number, so a gap before a later name has to be written as "".
  // Names left off the end of a row become empty views by themselves: "plate_main" lists seven,
  // and restaurants 7 and 8 get none. Column 3 is empty in every row, so nothing is registered
  // here for restaurant 3.
  std::array<std::string_view, 9> names;  ///< By restaurant; empty where it has no such material.
};

// clang-format off
constexpr MaterialRow kMaterials[] = {
    {"main_raw",          {"BPR",     "TMR",     "FOB",  "", "CR",      "WPPR",     "HBR"}},
    {"main_cooked",       {"BC",      "TMC",     "FC",   "", "CC",      "WPPC",     "HBC", "ChickenCooked", "DonutCooked"}},
    {"main_burnt",        {"BPB",     "TMB",     "FB",   "", "CB",      "WPPB",     "HBB", "ChickenBurned", "DonutBurned"}},
    {"starter_raw",       {"SR",      "NR",      "COB",  "", "NR",      "PBKR"}},
    {"starter_cooked",    {"SC",      "NC",      "CC",   "", "NC",      "PBKC",     "",    "SkewereCooked", "WaffleCooked"}},
    {"starter_burnt",     {"SB",      "NB",      "CB",   "", "NBOB",    "PBKB",     "",    "SkewereBurned", "WaffleBurned"}},
    {"plate_main",        {"BP",      "TP",      "",     "", "",        "WPP",      "HbOP"}},
    {"plate_starter",     {"SP",      "NPMesh",  "",     "", "",        "PBET"}},
    {"dish_main_part",    {"",        "TEOP",    "MP1",  "", "CROP",    "WPBOP"}},
    {"dish_starter_part", {"SBOP",    "NEP",     "AP1",  "", "NROB",    "PBBOT"}},
    {"dish_M",            {"BROP",    "TROP",    "FROP", "", "CP1",     "WPROP"}},
    {"dish_MD1",          {"BRWD1",   "TRWD1",   "FWG",  "", "CRWD1",   "WPRWD1"}},
    {"dish_MD2",          {"BRWD2",   "TRWD2",   "FWL",  "", "CRWD2",   "WPRWD2"}},
    {"dish_MD1D2",        {"BRWD1D2", "TRWD1D2", "FWGL", "", "CRWD1D2", "WPRWD1D2"}},
    {"dish_A",            {"SROP",    "NROP",    "CROP", "", "NB1",     "PBROP"}},
    {"dish_AD1",          {"SRWK",    "NRWD3",   "CRWS", "", "NRWD3",   "PBRWD3"}},
    {"dish_AD2",          {"",        "",        "",     "", "NRWD2",   "PBRWD2"}},
    {"dish_AD1D2",        {"",        "",        "",     "", "NRWD12",  "PBRWD12"}},
    {"dish_C",            {"",        "",        "",     "", "",        "",         "HBOP"}},
    {"dish_CD1",          {"",        "",        "",     "", "",        "",         "HBROP"}},
    {"dish_CD1D2",        {"",        "",        "",     "", "",        "",         "HBWC"}},
    {"dish_CD3",          {"",        "",        "",     "", "",        "",         "HBWM"}},
    {"dish_CD3D4",        {"",        "",        "",     "", "",        "",         "HBWMS"}},
    {"side_ready",        {"FR",      "PROP",    "SOR",  "", "RROP",    "PROP",     "SRB"}},
    {"side_empty",        {"FER",     "PEP",     "SOE",  "", "REP",     "",         "SEB"}},
};
// clang-format on

}  // namespace

void RegisterMaterials(int restaurant) {
  for (const auto& [picture, names] : kMaterials) {
    // `at` throws for a number outside 0 to 8, so a tenth restaurant needs a wider array as well
    // as its names.
    const std::string_view name = names.at(restaurant);
    // The restaurant goes along with the name because names repeat between columns: "CC" is the
    // cooked starter of restaurant 2 but the cooked main of restaurant 4.
    if (!name.empty()) RegisterMaterial(restaurant, name, KitchenPicture(restaurant, picture));
  }
}

}  // namespace zest
