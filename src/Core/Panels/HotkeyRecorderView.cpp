#include "Core/Panels/HotkeyRecorderView.h"

#include "Core/Panels/HotkeyRecorder.h"
#include "Platform/Desktop.h"

#include <QApplication>

namespace orv {
namespace {

/// Hands every key press of the application to the recorder while it records, and ends the recording when the user
/// turns to another window, which would otherwise leave every shortcut dead.
class KeyCatcher : public QObject {
public:
    explicit KeyCatcher(HotkeyRecorder& recorder)
        : QObject(&recorder)
        , m_recorder(recorder)
    {
        connect(&recorder, &Observable::changed, this, [this] {
            if (m_recorder.isRecording())
                qApp->installEventFilter(this);
            else
                qApp->removeEventFilter(this);
        });
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowDeactivate)
            m_recorder.stopRecording();
        if (event->type() != QEvent::KeyPress)
            return false;
        m_recorder.record(*static_cast<QKeyEvent*>(event));
        return true;
    }

    HotkeyRecorder& m_recorder;
};

} // namespace

View HotkeyRecorderView(const QString& toolID)
{
    HotkeyCenter& center = HotkeyCenter::shared();
    const auto recorder =
        std::make_shared<HotkeyRecorder>(toolID, center, ToolRegistry::shared(), *Desktop::shared().workspace);
    new KeyCatcher(*recorder);

    return Row{
        Text([recorder] { return recorder->message(); })
            .style(TextStyle::Caption)
            .color(Theme::red)
            .lineLimit(2)
            .align(Qt::AlignRight | Qt::AlignVCenter)
            // It takes the header's free room, so that it keeps to one line where the tool's name leaves space.
            .fillWidth()
            .visible([recorder] { return !recorder->message().isEmpty(); }),
        Button([recorder] { return recorder->buttonTitle(); },
               [recorder] { recorder->isRecording() ? recorder->stopRecording() : recorder->startRecording(); })
            .prominent([recorder] { return recorder->isRecording(); })
            .minWidth(126)
            .toolTip("Click, then press the new shortcut. Esc cancels."),
        SymbolButton("xmark.circle.fill", "Remove shortcut", [&center, toolID] { center.setHotkey({}, toolID); })
            .secondary()
            .visible([&center, toolID, recorder] { return center.binding(toolID) && !recorder->isRecording(); }),
    }
        .spacing(6)
        .observing(*recorder)
        .onDisappear([recorder] { recorder->stopRecording(); });
}

} // namespace orv
