/*
 * Builds the chest popup, in which a closed chest gives way to a grid of rewards, and the manager
 * that refers to it. Everything is created up front except the reward tiles, for which the popup
 * gets three templates. Taps on the chest area and on the accept button are passed to the popup,
 * which holds pointers to the parts it has to show, hide or fill.
 */
#include "content/lobby/chest_opening.h"

#include "content/ui/elements.h"
#include "content/ui/lobby_frame.h"
#include "content/ui/motion.h"
#include "content/ui/popup_frame.h"
#include "lobby/chests/chest_reward_box.h"
#include "lobby/chests/chest_reward_popup.h"

namespace thicket {
namespace {

constexpr float kTileSide = 200;
constexpr int kTilesPerRow = 4;
constexpr float kTimeBetweenTiles = 0.14f;
constexpr Color kBackdropColor = Color::Hex(0x6A3FC4);
constexpr LabelStyle kCountText{.size = 38};

// A tile pops up after those before it. Gives its frame.
Image& AddTile(SceneObject& tile, std::string_view frame = {}) {
    Place(tile, Sized(Vector2(kTileSide)));
    // The tile is already among its parent's children, so it is subtracted from the count. The
    // third tile finds 3 children and waits 2 * 0.14 = 0.28 seconds. A tile without a parent would
    // fail here.
    const auto tilesBefore = static_cast<float>(tile.Parent()->Children().size() - 1);
    // The motion plays on an inner element, because the grid decides the place of the tile itself.
    SceneObject& moving = AddMoving(tile, "Arrival", Stretch(), Motion::Pop, tilesBefore * kTimeBetweenTiles);
    return AddImage(moving, "Frame", Stretch(), frame);
}

ChestRewardBox& BuildCoinTile(SceneObject& tile) {
    ChestRewardBox& box = tile.Add<ChestRewardBox>();
    const Image& frame = AddTile(tile, "reward_tile");
    box._rewardIcon = &AddIcon(frame, "Icon", At(Anchor::Top, {0, -18}, {144, 124}), "gold_small");
    box._countText = &AddLabel(frame, "Count", Across(Anchor::Bottom, 20, 46, 18), "", kCountText);
    return box;
}

ChestRewardBox& BuildCardTile(SceneObject& tile) {
    ChestRewardBox& box = tile.Add<ChestRewardBox>();
    const Image& frame = AddTile(tile, "reward_tile");
    box._rewardIcon = &AddIcon(frame, "Icon", At(Anchor::TopLeft, {18, -20}, {112, 112}));
    box._countText = &AddLabel(frame, "Count", At(Anchor::Right, {-16, -14}, {66, 44}), "", kCountText);
    AddIcon(frame, "Card", At(Anchor::TopRight, {-20, -36}, {50, 50}), "icon_card");
    box._fillImage = &AddBar(frame, "Cards", At(Anchor::BottomRight, {-18, 20}, {142, 34}), Palette::kSky);
    // The bar starts at 200 - 18 - 142 = 40 and the level badge ends at 14 + 48 = 62, so the badge
    // covers the bar's first 22 units. The left inset keeps the progress text clear of it.
    box._curExpText =
        &AddLabel(*box._fillImage, "Progress", Stretch({.left = 22, .right = 8}), "", {.size = 21});
    box._levelText = &AddLevelBadge(frame, At(Anchor::BottomLeft, {14, 13}, {48, 48}));
    return box;
}

ChestRewardBox& BuildItemTile(SceneObject& tile) {
    ChestRewardBox& box = tile.Add<ChestRewardBox>();
    // This frame gets no sprite name, unlike the other two tiles; it is stored as _rewardBg so
    // that the background can be set for each item.
    box._rewardBg = &AddTile(tile);
    box._rewardIcon = &AddIcon(*box._rewardBg, "Icon", Stretch(26));
    return box;
}

// The whole screen is its button, except the strip where the next button comes: a hasty second tap must not
// dismiss the rewards unseen.
void AddClosedChest(SceneObject& root, ChestRewardPopup& popup) {
    // The accept button reaches up to 28 + 92 = 120, so an inset of 130 keeps it wholly outside
    // the chest's touch area.
    Image& area = AddCover(root, "Box", Stretch({.bottom = 130}), Color::Clear);
    popup._boxButton = &MakeButton(area, [&popup] { popup.OnTouchBoxButton(); });
    SceneObject& arrival = AddMoving(area, "Arrival", At(Anchor::Center, {0, -45}, {380, 342}), Motion::Pop);
    // The wobble has an element of its own inside the arrival, so the two motions do not overwrite
    // each other.
    popup._boxImage = &AddIcon(AddMoving(arrival, "Shaking", Stretch(), Motion::Wobble), "Chest", Stretch());
    SceneObject& hint = AddMoving(area, "Hint", At(Anchor::Bottom, {}, {600, 56}), Motion::Pulse);
    AddLabel(hint, "Label", Stretch(), Code("23100"), kTitleText);
}

void AddRewards(SceneObject& root, ChestRewardPopup& popup) {
    popup._titleBanner = &AddElement(root, "TitleBanner", At(Anchor::Top, {0, -26}, {480, 92}));
    SceneObject& arrival = AddMoving(*popup._titleBanner, "Arrival", Stretch(), Motion::Pop);
    AddBanner(arrival, Stretch(), Code("23101"), 42);

    LayoutGroup& tiles = AddGroup(root, "Rewards", Stretch(), LayoutGroup::Flow::Grid, {16, 16});
    // Four tiles with three gaps make a full row of 4 * 200 + 3 * 16 = 848 units.
    tiles.columns = kTilesPerRow;
    tiles.evensRows = true;
    popup._rewardGroup = &tiles.Object();
    // Each template is a name and a function that turns an empty object into a tile; no tile is
    // built at this point.
    popup._coinBaseCRB = {"CoinTile", BuildCoinTile};
    popup._cardBaseCRB = {"CardTile", BuildCardTile};
    popup._itemBaseCRB = {"ItemTile", BuildItemTile};

    popup._acceptButton =
        &AddButton(root, "Accept", At(Anchor::Bottom, {0, 28}, {280, 92}),
                   {.text = Code("23102"), .textSize = 36}, [&popup] { popup.OnTouchCloseButton(); });
    // The popup opens on the closed chest, so the banner, the tiles and the button start out
    // hidden.
    popup._titleBanner->SetActive(false);
    popup._rewardGroup->SetActive(false);
    popup._acceptButton->SetActive(false);
}

}  // namespace

ChestManager& AddChestOpening(SceneObject& canvas, SpriteStorage& sprites) {
    SceneObject& root = AddElement(canvas, "ChestReward");
    // Hidden before the popup component and its content are added, so the chest does not appear
    // along with the canvas.
    root.SetActive(false);
    ChestRewardPopup& popup = root.Add<ChestRewardPopup>();
    popup.isSimpleClosable = false;
    popup._spriteStorage = &sprites;

    // Added from back to front, with the chest and the rewards last, so that they lie over the
    // backdrop and its light.
    AddLobbyBackdrop(root, kBackdropColor);
    AddRays(root, Sized({1100, 1100}), Palette::kCream.WithAlpha(0.55f));
    AddImage(root, "Sunlight", Sized({760, 760}), "soft_glow", Palette::kSun);
    AddClosedChest(root, popup);
    AddRewards(root, popup);

    // The manager sits beside the popup and not inside it, so hiding the popup leaves the manager
    // active.
    ChestManager& manager = canvas.AddChild("ChestManager").Add<ChestManager>();
    manager._chestRewardPopup = &popup;
    return manager;
}

}  // namespace thicket
