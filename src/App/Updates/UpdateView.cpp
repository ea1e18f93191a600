#include "App/Updates/UpdateView.h"

#include "App/Relaunch.h"
#include "App/Updates/Updater.h"
#include "UI/KeyTable.h"
#include "UI/Kit.h"

namespace orv {

namespace {

struct Status {
    QString title;
    QString detail;
    bool isBusy = false;
    /// The next step, where there is one.
    QString offer;
    Action accept;
};

Status statusOf(Updater& updater)
{
    using enum Updater::State;
    const QString newer = "Orv " + updater.newVersion();
    const QString current = QString("You have version %1.").arg(updater.runningVersion());

    switch (updater.state()) {
    case Idle:
    case Checking: break;
    case NotSetUp: return {"Updates aren't set up", "This build of Orv has no update feed to check. " + current};
    case UpToDate: return {"You're up to date", QString("Orv %1 is the newest version.").arg(updater.runningVersion())};
    case Available: return {newer + " is available", current, false, "Install Update", [&] { updater.install(); }};
    case AvailableElsewhere:
        return {newer + " is available",
                current + " This copy can't replace itself: update it the way you installed it."};
    case Installing: return {"Installing " + newer + "…", "You can close this window and keep working.", true};
    case Installed:
        return {newer + " is installed", "It runs from the next start.", false, "Quit & Reopen", relaunchApp};
    case Failed: return {"Couldn't update Orv", updater.failure(), false, "Try Again", [&] { updater.check(); }};
    }
    return {"Checking for updates…", current, true};
}

View statusView(const Status& status, const Action& close)
{
    const bool hasOffer = !status.offer.isEmpty();
    const KeyTable keys{
        {Qt::Key_Return, Modifier::Any, hasOffer ? status.accept : close},
        {Qt::Key_Escape, Modifier::Any, close},
    };
    const Row buttons{
        status.isBusy ? Spinner() : View(),
        Spacer(),
        Button("Close", close).prominent(!hasOffer && !status.isBusy).minWidth(76),
        hasOffer ? View(Button(status.offer, status.accept).prominent()) : View(),
    };
    const Column column{
        Text(status.title).style(TextStyle::Title3).bold(),
        Text(status.detail).style(TextStyle::Callout).secondary().lineLimit(4),
        Spacer(),
        buttons,
    };
    return column.spacing(6).fill().focused().onKey([keys](const QKeyEvent& event) { return keys.handle(event); });
}

} // namespace

View UpdateView(Updater& updater, const Action& close)
{
    const Row row{
        Artwork("logo").size(64, 64).placed(Qt::AlignTop),
        Dynamic([&] { return updater.state(); },
                [&updater, close](Updater::State) { return statusView(statusOf(updater), close); })
            .margin({0, 6, 0, 0}),
    };
    return row.spacing(16).padding(20).observing(updater);
}

} // namespace orv
