// Each restaurant's levels: those just downloaded, else those downloaded earlier, else the built-in ones.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/formats/level_record.h"
#include "data/game_data.h"

namespace zest {

class PlistDataBinary : public Component {
 public:
  template <class T>
  using ByRestaurant = std::array<T, kRestaurantCount>;

  static constexpr std::string_view gameDataFileName = "GDF";
  static inline Static<Ref<PlistDataBinary>> instance;
  /// Every restaurant that is played has a complete record. The loading screen waits for this.
  static inline Static<bool> isDataSet;

  ByRestaurant<PlistRawBinaryVar> pldvar;

  /// An empty record while there is no store.
  static const PlistRawBinaryVar& RecordOf(int restaurant);
  /// The version in the restaurant's cache file, or "V0.0".
  static std::string StoredVersion(int restaurant);
  static std::optional<FlatList> ManipulateXMLString(std::string_view xmlFile) {
    return ReadFlatList(xmlFile);
  }

  /// Chooses every record, given the text of each list that was downloaded and "" for the others.
  void SetDataDictionary(const ByRestaurant<std::string>& dfdata);

 private:
  void OnCreate() override;
  PlistRawBinaryVar SetDataFromDictionary(const FlatList& dictionary, int resNum);
  void UseDownload(const FlatList& dictionary, int restaurant);
  void LoadSavedData(int restaurant);
  void LoadDefaultData(int restaurant);
  Routine DidFinishedLoadingData();

  std::vector<std::string> defaultDataFiles;  ///< Resource paths, in restaurant order.
  ByRestaurant<bool> listingDataComplet{};
};

}  // namespace zest
