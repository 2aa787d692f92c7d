/*
 * Imitates a social network with a profile in the preferences: a signed-in flag, a name and the
 * index of a portrait. Signing in and sharing each open a sheet and leave its two buttons to Ask,
 * which tells the game that it is covered and passes on the outcome. Reading the profile needs no
 * sheet and is answered at once. Initialize must come first, since Ask calls the function that is
 * stored there.
 */
#include "scenes/stand_ins/local_profile.h"

#include <array>

#include "data/text.h"
#include "engine/io/application.h"
#include "engine/io/prefs.h"
#include "engine/widgets/choice.h"
#include "scenes/kit/kit.h"
#include "scenes/stand_ins/sheet.h"

namespace zest {
namespace {

constexpr std::string_view kSignedInKey = "LocalProfileSignedIn";
constexpr std::string_view kNameKey = "LocalProfileName";
constexpr std::string_view kPortraitKey = "LocalProfilePortrait";

constexpr std::string_view kUsualName = "Chef";
constexpr std::size_t kLongestName = 16;
constexpr std::array kPortraits{"profiles/chef", "profiles/lemon", "profiles/cupcake", "profiles/candy"};
constexpr int kPortraitCount = kPortraits.size();

std::string SavedName() { return Prefs::GetString(kNameKey, kUsualName); }
// Clamped so that the result always fits kPortraits, whatever was saved: 9 becomes 3 and -1
// becomes 0.
int SavedPortrait() { return std::clamp(Prefs::GetInt(kPortraitKey), 0, kPortraitCount - 1); }

/// A row of portraits with a ring around the chosen one.
class PortraitChoice : public Component {
 public:
  Ref<Object> ring;
  int chosen = 0;

  // Used for the buttons as well as the ring, which keeps them in line.
  static Vec2 PlaceOf(int portrait) { return {Kit::InRow(portrait, kPortraitCount, 136), 0}; }

  void Choose(int portrait) {
    chosen = portrait;
    ring->At(PlaceOf(portrait));
  }
};

PortraitChoice& AddPortraits(Object& card, Vec2 at) {
  Object& row = Kit::AddGroup(card, "Portraits", at);
  auto& choice = row.Add<PortraitChoice>();
  // Added before the portraits so that it lies behind them; at 132 against 112 it shows a rim of
  // 10 on each side.
  choice.ring = Sheet::AddPatch(row, "Ring", {0, 0}, Vec2(132), Sheet::kAccent);
  for (int portrait = 0; portrait < kPortraitCount; ++portrait) {
    Kit::AddPictureButton(row, fmt::format("Portrait{}", portrait), kPortraits[portrait],
                          PortraitChoice::PlaceOf(portrait), Vec2(112),
                          Call(choice, &PortraitChoice::Choose, portrait));
  }
  // Needs the ring to be set, as it moves it to the saved portrait.
  choice.Choose(SavedPortrait());
  return choice;
}

InputField& AddNameField(Object& card, Vec2 at) {
  Object& box = Sheet::AddPatch(card, "NameField", at, {540, 72});
  Kit::AddLabel(box, "Name", {-200, 0}, {100, 40}, Kit::Body(24, Sheet::kMist));
  auto& field = box.Add<InputField>();
  // The field opens with the saved name, so a player who only presses Continue keeps it.
  field.text = SavedName();
  field.limit = kLongestName;
  field.label = Kit::AddLabel(box, field.text, {56, 0}, {380, 50},
                              Kit::Aligned(Kit::Heading(32, Sheet::kSlate), Align::kLeft));
  return field;
}

}  // namespace

void LocalProfile::Initialize(std::function<void()> onInitialized, std::function<void(bool)> onShown) {
  // Stored before the callback runs, because IsInitialized goes by it and the callback may well
  // ask.
  onGameShown = std::move(onShown);
  onInitialized();
}

bool LocalProfile::IsLoggedIn() const { return Prefs::Flag(kSignedInKey); }
// Name and portrait stay saved, and the next sign-in sheet starts with them.
void LocalProfile::LogOut() { Prefs::SetFlag(kSignedInKey, false); }

void LocalProfile::LogIn(const std::vector<std::string>&, Answer answer) {
  Object& card =
      Sheet::Open("SignInSheet", "Choose a profile", "Test profile: it stays on this computer", {620, 510});
  // The captures build both parts of the card right here, portraits first. The function keeps
  // references to them and reads them only when the player agrees, so it sees the final choice.
  const auto signIn = [&portraits = AddPortraits(card, {0, 90}), &field = AddNameField(card, {0, -32})] {
    const std::string_view name = Trim(field.text);
    // A name of nothing but blanks is saved as "Chef".
    Prefs::SetString(kNameKey, name.empty() ? kUsualName : name);
    Prefs::SetInt(kPortraitKey, portraits.chosen);
    Prefs::SetFlag(kSignedInKey, true);
  };
  Ask(card, "Continue", signIn, std::move(answer));
}

void LocalProfile::Get(std::string_view query, Answer answer) {
  // Signing in is checked before the query, so a signed-out player gets this error even for an
  // unknown query.
  if (fails || !IsLoggedIn()) return answer({.error = "There is no profile to read"});
  if (query == kNameQuery) return answer({.fields = {{std::string(kNameField), SavedName()}}});
  if (query != kPictureQuery) return answer({.error = "The profile holds no such thing"});
  answer({.picture = Application::Pictures().PixelsOf(kPortraits[SavedPortrait()])});
}

void LocalProfile::ShareLink(const Post& post, Answer answer) {
  // Turned down before a sheet opens, so the game is never told that it is covered.
  if (!post.link.starts_with("https://") && !post.link.starts_with("http://")) {
    return answer({.error = "There is no link to share"});
  }
  Object& card =
      Sheet::Open("ShareSheet", "Tell your friends", "Test post: nothing leaves this computer", {760, 460});
  Object& preview = Sheet::AddPatch(card, "Post", {0, 38}, {696, 190});
  Kit::AddIcon(preview, "menu/app-icon", {-256, 0}, 150);
  const auto addLine = [&preview](const std::string& text, float y, TextStyle style) {
    Kit::AddLabel(preview, text, {84, y}, {490, 48}, Kit::Aligned(style, Align::kLeft));
  };
  addLine(post.title, 52, Kit::Heading(34, Sheet::kSlate));
  addLine(post.description, 2, Kit::Body(23, Sheet::kSlate));
  addLine(post.link, -50, Kit::Body(18, Sheet::kAccent));
  // Agreeing has nothing to save here; the answer alone reports the post.
  Ask(
      card, "Post", [] {}, std::move(answer));
}

void LocalProfile::Ask(Object& card, std::string agreement, std::function<void()> onAgreed, Answer answer) {
  // Paired with the call for true in both buttons. There it comes before the answer, so the game
  // is uncovered by the time it handles the result.
  onGameShown(false);
  Sheet::AddChoice(card, Sheet::Choice::kDecline, "Cancel", [this, answer] {
    onGameShown(true);
    answer({.cancelled = true});
  });
  // The callbacks are copied in, since the player presses long after this function has returned.
  Sheet::AddChoice(card, Sheet::Choice::kAccept, std::move(agreement), [this, onAgreed, answer] {
    onGameShown(true);
    // Read at the press, so it also counts when switched on while the sheet is open. It comes
    // before the agreed action, so a failed sign-in saves nothing.
    if (fails) return answer({.error = "The social network cannot be reached"});
    onAgreed();
    answer({.rawReply = "done"});
  });
}

}  // namespace zest
