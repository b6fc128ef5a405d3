/*
 * Creates the application delegate, resets shared indices and settings at launch, and presents the
 * main menu. It keeps the launched stage so that going to the background can stop its frames and
 * coming back can start them.
 */
#include "shell/App.h"

#include "engine/Log.h"
#include "engine/Stage.h"
#include "shell/MainMenu.h"
#include "shell/SharedState.h"

namespace clinic {

App& App::startUp()
{
    static std::unique_ptr<App> delegate;
    logDebug("main", "starting Pocket Clinic");
    // Destroys any earlier delegate, so references from a former call no longer hold.
    delegate = std::make_unique<App>();
    return *delegate;
}

void App::launch(Stage& stage)
{
    launched = &stage;
    Temprature_Indesx = 1;
    Music_Index = 1;
    Drawing_Index = 1;

    // Every run starts with its sound on, whatever the child switched off last time.
    stage.settings().setFlag(stored::musicOn, true);
    stage.settings().setFlag(stored::effectsOn, true);
    stage.settings().flush();
    stage.audio().playMusic("MainSound.mp3");
    stage.settings().setInteger(stored::toyRoomVisit, 1);

    stage.setFrameInterval(1.0f / 60);
    stage.present(MainMenu::createScene());
}

void App::enterBackground()
{
    // Does nothing before `launch`, when there is no stage yet.
    if (launched)
        launched->stopFrames();
}

void App::enterForeground()
{
    if (launched)
        launched->startFrames();
}

} // namespace clinic
