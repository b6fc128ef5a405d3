#pragma once

#include "backend/BlindGraphics.h"
#include "backend/SilentAudio.h"
#include "engine/DrawList.h"
#include "support/Playing.h"
#include "support/TempFolder.h"

namespace clinic {

/// A PNG whose pixels come from a function of x and y, which count from the lower left corner.
inline std::string pngOf(int width, int height, const std::function<Paint(int, int)>& pixel)
{
    Image image(width, height);
    for (int index = 0; index < width * height; ++index)
        image.pixels()[index] = pixel(index % width, index / width);
    return image.toPng().value();
}

inline std::string plainPng(int width, int height, Colour colour = white)
{
    return pngOf(width, height, [colour](int, int) { return paintOf(colour, fullOpacity); });
}

/// One folder for both assets and data, and a log.
struct WithFiles : testing::Test {
    void put(const std::string& name, const std::string& bytes) { ASSERT_TRUE(storage.write(name, bytes)); }

    TempFolder folder;
    Log log;
    FolderStorage storage{folder.path(), folder.path(), log};
};

/// A screen that writes down what it hears.
struct Listener : Screen {
    void touchBegan(const Touch& touch) override { hear("down", touch); }
    void touchMoved(const Touch& touch) override { hear("move", touch); }
    void touchEnded(const Touch& touch) override { hear("up", touch); }
    void backKeyReleased() override { hear("back", {}); }

    void hear(const std::string& what, const Touch& touch)
    {
        heard.push_back(what);
        last = touch;
        onEvent();
    }

    std::vector<std::string> heard;
    Touch last;
    Callback onEvent = [] {};
};

inline Listener& presentListener(Stage& stage)
{
    auto screen = std::make_unique<Listener>();
    Listener& presented = *screen;
    stage.present(std::move(screen));
    return presented;
}

/// The engine with no game on it. "wide.png" is 40 x 20 and "small.png" 10 x 10.
struct BareStage : WithFiles {
    BareStage()
    {
        put("wide.png", plainPng(40, 20));
        put("small.png", plainPng(10, 10));
    }

    void frames(int count)
    {
        for (; count > 0; --count)
            stage.advance(1.0f / 60);
    }

    /// An action that writes a word into the diary.
    Action note(const std::string& word)
    {
        return call([this, word] { diary.push_back(word); });
    }

    BlindGraphics graphics{storage, log};
    SilentAudio audio;
    Stage stage{{graphics, audio, storage, log}, {200, 300}, 1};
    Listener& screen = presentListener(stage);
    std::vector<std::string> diary;
};

} // namespace clinic
