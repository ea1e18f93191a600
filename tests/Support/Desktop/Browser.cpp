#include "Support/Desktop/Browser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <unistd.h>

namespace orv {
namespace {

constexpr auto textAreaPage = R"html(<!doctype html>
<title>loading</title>
<textarea style="width: 90%; height: 20em; font-size: 20px"></textarea>
<script>
const area = document.querySelector("textarea");
// Each UTF-16 unit in four hexadecimal digits, which no step on the way escapes or normalises.
const show = () => {
    const hasFocus = document.hasFocus() && document.activeElement === area;
    const units = Array.from({length: area.value.length}, (_, i) => area.value.charCodeAt(i));
    document.title = (hasFocus ? "focused:" : "elsewhere:") + units.map(u => u.toString(16).padStart(4, "0")).join("");
};
for (const event of ["input", "focus", "blur"])
    addEventListener(event, show, true);
// Chromium may take the window's activation after its last event here, and the title would then say "elsewhere" for
// good.
setInterval(show, 100);
area.value = decodeURIComponent(location.hash.slice(1));
area.focus();
area.setSelectionRange(0, 0);
show();
</script>
)html";

} // namespace

Browser::Browser(VirtualDesktop& desktop, Platform platform, const QString& text)
    : m_desktop(desktop)
    , m_profile(desktop.home("chromium-profile"))
{
    const QString file = desktop.home("textarea.html");
    writeFile(file, textAreaPage);
    QUrl address = QUrl::fromLocalFile(file);
    address.setFragment(QString::fromLatin1(QUrl::toPercentEncoding(text)), QUrl::StrictMode);

    QStringList command{"chromium",
                        platform == Platform::Wayland ? "--ozone-platform=wayland" : "--ozone-platform=x11",
                        "--no-first-run",
                        "--disable-background-networking",
                        "--disable-component-update",
                        "--disable-sync",
                        "--disable-gpu",
                        "--password-store=basic",
                        "--user-data-dir=" + m_profile,
                        "--remote-debugging-address=127.0.0.1",
                        "--remote-debugging-port=0"};
    if (geteuid() == 0) // Its sandbox refuses to run as root; a user's Chromium keeps it.
        command.append("--no-sandbox");
    desktop.start(command + QStringList{address.toString(QUrl::FullyEncoded)});
    waitForFocus();
}

std::optional<Browser::Page> Browser::page()
{
    // Chromium writes the port that it chose, and the path of the browser, into the profile.
    const QByteArrayList port = contentsOf(m_profile + "/DevToolsActivePort").split('\n');
    if (port.size() < 2)
        return std::nullopt;
    const QString address = "http://127.0.0.1:" + QString(port.first()) + "/json/list";
    Process request(m_desktop.sandbox(), {"curl", "--silent", "--max-time", "5", address}, m_desktop.environment);
    if (request.wait() != 0)
        return std::nullopt;
    const QByteArray list = request.output();
    for (const QJsonValue& target : QJsonDocument::fromJson(list).array()) {
        if (target["type"] != "page" || !target["url"].toString().startsWith("file:"))
            continue;
        const QStringList title = target["title"].toString().split(':');
        if (title.size() != 2 || title[1].size() % 4 != 0)
            return std::nullopt;
        QString text;
        for (qsizetype unit = 0; unit < title[1].size(); unit += 4)
            text.append(QChar(title[1].mid(unit, 4).toUShort(nullptr, 16)));
        return Page{.hasFocus = title[0] == "focused", .text = text};
    }
    return std::nullopt;
}

void Browser::waitForFocus()
{
    std::optional<Page> now;
    if (!eventually([&] { return (now = page()) && now->hasFocus; }, patience))
        abandon(now ? "The text area in Chromium never had the keyboard: the page says it is elsewhere"
                    : "Chromium never showed the text area's page, or never answered about it");
}

QString Browser::text()
{
    const std::optional<Page> now = page();
    return now ? now->text : QString();
}

testing::AssertionResult Browser::holds(const QString& text)
{
    return comesTrue(
        [&] { return page() && page()->text == text; },
        [&] { return "the text area holds \"" + (page() ? page()->text : "nothing that could be read") + '"'; });
}

} // namespace orv
