#include "Bench.h"

#include "Support/StandInService.h"

namespace orv {
namespace {

struct AskAIBench : Bench {
    StandInService server;

    AskAIBench() { app.environment.insert(server.settings()); }

    /// From Return until the "Copy Answer" button is painted, which happens together with the answer.
    double timeToAnswer(const QString& answer)
    {
        server.answer("/v1/answers", CannedReply::json({{"answer", answer}}));
        const QPoint button = desktop.waitForWindow("Ask AI").area.bottomRight() - QPoint(48 + 20, 48 + 16);
        const auto isAnswered = [&] { return desktop.pixel(button).blue() > 150; };
        desktop.press("ctrl+n x");
        spinUntil("the panel is empty", [&] { return !isAnswered(); });
        return millisecondsFor([&] {
            desktop.press("Return");
            spinUntil("the answer shows", isAnswered);
        });
    }
};

TEST_F(AskAIBench, Opening)
{
    reportShowing("ctrl+alt+k", "Ask AI");
}

TEST_F(AskAIBench, AHugeAnswer)
{
    app.start();
    desktop.press("ctrl+alt+k");
    const QString sentence = "Fifty characters make a sentence of this length.  ";
    const double page = median(5, [&] { return timeToAnswer(sentence.repeated(40)); });
    const double megabyte = median(5, [&] { return timeToAnswer(sentence.repeated(20'000)); });
    report({"Showing a 1 MB answer", megabyte}, {"a 2 kB answer", page}, 25);
}

} // namespace
} // namespace orv
