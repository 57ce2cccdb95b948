// The tolerance of the reference pictures: what another machine's renderer may change passes, and what a
// player would see as broken fails.
#include "playtest/picture_check.h"

#include <gtest/gtest.h>

#include "platform/render/png.h"
#include "playtest/temporary_folder.h"

namespace thicket {
namespace {

constexpr int kSize = 40;

// The default box covers columns 10 to 25 and rows 12 to 19. The cases below name only the fields
// that they change.
struct Box {
    int left = 10;
    int top = 12;
    int width = 16;
    int height = 8;
    std::array<std::uint8_t, 3> colour{250, 200, 40};
};

// A grey backdrop with a yellow box on it.
Pixels Picture(const Box& box = {}, std::uint8_t backdrop = 60) {
    // Four bytes a pixel, all set to the backdrop's shade. The loop then colours the box and makes
    // every pixel opaque.
    Pixels pixels{kSize, kSize, std::vector<std::uint8_t>(std::size_t(kSize) * kSize * 4, backdrop)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Rows follow one another without gaps: the pixel at x 1, y 2 begins at byte (2 * 40 +
            // 1) * 4 = 324.
            std::uint8_t* pixel = &pixels.bytes[(std::size_t(y) * kSize + x) * 4];
            const bool inBox =
                x >= box.left && x < box.left + box.width && y >= box.top && y < box.top + box.height;
            if (inBox) std::ranges::copy(box.colour, pixel);
            pixel[3] = 255;
        }
    }
    return pixels;
}

// StandingOut marks with a 1 each pixel that stands out. It returns nothing for pictures of
// different sizes, which would count as 0 here, so both must have the same size.
int CountStandingOut(const Pixels& picture, const Pixels& reference) {
    return static_cast<int>(std::ranges::count(StandingOut(picture, reference), 1));
}

TEST(PictureCheck, PassesWhatAnotherRendererMayChangeAndFailsWhatAPlayerSees) {
    struct Case {
        const char* change;
        Pixels picture;
        bool passes;
    };
    // The cases close in on the tolerance from both sides. A shift of one pixel passes and one of
    // two fails. A change of 15 in every channel passes, while 40 in the backdrop or 80 in the
    // box's green fails.
    const std::vector<Case> cases{
        {"none", Picture(), true},
        {"the box drawn a pixel to the right", Picture({.left = 11}), true},
        {"the box a pixel lower and a pixel wider", Picture({.top = 13, .width = 17}), true},
        {"every shade rounded by a little", Picture({.colour = {235, 215, 25}}, 75), true},
        {"the box moved two pixels", Picture({.left = 12}), false},
        {"the box moved two pixels up", Picture({.top = 10}), false},
        {"the box gone", Picture({.width = 0}), false},
        {"the box half as wide", Picture({.width = 8}), false},
        {"the box in another colour", Picture({.colour = {250, 120, 40}}), false},
        {"the backdrop darker", Picture({}, 20), false},
    };
    for (const Case& test : cases) {
        const bool passes = CountStandingOut(test.picture, Picture()) <= kMostStandingOut;
        EXPECT_EQ(passes, test.passes) << test.change;
    }
}

TEST(PictureCheck, ALettersWorthOfPixelsStandsOut) {
    // A small letter: a stroke two pixels wide and nine high.
    const Pixels reference = Picture({.left = 20, .top = 10, .width = 2, .height = 9});
    // The lost stroke covers only 2 * 9 = 18 pixels, so this holds the limit down: raising
    // kMostStandingOut too far would let a missing letter pass.
    EXPECT_GT(CountStandingOut(Picture({.width = 0}), reference), kMostStandingOut);
    EXPECT_EQ(CountStandingOut(Picture({.left = 21, .top = 10, .width = 2, .height = 9}), reference), 0);
}

TEST(PictureCheck, PicturesOfOtherSizesDiffer) {
    Pixels wider = Picture();
    // Twice the width and half the height leave the number of bytes the same, 80 * 20 = 40 * 40
    // pixels. A comparison of the buffers' lengths alone would not notice the difference.
    wider.width = kSize * 2;
    wider.height = kSize / 2;
    EXPECT_TRUE(StandingOut(wider, Picture()).empty());
}

TEST(PictureCheck, NamesWhatDiffersWhatIsMissingAndWhatIsNew) {
    const TemporaryFolder folder;
    const std::filesystem::path pictures = folder.Path() / "pictures";
    const std::filesystem::path references = folder.Path() / "references";
    // The names decide the outcome: same.png and moved.png are in both folders and get compared,
    // gone.png is only among the references, and new.png only among the pictures.
    for (const char* name : {"same.png", "moved.png", "gone.png"}) Png::Write(Picture(), references / name);
    for (const char* name : {"same.png", "new.png"}) Png::Write(Picture(), pictures / name);
    Png::Write(Picture({.left = 14}), pictures / "moved.png");

    const PictureCheck check = CheckPictures(pictures, references);

    EXPECT_EQ(check.compared, 2);
    ASSERT_EQ(check.differing.size(), 1U);
    EXPECT_EQ(check.differing[0].name, "moved.png");
    // The box covers columns 14 to 29 instead of 10 to 25, so columns 10 to 13 and 26 to 29
    // differ. Each block has 32 pixels less 2 corners, which makes 60 in all.
    EXPECT_EQ(check.differing[0].standingOut, 2 * (4 * 8 - 2));  // Four columns at each end, less corners.
    EXPECT_EQ(check.missing, std::vector<std::string>{"gone.png"});
    EXPECT_EQ(check.unexpected, std::vector<std::string>{"new.png"});
    EXPECT_FALSE(check.IsClean());

    // The difference shows the picture, its reference and what stands out, side by side.
    const Pixels shown = Png::ReadFile(pictures / "differences" / "moved.png");
    EXPECT_EQ(shown.width, kSize * 3);
    EXPECT_EQ(shown.height, kSize);
    // Reads the green byte of a pixel, the second of its four. Green tells the colours apart here:
    // 200 in the box, 60 in the backdrop and 0 in magenta.
    const auto at = [&](int x, int y) { return shown.bytes[(std::size_t(y) * shown.width + x) * 4 + 1]; };
    // Column 28 lies in the moved box but outside the reference's, so the same spot looks
    // different in each of the three parts.
    EXPECT_EQ(at(28, 15), 200);            // The moved box, in the picture.
    EXPECT_EQ(at(kSize + 28, 15), 60);     // The backdrop, in the reference.
    EXPECT_EQ(at(2 * kSize + 28, 15), 0);  // Lit: magenta has no green.
    EXPECT_EQ(at(2 * kSize + 2, 2), 20);   // The picture's backdrop, dimmed.
    // A picture that passes gets no difference file.
    EXPECT_FALSE(std::filesystem::exists(pictures / "differences" / "same.png"));
}

TEST(PictureCheck, SamePicturesAreClean) {
    const TemporaryFolder folder;
    Png::Write(Picture(), folder.Path() / "pictures" / "menu.png");
    // The box is a pixel off on purpose: a clean check means that everything is within the
    // tolerance, not that the files are identical.
    Png::Write(Picture({.left = 11}), folder.Path() / "references" / "menu.png");
    const PictureCheck check = CheckPictures(folder.Path() / "pictures", folder.Path() / "references");
    EXPECT_EQ(check.compared, 1);
    EXPECT_TRUE(check.IsClean());
}

}  // namespace
}  // namespace thicket
