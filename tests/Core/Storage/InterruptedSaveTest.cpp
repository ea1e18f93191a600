#include "Core/Storage/JsonFile.h"
#include "Support/Testing.h"

#include <QRandomGenerator>

#include <csignal>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orv {
namespace {

struct Notes {
    int version = 0;
    QString text;

    void fields(JsonFields& json)
    {
        json.required("version", version);
        json.required("text", text);
    }
};

[[noreturn]] void saveForEver(const QString& path, std::atomic<int>& lastSaved)
{
    Stored<Notes> notes(path, "Notes");
    while (true) {
        notes.update([](Notes& each) { each = {each.version + 1, QString(200'000, 'x')}; });
        JsonFile::waitForSaves();
        lastSaved = notes->version;
    }
}

TEST(InterruptedSave, AKillAtAnyMomentLeavesTheLastSaveOrTheNext)
{
    const QString path = QDir::home().filePath("notes.json");
    auto& lastSaved = *new (mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
                          std::atomic<int>(0);
    QRandomGenerator random(1);

    for (int round = 0; round < 40; ++round) {
        const int before = lastSaved;
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        if (saver == 0)
            saveForEver(path, lastSaved);
        const bool isSaving = eventually([&] { return lastSaved > before; });
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(5000))); // Picks the moment.
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_TRUE(isSaving);

        const std::optional<Notes> notes = JsonFile(path, "Notes").load<Notes>();
        ASSERT_TRUE(notes) << "round " << round;
        EXPECT_THAT(notes->version - lastSaved, testing::AnyOf(0, 1));
    }
}

} // namespace
} // namespace orv
