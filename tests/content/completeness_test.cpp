// Whatever the code or the tables ask for by name is there, in the scene that asks.
#include <algorithm>

#include "characters/character.h"
#include "characters/roster/bebee.h"
#include "characters/roster/horbee.h"
#include "core/function.h"
#include "core/global.h"
#include "core/localize_controller.h"
#include "core/object_pool_controller.h"
#include "core/scene_changer.h"
#include "core/sound_controller.h"
#include "core/sprite_storage.h"
#include "core/streams/csv_stream.h"
#include "data/data_controller.h"
#include "lobby/widgets/custom_text.h"
#include "platform/animation/animator.h"
#include "platform/scene/scenes.h"
#include "platform/ui/font.h"
#include "platform/ui/utf8.h"
#include "playtest/profiles.h"
#include "playtest/routes.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using Names = std::vector<std::string>;

constexpr std::size_t kCodeLength = 5;

class Content : public EngineTest {
protected:
    // The profile is saved before the restart, so the launch that follows already has a fighter to
    // load. Every test therefore begins in the main menu.
    Content() {
        SaveProfileWithFighter("1001");
        Restart();
        LaunchToMainMenu(*this);
    }

    // Call this before the sprite and label checks, which look at whatever scene is open. A failed
    // ASSERT_EQ leaves only this helper, and the calling test goes on.
    void Open(SceneIndex scene) {
        SceneChanger::Instance().ChangeScene(scene);
        RunFrames(3);
        ASSERT_EQ(CurrentScene(), scene);
    }

    // Asks the open scene's own storage, so a key that only another scene holds counts as absent.
    // Exactly one storage must exist; the size check also keeps storages[0] from being read on an
    // empty list.
    static void ExpectSprites(const Names& keys) {
        const std::vector<SpriteStorage*> storages = Scenes::Root().FindAllInTree<SpriteStorage>();
        ASSERT_EQ(storages.size(), 1U);
        for (const std::string& key : keys) EXPECT_NE(storages[0]->GetSpriteForKey(key), nullptr) << key;
    }

    // "{}" stands for each fighter's name in lower case.
    static void ExpectFighterSprites(const Names& patterns) {
        for (const CharacterData* row : DataController::Instance().CharacterDataList()) {
            // Copies each pattern because replace() changes it in place: "primary_{}" becomes
            // "primary_als" for Als. A pattern without "{}" would make replace() throw, as find()
            // then gives no valid position.
            for (std::string key : patterns) {
                ExpectSprites({key.replace(key.find("{}"), 2, Function::ToLower(row->name))});
            }
        }
    }

    static void ExpectGearSprites() {
        const DataController& data = DataController::Instance();
        for (const auto& [number, row] : CSVStream::ReadTable("ItemDatas")) {
            const EquipData item = data.GetEquipData(number).value();
            ExpectSprites({item.spriteKey});
        }
        // Legend is included and taken as the highest grade. One numbered above it would go
        // unchecked until this bound moves.
        for (int grade = 0; grade <= static_cast<int>(ItemClass::Legend); ++grade) {
            ExpectSprites({Format(Global::FORMAT_NAME_ITEM_BOX, grade)});
        }
    }

    // GetText() hands back the code itself when it knows no text for it, so a result that differs
    // from the code means that one was found.
    static void ExpectText(const std::string& code) {
        EXPECT_NE(LocalizeController::Instance().GetText(code), code) << "no text has this code";
    }

    static void ExpectGlyphs(const std::string& text) {
        for (const char32_t letter : Utf8::Decode(text)) {
            // A line break is exempt, as it is laid out and not drawn. The message names the
            // single letter that has no glyph, then the whole text.
            EXPECT_TRUE(letter == U'\n' || Font::Current().HasGlyph(letter))
                << Utf8::Encode({&letter, 1}) << " in " << text;
        }
    }

    // A label that has not been shown yet still holds its code; one with an unknown code keeps it.
    static void ExpectReadable(const Text& label) {
        SCOPED_TRACE(label.Object().Name());
        const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
        // Any text of exactly five digits counts as a code, such as "12905". A label that shows a
        // plain number of that length would be looked up too.
        if (label.text.size() == kCodeLength && std::ranges::all_of(label.text, isDigit)) {
            ExpectText(label.text);
        }
        // The cast gives null for a plain Text. For a CustomText the code is checked even when the
        // label already shows its translation, which the digit test above would not recognise.
        const auto* coded = dynamic_cast<const CustomText*>(&label);
        if (coded != nullptr && !coded->localizeCode.empty()) ExpectText(coded->localizeCode);
        ExpectGlyphs(label.text);
    }
};

TEST_F(Content, EveryMapHoldsEachFightersTemplatesAndSprites) {
    for (const MapChoice& map : kMapChoices) {
        SCOPED_TRACE(map.name);
        Open(map.scene);
        ExpectFighterSprites({"primary_{}", "secondary_{}", "skill_{}", "{}_head"});
        ExpectSprites({"kill_log_damagefield", "BF_Shield", "BF_Stealth", "BF_FW_3_1", "BF_FW_3_2",
                       "BF_FW_3_3", "BF_FW_2_1"});

        // Fetched after Open() on each pass, so the templates asked for are those of the map now
        // open.
        ObjectPoolController& pool = *ObjectPoolController::Instance();
        for (const CharacterData* row : DataController::Instance().CharacterDataList()) {
            SCOPED_TRACE(row->name);
            // An absent bullet template is expected to show as an exception, an absent effect or
            // skill object as null, hence the two kinds of check.
            EXPECT_NO_THROW(pool.GetUnusedBullet(row->wp1Code));
            EXPECT_NO_THROW(pool.GetUnusedBullet(row->wp2Code));
            EXPECT_NE(pool.GetUnusedGrenadeEffectObject(row->wp2EffectCode), nullptr);
        }
        EXPECT_NO_THROW(pool.GetUnusedBullet(HorbeeEffectObject::kRingBulletName));
        EXPECT_NO_THROW(pool.GetUnusedGrenadePreLocation());
        EXPECT_NE(pool.GetUnusedSkillObject(Bebee::kBarrierName), nullptr);
    }
}

