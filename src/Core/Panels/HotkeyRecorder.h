#pragma once

#include "Base/Observable.h"
#include "Core/Framework/HotkeyCenter.h"
#include "Platform/Workspace.h"

namespace orv {

/// Records a new shortcut for one tool. No tool's shortcut fires while it records.
class HotkeyRecorder : public Observable {
public:
    HotkeyRecorder(QString toolID, HotkeyCenter& center, const ToolRegistry& registry, Workspace& workspace);
    ~HotkeyRecorder() override;

    [[nodiscard]] bool isRecording() const { return m_isRecording; }
    [[nodiscard]] QString buttonTitle() const;
    /// What is wrong with the last key, or with the shortcut itself; empty when nothing is.
    [[nodiscard]] QString message() const;

    void startRecording();
    void stopRecording();
    /// Takes a key press while recording.
    void record(const QKeyEvent& event);

private:
    QString m_toolID;
    HotkeyCenter& m_center;
    const ToolRegistry& m_registry;
    Workspace& m_workspace;
    QString m_complaint;
    bool m_isRecording = false;
};

} // namespace orv
