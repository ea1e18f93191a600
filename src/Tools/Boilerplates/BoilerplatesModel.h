#pragma once

#include "Core/Panels/PaletteList.h"
#include "Tools/Boilerplates/BoilerplateStore.h"
#include "Tools/Boilerplates/BoilerplatesSettings.h"

namespace orv {

/// The way from a grid of templates, over a name, to a new project.
class BoilerplatesModel : public Observable {
public:
    enum class Stage { Choosing, Naming, Done };
    static constexpr int columns = 3;

    BoilerplatesModel(BoilerplateStore& store, BoilerplatesSettings& settings);

    [[nodiscard]] Stage stage() const { return m_stage; }

    /// Starts over at the grid, with the template that was used last selected.
    void begin();

    /// The tiles of the grid, with their filter and selection.
    [[nodiscard]] PaletteList<Boilerplate>& templates() { return m_templates; }
    [[nodiscard]] bool isLastUsed(const Boilerplate& boilerplate) const;

    void choose(Boilerplate boilerplate);
    /// Keeps the filter and the selection, and abandons a copy that is still running.
    void backToTemplates();
    [[nodiscard]] const std::optional<Boilerplate>& chosen() const { return m_chosen; }

    [[nodiscard]] const QString& projectName() const { return m_projectName; }
    void setProjectName(QString name) { publish(m_projectName, std::move(name)); }
    /// The very folder that `createProject` would create.
    [[nodiscard]] QString destinationCaption() const;
    [[nodiscard]] const std::optional<QString>& nameError() const { return m_nameError; }

    /// The new project's path. A copy runs on when the model begins anew, but no longer changes the stage.
    Task<Result<QString>> createProject();
    [[nodiscard]] bool isCreating() const { return m_creation != nullptr; }
    [[nodiscard]] const std::optional<QString>& createdPath() const { return m_createdPath; }

private:
    /// Shows the store's templates anew, keeping the filter and the selected one.
    void followStore();
    void selectFirst(const std::function<bool(const Boilerplate&)>& wanted);
    [[nodiscard]] QString folderName() const;
    void show(const Result<QString>& outcome);

    BoilerplateStore& m_store;
    BoilerplatesSettings& m_settings;

    Stage m_stage = Stage::Choosing;
    PaletteList<Boilerplate> m_templates;
    std::optional<Boilerplate> m_chosen;
    QString m_projectName;
    std::optional<QString> m_nameError;
    std::optional<QString> m_createdPath;
    std::shared_ptr<LatestRequest> m_creation; ///< The copy that the naming stage waits for.
};

} // namespace orv
