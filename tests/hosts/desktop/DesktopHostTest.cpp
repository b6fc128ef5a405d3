/*
 * Drives the desktop host by request name and checks what it leaves behind. A picture is put into
 * storage first, then the call copies it to the gallery, which lies in the same folder so that it
 * can be read back. The last test looks up the user's pictures folder instead.
 */
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/UserFolders.h"
#include "shell/SharedState.h"
#include "support/BareStage.h"

namespace clinic {
namespace {

struct Desktop : WithFiles {
    DesktopHost host{storage, folder / "Pictures", log};
};

TEST_F(Desktop, EachSavedPictureGetsANewNameInTheGallery)
{
    for (const auto* picture : {"first", "second"}) {
        put(savedPictureFile, picture);
        host.call("ImageAddInJava");
    }
    EXPECT_EQ(storage.read("Pictures/Pocket Clinic 1.png"), "first");
    EXPECT_EQ(storage.read("Pictures/Pocket Clinic 2.png"), "second");
    EXPECT_FALSE(host.wantsToQuit());
}

TEST_F(Desktop, AGalleryThatCannotBeWrittenIsReported)
{
    put(savedPictureFile, "picture");
    // A plain file holds the gallery's name, so no folder can be made there.
    put("Pictures", "a file in the way");
    host.call("ImageAddInJava");
    EXPECT_THAT(log.problems(), ElementsAre(testing::HasSubstr("Pictures")));
}

TEST_F(Desktop, ThePicturesFolderIsWhatTheUsersDesktopCallsIt)
{
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    EXPECT_EQ(userPicturesFolder(), "/home/ada/Pictures");
    put("user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
    EXPECT_EQ(userPicturesFolder(), "/home/ada/Meine Bilder");
}

} // namespace
} // namespace clinic
