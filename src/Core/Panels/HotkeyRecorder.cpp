#include "Core/Panels/HotkeyRecorder.h"

namespace orv {
namespace {

bool isModifier(int key)
{
    return QList<int>{Qt::Key_Control, Qt::Key_Alt,     Qt::Key_AltGr,    Qt::Key_Shift,  Qt::Key_Meta,
                      Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_CapsLock, Qt::Key_NumLock}
        .contains(key);
}

} // namespace

HotkeyRecorder::HotkeyRecorder(QString toolID, HotkeyCenter& center, const ToolRegistry& registry, Workspace& workspace)
    : m_toolID(std::move(toolID))
    , m_center(center)
    , m_registry(registry)
    , m_workspace(workspace)
{
    connect(&center, &Observable::changed, this, &Observable::changed);
}

HotkeyRecorder::~HotkeyRecorder()
{
    if (m_isRecording)
        m_center.resumeAll();
}

QString HotkeyRecorder::buttonTitle() const
{
    if (m_isRecording)
        return "Press shortcut…";
    return m_center.binding(m_toolID) ? m_center.display(m_toolID) : "Record Shortcut";
}

QString HotkeyRecorder::message() const
{
    if (m_isRecording && !m_complaint.isEmpty())
        return m_complaint;
    // Saved all the same, as the user chose it; but it must not look as if it worked.
    if (const HotkeyCenter::Action* holder = m_center.actionHolding(m_toolID)) {
        const Tool* tool = m_registry.tool(m_toolID);
        return QString("Opens Orv's %1, not %2").arg(holder->description, tool ? tool->name() : m_toolID);
    }
    return m_center.isRefused(m_toolID) ? "Already used by another application" : m_complaint;
}

void HotkeyRecorder::startRecording()
{
    m_complaint.clear();
    m_center.pauseAll();
    publish(m_isRecording, true);
}

void HotkeyRecorder::stopRecording()
{
    if (!m_isRecording)
        return;
    m_center.resumeAll();
    publish(m_isRecording, false);
}

void HotkeyRecorder::record(const QKeyEvent& event)
{
    if (isModifier(event.key()))
        return;
    if (event.key() == Qt::Key_Escape) {
        stopRecording();
        return;
    }

    const std::optional<Hotkey> hotkey = Hotkey::fromEvent(event);
    if (!hotkey) {
        publish(m_complaint,
                keyCodeOf(event) ? "Add a modifier (Ctrl, Alt, Shift, Super)" : "That key can't be a shortcut");
    } else if (const std::optional<QString> holder = m_center.conflictingToolID(*hotkey, m_toolID)) {
        const Tool* tool = m_registry.tool(*holder);
        publish(m_complaint, "Already used by " + (tool ? tool->name() : *holder));
        m_workspace.play(Workspace::Sound::Bell);
    } else {
        m_center.setHotkey(hotkey, m_toolID);
        stopRecording();
    }
}

} // namespace orv