TEST_F(Content, EveryFighterHasEachAnimationState) {
    Open(SceneIndex::MainPlay_Forest);
    for (const CharacterData* row : DataController::Instance().CharacterDataList()) {
        const Animator& animator = *ObjectPoolController::Instance()->GetUnusedCharacter(row->name).animator;
        // The same 14 states that fighter_look_test.cpp plays through, so a state added to one
        // list belongs in the other as well.
        for (const char* state :
             {"Idle", "IdleMainAim", "IdleMainShoot", "IdleSubAim", "IdleSubShoot", "Run", "RunMainAim",
              "RunMainShoot", "RunSubAim", "RunSubShoot", "Die", "Skill", "Breath", "Select"}) {
            EXPECT_TRUE(animator.HasState(state)) << row->name << " " << state;
        }
    }
}

TEST_F(Content, EachLobbySceneHoldsTheSpritesThatItAsksFor) {
    Open(SceneIndex::CharacterSelect);
    ExpectFighterSprites({"card_{}", "primary_{}", "secondary_{}", "skill_{}"});

    Open(SceneIndex::ItemSelect);
    ExpectFighterSprites({"card_{}", "CH_{}", "primary_{}", "secondary_{}"});
    ExpectSprites({"rectangle_orange_shadow", "rectangle_green_shadow"});
    ExpectGearSprites();
    for (const auto& [number, row] : CSVStream::ReadTable("ItemOptionDatas")) {
        const EquipOptionData& bonus = *DataController::Instance().GetEquipOptionData(number);
        // The key is built from the names of the row's target and option, so a new pairing in the
        // table needs a sprite of its own.
        ExpectSprites(
            {Format(Global::FORMAT_NAME_OPTION_SPRITE, NameOf(bonus.target), NameOf(bonus.option))});
    }

    Open(SceneIndex::Quest);
    ExpectSprites({"icon_coin", "key_1"});

    Open(SceneIndex::Shop);
    ExpectFighterSprites({"token_{}"});
    ExpectGearSprites();
    ExpectSprites({"icon_coin", "icon_gem"});
    // None closes the enum and serves as the count. The first sprite name counts from 1 and the
    // second uses the chest's name: chest 0 asks for "chest1" and for "chest_", its name in lower
    // case and "_closed".
    for (int chest = 0; chest < static_cast<int>(ChestType::None); ++chest) {
        const std::string name = Function::ToLower(NameOf(static_cast<ChestType>(chest)));
        ExpectSprites({Format("chest{}", chest + 1), Format("chest_{}_closed", name)});
    }
}

TEST_F(Content, EveryClipPlays) {
    SoundController& sound = *SoundController::Instance();
    for (const std::string_view music : {Global::SOUND_BGM_HOME, Global::SOUND_BGM_GAME}) {
        EXPECT_NE(sound.PlayBGM(music, true), nullptr) << music;
    }
    for (const std::string_view effect : {Global::SOUND_SFX_SHOOT_BOLT, Global::SOUND_SFX_SHOOT_AXEDAGGER,
                                          Global::SOUND_SFX_MAIN_HIT, Global::SOUND_SFX_GRENADE_BOMB}) {
        EXPECT_NE(sound.PlaySFXSound(effect), nullptr) << effect;
    }
}

TEST_F(Content, NoLabelOfAnySceneHoldsAnUnknownCodeOrLetter) {
    for (int scene = 0; scene < static_cast<int>(SceneIndex::None); ++scene) {
        SCOPED_TRACE(scene);
        Open(static_cast<SceneIndex>(scene));
        const std::vector<Text*> labels = Scenes::Root().FindAllInTree<Text>();
        // Without this a scene with no labels would pass, since the loop below would have nothing
        // to check.
        EXPECT_FALSE(labels.empty());
        for (const Text* label : labels) ExpectReadable(*label);
    }
}

TEST_F(Content, CodesThatControllersNameHaveTextsAndEveryTextHasItsGlyphs) {
    // These codes are written in controllers and not held by labels, so the scene walk above may
    // never meet them. The list is kept by hand.
    for (const char* code : {"12905", "14104", "14201", "14301", "14302", "14304", "16042", "16043", "16044",
                             "16056", "23020", "23021", "41001", "41002", "41003"}) {
        ExpectText(code);
    }
    // Both languages are checked against the one current font, whichever language is chosen, so a
    // new letter in either column needs a glyph there.
    for (const auto& [code, row] : CSVStream::ReadTable("LocaleDatas")) {
        ExpectGlyphs(row.Text("Kor"));
        ExpectGlyphs(row.Text("Eng"));
    }
}

}  // namespace
}  // namespace thicket
