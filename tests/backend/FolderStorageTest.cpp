/*
 * Checks on a real folder that FolderStorage replaces files whole and reports a folder it cannot
 * write to once.
 */
#include "support/BareStage.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace clinic {
namespace {

using Folders = WithFiles;

TEST_F(Folders, AKillAtAnyMomentLeavesTheOldFileOrTheNew)
{
    // Different lengths and letters make a mixture or a partial file unequal to both.
    const std::string older(1 << 20, 'o');
    const std::string newer(1 << 21, 'n');
    put("picture", older);
    for (int attempt = 0; attempt < 40; ++attempt) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The forked child never leaves this loop; it writes until it is killed.
        if (writer == 0)
            for (bool turn = true;; turn = !turn)
                storage.write("picture", turn ? newer : older);
        // The delay grows from 0 to 19.5 ms, so the kill hits different moments of a write.
        usleep(500 * attempt);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const auto left = storage.read("picture");
        ASSERT_TRUE(left == older || left == newer);
    }
}

TEST_F(Folders, AnUnwritableFolderIsReportedOnce)
{
    // A plain file stands where the path needs a folder, so it cannot be created.
    put("in the way", "");
    FolderStorage blocked(folder.path(), folder / "in the way/data", log);
    EXPECT_FALSE(blocked.write("settings.xml", "a"));
    EXPECT_FALSE(blocked.write("screeshot.png", "b"));
    EXPECT_THAT(log.problems(), ElementsAre(testing::HasSubstr("in the way/data")));
}

} // namespace
} // namespace clinic
