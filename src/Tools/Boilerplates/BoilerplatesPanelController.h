#pragma once

#include "Core/Panels/PanelHost.h"
#include "Tools/Boilerplates/BoilerplatesModel.h"
#include "UI/KeyTable.h"

namespace orv {

/// The panel that leads from the templates to a new project, and on to the editor.
class BoilerplatesPanelController {
public:
    BoilerplatesPanelController(BoilerplateStore& store, BoilerplatesSettings& settings);

    [[nodiscard]] BoilerplatesModel& model() { return m_model; }

    void toggle();
    void choose(const Boilerplate& boilerplate);
    void backToTemplates();
    Task<> createProject();
    void revealCreated();
    Task<> openInEditor();
    void close() { m_host.goBack(); }

private:
    using Stage = BoilerplatesModel::Stage;

    void show();
    bool handle(const QKeyEvent& event);
    void fitStage();

    BoilerplateStore& m_store;
    BoilerplatesModel m_model;
    std::map<Stage, KeyTable> m_keys;
    PanelHost m_host;
};

} // namespace orv
