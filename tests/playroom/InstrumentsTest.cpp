/*
 * Plays the instruments by taps and slides and compares the sounds, the dancers' pictures and the
 * look of the keys with what is expected. An instrument is chosen by writing its number to
 * Music_Index before its scene opens; openInstrument does this and then drops the events of the
 * opening. Expected notes are event names built from an instrument and its key numbers. Where a
 * touch changes a sprite's picture, the sprite has to be looked up beforehand and held, because
 * the picture is also the name it is found by.
 */
#include "support/Playing.h"

#include <set>

namespace clinic {
namespace {

using Events = std::vector<std::string>;

// The numbers are the values of Music_Index, starting at 1. Number 7 opens a scene without an
// instrument, and the banjo is 8.
enum Instruments { keyboard = 1, pipes, saxophone, xylophone, piano, drumKit, noInstrument, banjo };

// A spot without a key, so that a finger put down here makes no sound before it slides.
constexpr Vec2 emptyFloor{1, 1};

Events notes(int instrument, const std::vector<int>& keys)
{
    Events events;
    // Instrument 2 with key 3 gives sound:Music_2_Key_3.mp3.
    for (const int key : keys)
        events.push_back("sound:Music_" + std::to_string(instrument) + "_Key_" + std::to_string(key) + ".mp3");
    return events;
}

void openInstrument(Game& game, int instrument)
{
    game.set("Music_Index", instrument);
    game.open("Music_Intrument");
    game.takeEvents();
}

Events notesAmong(Events events)
{
    std::erase_if(events, [](const auto& event) { return !event.starts_with("sound:Music_"); });
    return events;
}

TEST(EveryInstrument, SoundsEveryKeyByTapAndBySlideInEveryWindow)
{
    // One entry for each key, in the order in which the player taps them. A number that comes
    // twice stands for two keys with one sound: the eighth bar of the xylophone sounds 2 like the
    // second, and the last two pieces of the drum kit both sound 5.
    const std::map<int, std::vector<int>> soundsOfKeys{
        {keyboard, {1, 2, 3, 4, 5}},       {pipes, {1, 2, 3, 4, 5, 6, 7}},
        {saxophone, {1, 2, 3, 4, 5}},      {xylophone, {1, 2, 3, 4, 5, 6, 7, 2}},
        {piano, {1, 2, 3, 4, 5, 6, 7, 8}}, {drumKit, {1, 4, 3, 6, 10, 7, 8, 7, 8, 5, 5}},
        {banjo, {1, 2, 3, 4, 4}},
    };
    for (const Vec2 size : windowSizes) {
        Game game({.size = size});
        for (const auto& [instrument, sounds] : soundsOfKeys) {
            SCOPED_TRACE(testing::Message() << "instrument " << instrument << " at " << size);
            openInstrument(game, instrument);

            // The player makes its taps first, then one long slide, and then taps the back button.
            std::vector<Events> gestures;
            Child child(game);
            // Each step of the player becomes one list of notes. Steps without a note are erased
            // below, which leaves one list for each key and one for the slide: 6 for the five keys
            // of the keyboard.
            child.onStep = [&] { gestures.push_back(notesAmong(game.takeEvents())); };
            child.finishScene();
            std::erase(gestures, Events{});
            ASSERT_EQ(gestures.size(), sounds.size() + 1);

            const auto expected = notes(instrument, sounds);
            for (std::size_t key = 0; key < expected.size(); ++key)
                EXPECT_THAT(gestures[key], ElementsAre(expected[key]));
            // The slide may sound a key more than once, so extra notes are allowed, but no key may
            // be missing.
            EXPECT_THAT(gestures.back(), testing::IsSupersetOf(expected));
            EXPECT_EQ(game.sceneName(), "Music_Intrument_LevelScreen");
        }
    }
}

struct InstrumentPlay : testing::Test {
    Game game;
    Child child{game};

    void open(int instrument) { openInstrument(game, instrument); }
    const Sprite& piece(const std::string& name) { return child.find("Music_Instrument_" + name + ".png"); }

