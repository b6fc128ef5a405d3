/*
 * Declares the title scene, whose sprites are built by their member initialisers before the
 * constructor body sets them moving. Members are initialised in the order written here, so a
 * parent must stand before the sprites added to it.
 */
#pragma once

#include "engine/WaveGrid.h"
#include "shell/Scene.h"
#include "shell/SettingsPopup.h"

namespace clinic {

/// The title: the first scene of every run, and where the back key leads.
class MainMenu : public Scene {
public:
    static std::unique_ptr<Scene> createScene() { return create<MainMenu>(); }

    MainMenu();

private:
    void TouchOnSprite() override;
    void backKeyReleased() override;

    void dropTitle();
    void spinPlayButton();
    void driveAmbulanceIn();
    void play();
    static void CallMethod();

    Sprite& background = add(stretched("SplashScreen_bg.png"));
    WaveGrid& waveGrid = add(make<WaveGrid>());
    // The three small buttons are children of the grid, unlike the play button, which hangs on the
    // scene itself.
    Sprite& shareButton = waveGrid.add(placed("SplashScreen_share_btn.png", {75, 870}));
    Sprite& settingsButton = waveGrid.add(placed("SplashScreen_setting_btn.png", {75, 975}));
    Sprite& rateButton = waveGrid.add(placed("SplashScreen_rate_btn.png", {75, 765}));
    // Starts above the 1136 points of the design's height, so that it can drop into view.
    Sprite& titleLogo = add(placed("SplashScreen_title.png", {375, 1500}));
    Sprite& playButton = add(placed("SplashScreen_play_btn.png", {323, 490}));
    Sprite& titleAmbulance = add(placed("SplashScreen_ambulance.png", {-500, 305}));
    // The point is in the ambulance's own space, so the light travels along with it.
    Sprite& ambulanceLight = titleAmbulance.add(sprite("SplashScreen_ambulance_light.png").at(393, 313));
    SettingsPopup settingsPopup{*this};
};

} // namespace clinic