    Events eventsOfTap(const Node& node)
    {
        // Events from before the tap are returned as well, since the list is not emptied first.
        child.tap(node);
        return game.takeEvents();
    }

    void slideOver(std::initializer_list<const Node*> keys)
    {
        // The finger must be down already; this moves it from centre to centre without lifting.
        for (const Node* key : keys)
            child.moveTo(centreOf(*key));
    }

    /// How many different frames the dancer shows in the next two seconds.
    std::size_t framesShownBy(const Sprite& dancer)
    {
        // A set counts each picture once, so a dancer who stands still gives 1, and one who dances
        // has two seconds to show every picture.
        std::set<std::string> frames;
        for (int frame = 0; frame < 2 * Game::framesASecond; ++frame) {
            game.frame();
            frames.insert(dancer.picture());
        }
        return frames.size();
    }
};

TEST_F(InstrumentPlay, ASlideSoundsAKeyAgainOnlyAfterAnotherKeyOrALift)
{
    const std::map<int, std::pair<std::string, std::string>> firstTwoKeys{
        {keyboard, {"button_1", "button_2"}},           {pipes, {"stick_1", "stick_2"}},
        {saxophone, {"button_7_1", "button_7_2"}},      {xylophone, {"switch_1_on", "switch_2_on"}},
        {piano, {"switch_blue_on", "switch_green_on"}},
    };
    for (const auto& [instrument, names] : firstTwoKeys) {
        open(instrument);
        const auto* first = &piece(names.first);
        const auto* second = &piece(names.second);
        child.press(emptyFloor);
        // Staying on a key adds nothing, so this slide gives 1, 2, 1. The new touch that follows
        // sounds key 1 once more, though it was also the last key before.
        slideOver({first, first, second, second, first});
        child.press(emptyFloor);
        slideOver({first});
        child.lift();
        EXPECT_EQ(game.takeEvents(), notes(instrument, {1, 2, 1, 1}));
    }
}

TEST_F(InstrumentPlay, DancersGoThroughAllTheirFramesWhileAKeyIsHeldAndFreezeAtTheLift)
{
    struct Dance {
        int instrument;
        const char* key;
        const char* dancer;
        std::size_t frames;
    };
    for (const auto& [instrument, key, firstFrame, frames] : {
             Dance{keyboard, "button_1", "character_5_01.png", 6},
             Dance{pipes, "stick_1", "character_7_1_01.png", 8},
             Dance{pipes, "stick_1", "character_7_2_01.png", 7},
             Dance{saxophone, "button_7_1", "instrument_3_01.png", 9},
             Dance{xylophone, "switch_1_on", "charcater_2_01.png", 11},
             Dance{piano, "switch_red_on", "charcater1_01.png", 13},
             Dance{piano, "switch_red_on", "charcater2_01.png", 10},
             Dance{drumKit, "blue_button_1", "instrument_4_01.png", 10},
             Dance{banjo, "stick_normal", "charcater_6_01.png", 15},
         }) {
        SCOPED_TRACE(firstFrame);
        open(instrument);
        const auto& dancer = child.find(firstFrame);
        EXPECT_TRUE(child.sees(dancer));
        child.press(emptyFloor);
        // Touching the floor starts no dance, and the lift below ends it: one picture for two
        // seconds, whichever it is.
        EXPECT_EQ(framesShownBy(dancer), 1);
        slideOver({&piece(key)});
        EXPECT_EQ(framesShownBy(dancer), frames);
        child.lift();
        EXPECT_EQ(framesShownBy(dancer), 1);
    }
}

TEST_F(InstrumentPlay, SomeTapsShutOutTouchUntilTheKeyIsUpAndThenFreezeTheDancer)
{
    struct Press {
        int instrument;
        const char* key;
        const char* dancer;
        float seconds;
    };
    for (const auto& [instrument, key, firstFrame, seconds] : {
             Press{keyboard, "button_1", "character_5_01.png", 0.35f},
             Press{saxophone, "button_7_1", "instrument_3_01.png", 0.3f},
             Press{drumKit, "red_dish_back", "instrument_4_01.png", 0.3f},
             Press{drumKit, "yellow_1", "instrument_4_01.png", 0.4f},
         }) {
        SCOPED_TRACE(key);
        open(instrument);
        const auto& dancer = child.find(firstFrame);
        EXPECT_EQ(eventsOfTap(piece(key)).size(), 1);
        // With 0.35 seconds the back button is tried after a wait of 0.25, while touch is still
        // shut out. After 0.05 more the scene must listen again, the dancer must stand still and
        // the same key must sound.
        game.wait(seconds - 0.1f);
        EXPECT_THAT(eventsOfTap(child.find("Level_Screen_back_btn.png")), IsEmpty());
        game.wait(0.05f);
        EXPECT_TRUE(game.scene().listening());
        EXPECT_EQ(framesShownBy(dancer), 1);
        EXPECT_EQ(eventsOfTap(piece(key)).size(), 1);
    }
}

TEST_F(InstrumentPlay, OnTheKeyboardAndTheSaxophoneATapSoundsEvenTheKeyThatASlideHasJustSounded)
{
    // The slide sounds the key once on each instrument. The second finger's tap sounds it again on
    // the keyboard and the saxophone, giving 1, 1, while the pipes and the xylophone still count
    // it as the key last sounded and give a single 1.
    for (const auto& [instrument, key, soundsAgain] : {std::tuple{keyboard, "button_1", true},
                                                       {saxophone, "button_7_1", true},
                                                       {pipes, "stick_1", false},
                                                       {xylophone, "switch_1_on", false}}) {
        SCOPED_TRACE(key);
        open(instrument);
        const Vec2 onKey = centreOf(piece(key));
        child.press(emptyFloor);
        child.moveTo(onKey);
        // A second finger taps while the first still rests on the key, so nothing has re-armed it.
        game.down(onKey, 1);
        game.up(onKey, 1);
        child.lift();
        EXPECT_EQ(notesAmong(game.takeEvents()), soundsAgain ? notes(instrument, {1, 1}) : notes(instrument, {1}));
    }
}

TEST_F(InstrumentPlay, OfTheKeyboardsKeysOnlyTheFourthShutsOutASlide)
{
    open(keyboard);
    child.press(emptyFloor);
    // Key 2 is reached while key 4 shuts out touch, so it is missing from the notes. After 0.4
    // seconds key 1 sounds in the same slide.
    slideOver({&piece("button_5"), &piece("button_3"), &piece("button_4"), &piece("button_2")});
    game.wait(0.4f);
    slideOver({&piece("button_1")});
    EXPECT_EQ(game.takeEvents(), notes(keyboard, {5, 3, 4, 1}));
}

TEST_F(InstrumentPlay, OnlyTheLastBarOrPianoKeyLooksPressedAndOnlyUntilTheLift)
{
    for (const auto& [instrument, one, other] :
         {std::tuple{xylophone, "switch_1", "switch_2"}, {piano, "switch_red", "switch_pink"}}) {
        open(instrument);
        const auto& first = piece(one + std::string("_on"));
        const auto& second = piece(other + std::string("_on"));
        child.press(centreOf(first));
        slideOver({&second});
        // The names run against the look: a key at rest shows the _on picture and a pressed one
        // shows _off.
        EXPECT_THAT(first.picture(), testing::EndsWith("_on.png"));
        EXPECT_THAT(second.picture(), testing::EndsWith("_off.png"));
        child.lift();
        EXPECT_THAT(second.picture(), testing::EndsWith("_on.png"));
    }
}

TEST_F(InstrumentPlay, PedalsDoNotArmEachOtherAndOneThatTheFingerSlidOffStaysDown)
{
    open(drumKit);
    const auto pedals = child.all("Music_Instrument_blue_button_1.png");
    child.press(centreOf(*pedals[0]));
    slideOver({pedals[1], pedals[0], pedals[1]});
    child.lift();
    // The finger goes over pedals 0, 1, 0, 1. Piano keys would sound at each change, but here the
    // second pass is silent, which leaves two notes, both 5 because the pedals share a sound.
    EXPECT_EQ(game.takeEvents(), notes(drumKit, {5, 5}));
    // The finger was lifted over pedal 1, so that one came up, while pedal 0 keeps its pressed
    // picture and still answers the next tap.
    EXPECT_THAT(child.all("Music_Instrument_blue_button_2.png"), ElementsAre(pedals[0]));
    EXPECT_EQ(eventsOfTap(*pedals[0]), notes(drumKit, {5}));
}

TEST_F(InstrumentPlay, ThePianosThirdIconHushesGoingDownAndPlaysComingUp)
{
    open(piano);
    const auto& harp = piece("piano_music_icon_1");
    const auto& drum = piece("piano_music_icon_3");
    EXPECT_THAT(eventsOfTap(harp), ElementsAre("stop-all", "sound:Tools_Tone_Key_6.mp3"));
    EXPECT_THAT(harp.picture(), testing::EndsWith("_press.png"));
    // The first tap on the third icon only stops the sound and puts the harp's icon back. Its own
    // tone comes with the second tap, without a stop-all.
    EXPECT_THAT(eventsOfTap(drum), ElementsAre("stop-all"));
    EXPECT_THAT(harp.picture(), testing::EndsWith("_1.png"));
    EXPECT_THAT(eventsOfTap(drum), ElementsAre("sound:Tools_Tone_Key_2.mp3"));
}

TEST_F(InstrumentPlay, AtMostOneOfTheBanjosButtonsIsLitAndSlidesPassOverThem)
{
    // A lit button shows the picture whose name says off.
    constexpr auto lit = "Music_Instrument_button_off.png";
    open(banjo);
    const auto buttons = child.all("Music_Instrument_button.png");
    child.press(centreOf(*buttons[0]));
    slideOver({buttons[1], buttons[2]});
    EXPECT_THAT(game.takeEvents(), ElementsAre("stop-all", "sound:Tools_Tone_Key_4.mp3"));
    child.tap(*buttons[1]);
    // The press above had already set off the first button, so finding the second alone shows that
    // the first went out.
    EXPECT_THAT(child.all(lit), ElementsAre(buttons[1]));
    child.tap(*buttons[1]);
    EXPECT_THAT(child.all(lit), IsEmpty());
}

TEST_F(InstrumentPlay, TheBackKeyLeavesInSilenceEvenMidBeatAndTheButtonLeavesEvenAnEmptyStage)
{
    open(drumKit);
    // This beat shuts out touch for a moment, but the back key still gets through, with no
    // stop-all and no menu sound.
    eventsOfTap(piece("yellow_1"));
    game.back();
    EXPECT_THAT(game.takeEvents(), ElementsAre("music:resume", "host:BannerHide"));

    game.set("Music_Index", noInstrument);
    game.open("Music_Intrument");
    EXPECT_THAT(game.takeEvents(), ElementsAre("music:pause", "host:BannerHide", "host:IntertialCall"));
    std::vector<std::string> seen;
    game.scene().visit([&](const Node& node) {
        if (const auto* picture = dynamic_cast<const Sprite*>(&node); picture && child.sees(*picture))
            seen.push_back(picture->picture());
    });
    EXPECT_THAT(seen, testing::UnorderedElementsAre("Music_Instrument_bg_4.png", "Level_Screen_back_btn.png"));
    // Events of this drag would turn up in the list below, so the exact match also shows that the
    // bare stage stays silent.
    child.drag(emptyFloor, designCentre);
    EXPECT_THAT(eventsOfTap(child.find("Level_Screen_back_btn.png")),
                ElementsAre("stop-all", "sound:MenuOpen.mp3", "music:resume", "host:BannerHide"));
}

} // namespace
} // namespace clinic
